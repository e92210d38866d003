// The real program, run headless: exit codes, the trace it writes, screenshots, scripted input.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the built program as a child process through the shell and judges it by what it leaves
// behind: the exit status, the captured output, the trace and any files it writes. Each test has
// its own folder, made in SetUp and removed in TearDown, so the data, trace and output of one test
// never reach another. A test that runs the program twice shares that folder between its runs.
class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep test processes that run side by side out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("qz-desktop-" + std::to_string(::getpid()) + "-" + info->name());
        // Process ids come round again, so a run that was killed may have left a folder of this
        // name; its old data would change what the game does.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed clean-up cannot turn a
        // passed test into a failed one.
        fs::remove_all(dir, ignored);
    }

    // Runs the game with `args`; its exit code. Output goes to dir/output.txt.
    int run(const std::string& args)
    {
        // The shell splits this line: the paths put in here are quoted, while `args` goes in as it
        // stands, so callers quote their own paths. 2>&1 comes after the file so that errors land
        // in it too, and every run overwrites the last run's output.
        const std::string command = "QZ_RESOURCE_DIR='" + std::string(QZ_RESOURCE_DIR) + "' '" + QZ_DESKTOP_BINARY +
                                    "' " + args + " > '" + (dir / "output.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        // Gives -1 when the shell could not be started or was ended by a signal, a value that none
        // of the tests expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output() const { return readFile(dir / "output.txt"); }

    static std::string readFile(const fs::path& path) { return enginetest::readWholeFile(path); }

    // Every line of a trace, parsed; fails the test on a line that is not a trace object.
    static std::vector<json> readTrace(const fs::path& path)
    {
        std::vector<json> lines;
        std::istringstream in(readFile(path));
        std::string line;
        while (std::getline(in, line)) {
            // With exceptions off, a broken line parses to a discarded value, which is no object,
            // so the check below reports it with its text.
            json parsed = json::parse(line, nullptr, false);
            EXPECT_TRUE(parsed.is_object()) << line;
            // EXPECT does not stop the function, and looking up a key in something that is not an
            // object would throw.
            if (!parsed.is_object()) continue;
            // A missing key reads as null here, since `parsed` is not const, so it fails the type
            // check instead of throwing.
            EXPECT_TRUE(parsed["t"].is_number() && parsed["frame"].is_number_unsigned() && parsed["event"].is_string())
                << line;
            lines.push_back(std::move(parsed));
        }
        return lines;
    }

    // The options most tests start from. The data folder is the test's own, so no saved game from
    // elsewhere plays a part.
    std::string common() const
    {
        return "--headless --data-dir '" + (dir / "data").string() + "' --trace '" + (dir / "trace.jsonl").string() + "'";
    }

    fs::path dir;
};

TEST_F(HeadlessRun, OneSecondRunsSixtyFramesAndShowsTheMakersSplash)
{
    ASSERT_EQ(run(common() + " --seconds 1"), 0) << output();
    const std::vector<json> trace = readTrace(dir / "trace.jsonl");
    ASSERT_FALSE(trace.empty());

    double lastTime = 0;
    uint64_t lastFrame = 0;
    // Keeps the tag of the last scene event, so another scene coming up within the second would
    // fail the check as well.
    int sceneTag = -1;
    for (const json& line : trace) {
        // Equal values are allowed for time and frame, because several events can fall in one
        // frame.
        EXPECT_GE(line["t"].get<double>(), lastTime) << line.dump();
        EXPECT_GE(line["frame"].get<uint64_t>(), lastFrame) << line.dump();
        lastTime = line["t"].get<double>();
        lastFrame = line["frame"].get<uint64_t>();
        const std::string event = line["event"];
        EXPECT_TRUE(event == "log" || event == "notification" || event == "scene" || event == "host") << event;
        if (event == "scene") sceneTag = line["tag"].get<int>();
    }
    EXPECT_LE(lastFrame, 60u);
    EXPECT_LE(lastTime, 1.0);
    EXPECT_EQ(sceneTag, 4) << "the maker's splash runs first";
}

TEST_F(HeadlessRun, TheSameOptionsWriteTheSameTrace)
{
    // Clock and random seed are both fixed, and the length is given in frames.
    const std::string args = common() + " --frames 90 --epoch 1700000000 --seed 11";
    ASSERT_EQ(run(args), 0) << output();
    const std::string first = readFile(dir / "trace.jsonl");
    // The first run's saved data would make the second start from another state. The trace stays,
    // so the comparison also shows that a run replaces it and does not append to it.
    fs::remove_all(dir / "data");
    ASSERT_EQ(run(args), 0) << output();
    EXPECT_EQ(readFile(dir / "trace.jsonl"), first);
    // Two empty traces would be equal too.
    EXPECT_FALSE(first.empty());
}

TEST_F(HeadlessRun, ScreenshotsArePngFilesOfTheFrameAtTheirTime)
{
    const fs::path early = dir / "early.png";
    const fs::path late = dir / "late.png";
    const fs::path never = dir / "never.png";
    // The three times lie inside the run, exactly at its end and beyond it. The last one is
    // reported in the output but leaves the exit code at 0.
    ASSERT_EQ(run(common() + " --seconds 1 --screenshot 0.5:'" + early.string() + "' --screenshot 1:'" + late.string() +
                  "' --screenshot 5:'" + never.string() + "'"),
              0)
        << output();
    for (const fs::path& shot : {early, late}) {
        const std::string bytes = readFile(shot);
        ASSERT_GE(bytes.size(), 8u) << shot;
        // The eight bytes every PNG file starts with.
        EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << shot;
    }
    EXPECT_FALSE(fs::exists(never));
    EXPECT_NE(output().find("screenshot at 5.000 s not taken"), std::string::npos) << output();
}

TEST_F(HeadlessRun, ScriptedBackgroundComesBackWithTheTimeAway)
{
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << "# away for a while\n0.5 background 42\n0.75 jump\n";
    ASSERT_EQ(run(common() + " --seconds 1 --script '" + script.string() + "'"), 0) << output();

    // The checks in the loop run only when a matching line turns up; the flags prove that one did.
    bool cameBack = false;
    bool badLineLogged = false;
    for (const json& line : readTrace(dir / "trace.jsonl")) {
        // The event is tested first because only some events carry a name, and a const lookup
        // needs its key to exist.
        if (line["event"] == "notification" && line["name"] == "app-goto-foreground") {
            EXPECT_EQ(line["object"], json({{"double", 42.0}}));
            EXPECT_NEAR(line["t"].get<double>(), 0.5, 1e-9) << "the time away is not game time";
            cameBack = true;
        }
        if (line["event"] == "log" && line["line"].get<std::string>().find("script.txt:3:") != std::string::npos) {
            badLineLogged = true;
        }
    }
    EXPECT_TRUE(cameBack);
    EXPECT_TRUE(badLineLogged);
}

TEST_F(HeadlessRun, TheSplashesHandOverToTheMenuAtAboutSixPointSevenSeconds)
{
    ASSERT_EQ(run(common() + " --seconds 8"), 0) << output();
    std::vector<std::pair<int, double>> scenes;
    for (const json& line : readTrace(dir / "trace.jsonl")) {
        if (line["event"] == "scene") scenes.emplace_back(line["tag"].get<int>(), line["t"].get<double>());
    }
    ASSERT_EQ(scenes.size(), 3u) << "maker's splash, game splash, menu";
    EXPECT_EQ(scenes[0].first, 4);
    EXPECT_EQ(scenes[1].first, 5);
    EXPECT_EQ(scenes[2].first, 0) << "the menu";
    // Two splashes of 3 s and the fade of 0.7 s make 6.7 s; the tolerance is three frames at 60 a
    // second.
    EXPECT_NEAR(scenes[2].second, 6.7, 0.05) << "3 s on each splash and the 0.7 s fade";
}

TEST_F(HeadlessRun, YesToTheMenusExitQuestionEndsTheProgramWithStatusZero)
{
    // The first visit's language dialog goes with the first back; the second asks to leave; the
    // question's "yes" button sits left of the centre of the 1136 x 640 window (568 x 320 units).
    const fs::path script = dir / "script.txt";
    // The first back comes at 8 s, when the menu has been up since about 6.7 s. The tap at x 222
    // is 62 units left of the centre at 284.
    std::ofstream(script) << "8 back\n10 back\n11.5 tap 222 110\n";
    ASSERT_EQ(run(common() + " --seconds 30 --script '" + script.string() + "'"), 0) << output();
    // Starting at -1 makes the check below fail when the event never comes.
    double finished = -1, lastTime = 0;
    for (const json& line : readTrace(dir / "trace.jsonl")) {
        if (line["event"] == "host" && line["method"] == "finishActivity") finished = line["t"].get<double>();
        lastTime = line["t"].get<double>();
    }
    EXPECT_NEAR(finished, 11.5, 0.1) << "the host is told to leave";
    EXPECT_LT(lastTime, 12.0) << "the program ends right after, long before --seconds 30";
}

TEST_F(HeadlessRun, WhatTheCommandLineAsksAndCannotBeDoneEndsTheRunWithItsStatusAndOneLine)
{
    std::ofstream(dir / "far-away.txt") << "1 background 9.3e12\n";
    std::ofstream(dir / "away.txt") << "1 background 9.2e12\n";
    const std::string missingFolder = (dir / "no-such-folder").string();
    struct Case {
        std::string args;
        int status;
        std::string says;  // in the one line it writes
    };
    // Status 2 stands for a request refused before anything runs, status 4 for a file that could
    // not be written. /dev/zero has no end, so the size limit has to stop the reading itself.
    const Case cases[] = {
        {"--epoch 9223372036854 --seconds 1", 2, "the clock cannot hold this run"},
        {"--script '" + (dir / "far-away.txt").string() + "' --seconds 2", 2, "far-away.txt:1: a stay of 9.3e+12 s"},
        {"--script /dev/zero --seconds 1", 2, "larger than 1048576 bytes"},
        {"--script '" + (dir / "missing.txt").string() + "' --seconds 1", 2, "missing.txt: cannot be read"},
        {"--level 11a --seconds 1", 2, "no layout file ccb/Level11a.scene"},
        {"--trace '" + missingFolder + "/trace.jsonl' --seconds 1", 4, "trace: cannot write"},
        {"--screenshot '0.5:" + missingFolder + "/shot.png' --seconds 2", 4, "cannot write screenshot"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run("--headless --data-dir '" + (dir / "data").string() + "' " + c.args), c.status) << c.args << "\n" << output();
        std::vector<std::string> lines;
        std::istringstream in(output());
        for (std::string line; std::getline(in, line);) {
            if (line.find(c.says) != std::string::npos) lines.push_back(line);
        }
        EXPECT_EQ(lines.size(), 1u) << c.args << ": one line says why\n" << output();
        // For a refused run the whole output must be that one line. The empty case is handled
        // because the count check above does not stop the test.
        if (c.status == 2) {
            EXPECT_EQ(output(), lines.empty() ? std::string() : lines[0] + "\n") << c.args << ": nothing else ran";
        }
    }
    // The trace that fills the disk ends the run at once, not after its 600 s.
    EXPECT_EQ(run("--headless --data-dir '" + (dir / "data").string() + "' --trace /dev/full --seconds 600 --autoplay"), 4) << output();
    EXPECT_NE(output().find("trace: cannot write '/dev/full': No space left on device; the run ends"), std::string::npos) << output();
    const std::string log = output();
    EXPECT_LT(std::count(log.begin(), log.end(), '\n'), 100) << "it ended before the game got far (600 s of play log thousands of lines)";
    // What the clock can hold still runs.
    EXPECT_EQ(run("--headless --data-dir '" + (dir / "data").string() + "' --epoch 9223372036854 --frames 30"), 0) << output();
    EXPECT_EQ(run("--headless --data-dir '" + (dir / "data").string() + "' --script '" + (dir / "away.txt").string() + "' --seconds 2"), 0)
        << output();
}

TEST_F(HeadlessRun, BadOptionsExitWithTwoAndHelpPrintsTheUsage)
{
    // An option that lacks its value prints the usage; an unknown one is named in the output.
    EXPECT_EQ(run("--frames"), 2);
    EXPECT_NE(output().find("Usage:"), std::string::npos);
    EXPECT_EQ(run("--headless --colour blue"), 2);
    EXPECT_NE(output().find("--colour"), std::string::npos);
    EXPECT_EQ(run("--help"), 0);
    EXPECT_NE(output().find("--screenshot"), std::string::npos);
}

} // namespace
