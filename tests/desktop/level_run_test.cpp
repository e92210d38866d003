// A whole level played by the real program from a script of taps: the catches, the end of play
// and the routing that follows are in the trace, and the same run writes the same trace.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class LevelRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("qz-level-run-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The first level ever opens the instructions: three taps on their next button (the board's
        // middle, near its foot) close them. Then a tap every two seconds from the end of the
        // intro: the claw shoots wherever it points.
        std::ofstream script(dir / "taps.txt");
        for (const char* second : {"1.5", "2.5", "3.5"}) script << second << " tap 286 89\n";
        for (int second = 12; second <= 70; second += 2) script << second << ".0 tap 240 120\n";
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    int play(const std::string& trace)
    {
        fs::remove_all(dir / "data");
        const std::string command = "QZ_RESOURCE_DIR='" + std::string(QZ_RESOURCE_DIR) + "' '" + QZ_DESKTOP_BINARY +
                                    "' --headless --strict --level 1a --seed 7 --seconds 90 --data-dir '" + (dir / "data").string() +
                                    "' --script '" + (dir / "taps.txt").string() + "' --trace '" + (dir / trace).string() +
                                    "' > '" + (dir / "output.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::string readFile(const fs::path& path) { return enginetest::readWholeFile(path); }

    fs::path dir;
};

TEST_F(LevelRun, AScriptedLevelCatchesEndsAndRoutesOnAndRepeatsByteForByte)
{
    ASSERT_EQ(play("first.jsonl"), 0) << readFile(dir / "output.txt");
    const std::string trace = readFile(dir / "first.jsonl");

    int pulls = 0, payouts = 0, ends = 0, kind = -1, instructionsClosed = 0;
    double paid = 0, endTime = 0;
    bool routed = false, levelScene = false;
    std::istringstream lines(trace);
    std::string text;
    while (std::getline(lines, text)) {
        const json line = json::parse(text);
        if (line["event"] == "scene" && line["class"] == "LevelScene") levelScene = true;
        // The shop (a passed level) or the menu (a lost one) opens, or is asked for when the game has none yet.
        if (line["event"] == "scene" && ends > 0 && (line["tag"] == 2 || line["tag"] == 0)) routed = true;
        if (line["event"] != "notification") {
            if (line["event"] == "log" && ends > 0 && line["line"].get<std::string>().find("scene type") != std::string::npos) routed = true;
            continue;
        }
        const std::string name = line["name"];
        if (name == "finish-pull") ++pulls;
        if (name == "showing-instruction-action-done-notification") ++instructionsClosed;
        if (name == "flying-money-notification") {
            ++payouts;
            paid += line["object"]["float"].get<double>();
        }
        if (name == "pause-dialog-action") {
            ++ends;
            kind = line["object"]["int"].get<int>();
            endTime = line["t"].get<double>();
        }
    }
    EXPECT_TRUE(levelScene) << "--level starts the level";
    EXPECT_EQ(instructionsClosed, 1) << "the taps went through the instructions";
    EXPECT_GE(pulls, 3) << "taps shoot the claw";
    EXPECT_GE(payouts, 1);
    EXPECT_GT(paid, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(kind == 0 || kind == 1) << "the clock ends the level";
    EXPECT_GT(endTime, 3.5 + 6 + 61) << "after the instructions, the intro and 61 s of play";
    EXPECT_LT(endTime, 3.5 + 1 + 6 + 62);
    EXPECT_TRUE(routed) << "the ending asks for the next scene";

    ASSERT_EQ(play("second.jsonl"), 0);
    EXPECT_EQ(readFile(dir / "second.jsonl"), trace) << "the same run writes the same trace";
}

TEST_F(LevelRun, ALevelNameThatIsNotALayoutIsABadOption)
{
    const std::string command = "'" + std::string(QZ_DESKTOP_BINARY) + "' --headless --level ../x > '" +
                                (dir / "output.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
    EXPECT_NE(readFile(dir / "output.txt").find("--level"), std::string::npos);
}

} // namespace
