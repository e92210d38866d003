// The bot of --autoplay plays the first level through the real program with taps only: it gets
// through the instructions, passes the level on its clock with the money it brought up, and the
// same seed gives the same run byte for byte.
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

constexpr double kLevelOneGoal = 650;

struct RunSummary {
    int instructionsClosed = 0;
    int taps = 0;        // taps the level heard
    int payouts = 0;
    double paid = 0;
    int ends = 0;
    int kind = -1;       // of the end of play
};

class AutoplayRun : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("qz-autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // A first level ever (fresh settings, so the instructions open) played by the bot.
    int play(const std::string& trace)
    {
        fs::remove_all(dir / "data");
        const std::string command = "QZ_RESOURCE_DIR='" + std::string(QZ_RESOURCE_DIR) + "' '" + QZ_DESKTOP_BINARY +
                                    "' --headless --strict --autoplay --level 1a --seed " + std::to_string(GetParam()) +
                                    " --seconds 80 --data-dir '" + (dir / "data").string() + "' --trace '" +
                                    (dir / trace).string() + "' > '" + (dir / "output.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::string readFile(const fs::path& path) { return enginetest::readWholeFile(path); }

    static RunSummary summarise(const std::string& trace)
    {
        RunSummary run;
        std::istringstream lines(trace);
        std::string text;
        while (std::getline(lines, text)) {
            const json line = json::parse(text);
            if (line["event"] != "notification") continue;
            const std::string name = line["name"];
            if (name == "showing-instruction-action-done-notification") ++run.instructionsClosed;
            if (name == "touch-location-notification") ++run.taps;
            if (name == "flying-money-notification") {
                ++run.payouts;
                run.paid += line["object"]["float"].get<double>();
            }
            if (name == "pause-dialog-action") {
                ++run.ends;
                run.kind = line["object"]["int"].get<int>();
            }
        }
        return run;
    }

    fs::path dir;
};

TEST_P(AutoplayRun, TheBotPassesTheFirstLevelWithTheMoneyItBroughtUpAndRepeatsByteForByte)
{
    ASSERT_EQ(play("first.jsonl"), 0) << readFile(dir / "output.txt");
    const std::string trace = readFile(dir / "first.jsonl");
    const RunSummary run = summarise(trace);

    EXPECT_EQ(run.instructionsClosed, 1) << "the bot pressed its way through the instructions";
    EXPECT_GE(run.taps, run.payouts) << "every catch began with a tap the level heard";
    EXPECT_GE(run.payouts, 4) << "the bot brought several catches up";
    EXPECT_EQ(run.ends, 1) << "the clock ended the level once";
    EXPECT_EQ(run.kind, 0) << "the level was passed, with " << run.paid << " brought up";
    EXPECT_GE(run.paid, kLevelOneGoal) << "the money that passed it is what the catches paid";

    ASSERT_EQ(play("second.jsonl"), 0);
    EXPECT_EQ(readFile(dir / "second.jsonl"), trace) << "the same seed plays the same game";
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayRun, ::testing::Values(1, 7, 23));

TEST(AutoplayOptions, TheHelpTextNamesTheBot)
{
    const std::string command = "'" + std::string(QZ_DESKTOP_BINARY) + "' --help";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_NE(text.find("--autoplay"), std::string::npos) << text;
}

} // namespace
