// Whole games, played by the real program headless and strict, from the splashes on: the bot
// (--autoplay) where a player would simply play, a script of taps where a test needs a choice the
// bot does not make. Each run is judged by its trace and the settings file it leaves behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Where the buttons stand on the 568 x 320 design screen (the window of the runs is 1136 x 640).
constexpr const char* kStartItem = "114 130";
constexpr const char* kNewGameButton = "352 91";     // in the resume prompt
constexpr const char* kPauseButton = "548 302";
constexpr const char* kExitLevelButton = "348 122";  // in the pause dialog
constexpr const char* kYesButton = "222 110";        // in the exit question
// The splashes take 6.7 s; the menu stands from then on.
constexpr double kMenuAt = 6.7;

// A saved game as the shop writes it, with the first-visit dialogs already seen.
json savedSettings(int level, int money, int highScore)
{
    // Each setting is stored as an object with its type beside its value, so level 5 becomes
    // {"type": "integer", "value": 5}. stored() reads the "value" half back.
    auto integer = [](int value) { return json{{"type", "integer"}, {"value", value}}; };
    auto boolean = [](bool value) { return json{{"type", "bool"}, {"value", value}}; };
    return json{{"_highScore", integer(highScore)},   {"celebrateHighScore", boolean(false)},
                {"dynamite", integer(0)},             {"language", {{"type", "string"}, {"value", "english"}}},
                {"level", integer(level)},            {"money", integer(money)},
                {"runLevelFirstTime", boolean(false)}, {"runMenuFirstTime", boolean(false)},
                {"savedGame", boolean(true)}};
}

// Gives each test its own directory and drives the game binary as a child process. A test may
// first write data/settings.json; play() then runs the program and loads its trace into lines;
// story(), firstLog(), firstScene() and countLogs() only read lines, so they speak of the latest
// run alone. settings() reads the file from disk at the moment it is called.
class WholeGameRun : public ::testing::Test {
protected:
    // The directory name joins the process id and the test name, so that test processes running
    // side by side, and the tests within one process, do not share settings or traces.
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        // A parameterised test has a slash in its name, as in "SomeTest/0". Left in, it would make
        // a nested directory, and TearDown would remove only the inner one; "SomeTest-0" stays one
        // level.
        for (char& c : name) {
            if (c == '/') c = '-';
        }
        dir = fs::temp_directory_path() / ("qz-whole-" + std::to_string(::getpid()) + "-" + name);
        // Process ids come round again, so a directory of the same name may be left from an
        // earlier run. Its settings would turn a first launch into a later visit.
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override
    {
        // With an error code remove_all reports a failure instead of throwing, so a directory that
        // cannot be cleared does not fail a test that has passed.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // The stream is a temporary: it is flushed and closed at the end of the statement, so the file
    // is complete before play() starts the program.
    void writeSettings(const json& settings) { std::ofstream(dir / "data" / "settings.json") << settings.dump(2); }
    json settings() const { return json::parse(readFile(dir / "data" / "settings.json")); }
    // at() throws when the key is missing, so a setting the game did not write fails the test
    // instead of reading as some default.
    static json stored(const json& settings, const std::string& key) { return settings.at(key).at("value"); }

    // Runs the game headless and strict with `args` (and a script when one is given); its exit code.
    int play(const std::string& args, const std::string& script = {}, const std::string& trace = "run.jsonl")
    {
        std::string scriptOption;
        // Without a script the option is left out altogether, and a taps.txt from an earlier
        // play() in the same test is not used again.
        if (!script.empty()) {
            std::ofstream(dir / "taps.txt") << script;
            scriptOption = " --script '" + (dir / "taps.txt").string() + "'";
        }
        // The paths stand in single quotes so that the shell keeps one with spaces together. args
        // goes in unquoted on purpose: it holds several options, which the shell has to split.
        // Both output streams end up in output.txt, which the tests print when the exit code is
        // wrong.
        const std::string command = "QZ_RESOURCE_DIR='" + std::string(QZ_RESOURCE_DIR) + "' '" + QZ_DESKTOP_BINARY +
                                    "' --headless --strict " + args + scriptOption + " --data-dir '" +
                                    (dir / "data").string() + "' --trace '" + (dir / trace).string() + "' > '" +
                                    (dir / "output.txt").string() + "' 2>&1";
        // system() waits for the program to end, so the trace is complete when it is read below.
        // What it returns is a wait status, not an exit code.
        const int status = std::system(command.c_str());
        // The lines of an earlier run go first. A test that compares two runs must take what it
        // needs from the first before it calls play() again.
        lines.clear();
        std::istringstream in(readFile(dir / trace));
        std::string text;
        while (std::getline(in, text)) lines.push_back(json::parse(text));
        // A shell ended by a signal has no exit code and gives -1. Where the shell outlives a
        // crashed game, it reports 128 plus the signal number, so a crash differs from the
        // expected 0 either way.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output() const { return readFile(dir / "output.txt"); }

    static std::string readFile(const fs::path& path) { return enginetest::readWholeFile(path); }

    // The event is tested first because only log lines are expected to hold "line"; operator[] on
    // a const json must not be asked for a key that is not there.
    static bool isLog(const json& line, const std::string& part)
    {
        return line["event"] == "log" && line["line"].get<std::string>().find(part) != std::string::npos;
    }

    // What the run showed, in order, one word a step: scene classes, the bot's menu and shop taps,
    // the ends of levels, titles, the high score handed to the host.
    std::vector<std::string> story() const
    {
        std::vector<std::string> steps;
        for (const json& line : lines) {
            if (line["event"] == "scene") {
                const std::string name = line["class"];
                // A scene that follows itself in the trace counts once. Two scenes of the same
                // class with another step between them, such as two levels around a shop, still
                // give two steps.
                if (steps.empty() || steps.back() != name) steps.push_back(name);
            } else if (line["event"] == "notification" && line["name"] == "pause-dialog-action") {
                // The number is the action the level reports: in the runs below "end 0" is
                // followed by the shop and "end 1" by the high score and the menu.
                steps.push_back("end " + std::to_string(line["object"]["int"].get<int>()));
            } else if (isLog(line, "autoplay: instructions, next")) {
                // The bot logs this for each page it turns; a row of them becomes one step, so the
                // number of pages does not matter to the tests.
                if (steps.empty() || steps.back() != "instructions") steps.push_back("instructions");
            } else if (line["event"] == "host" && line["method"] == "submitHighScore") {
                steps.push_back("submit " + line["args"][1].get<std::string>());
            } else if (isLog(line, "autoplay: menu, ")) {
                const std::string text = line["line"];
                // "autoplay: menu, " is 16 characters long, so the word starts at 16 and ends
                // before " at ". For "autoplay: menu, resume at ..." the " at " is found at 22,
                // and the 6 characters between give "tap resume".
                steps.push_back("tap " + text.substr(16, text.find(" at ") - 16));
            } else if (isLog(line, "ShopScene: bought")) {
                steps.push_back("bought");
            }
        }
        return steps;
    }

    // The first time (game seconds) a line holds `part` in its log text, or -1.
    double firstLog(const std::string& part, double after = -1) const
    {
        // The comparison is strict: a line at exactly `after` does not count. Game time is not
        // negative, so the default of -1 lets in lines at time 0, and a result of -1 can be told
        // from a real time. Tests use "< 0" for a line that did not come.
        for (const json& line : lines) {
            if (line["t"].get<double>() > after && isLog(line, part)) return line["t"].get<double>();
        }
        return -1;
    }
    // Counts lines, not occurrences: a line that holds `part` twice adds one.
    int countLogs(const std::string& part) const
    {
        int count = 0;
        for (const json& line : lines) count += isLog(line, part) ? 1 : 0;
        return count;
    }
    // The counterpart of firstLog() for scene events, with the same strict `after` and the same -1
    // when nothing matches. Passing the time of an earlier event finds the next visit to a scene
    // already seen.
    double firstScene(const std::string& name, double after = -1) const
    {
        for (const json& line : lines) {
            if (line["event"] == "scene" && line["class"] == name && line["t"].get<double>() > after) return line["t"];
        }
        return -1;
    }

    // One line of text for failure messages, so that a wrong story is shown whole.
    static std::string joined(const std::vector<std::string>& steps)
    {
        std::string text;
        for (const std::string& step : steps) text += step + " | ";
        return text;
    }

    // Holds data/ (the game's data directory), taps.txt, output.txt and the traces; TearDown
    // removes it with all of them.
    fs::path dir;
    // The trace of the latest play(), one JSON object a line, in the order written.
    std::vector<json> lines;
};

// The data directory starts empty, which is what makes this a first launch. The bot plays one
// level and then leaves level 2 alone, so that its clock runs out and ends the game.
TEST_F(WholeGameRun, AFirstLaunchGoesFromTheSplashesThroughOnePassedLevelAndTheShopToAGameOverAndSavesTheHighScore)
{
    ASSERT_EQ(play("--autoplay-levels 1 --seed 3 --seconds 175"), 0) << output();
    std::vector<std::string> steps = story();
    // Purchases differ with the offer; one or more are made.
    std::vector<std::string> shape;
    // A row of purchases shrinks to one "bought", so three items and one item give the same shape,
    // while a shop left without buying still shows.
    for (const std::string& step : steps) {
        if (step != "bought" || shape.empty() || shape.back() != "bought") shape.push_back(step);
    }
    // Stops here when the run was too short, since the index below counts back from the end.
    ASSERT_GE(shape.size(), 10u) << joined(steps);
    // The amount depends on how the game went, so the step is taken from the run itself and put
    // into the expected list. On its own that would accept whatever stands there; the check for
    // "submit " below closes the gap.
    const std::string submitted = shape[shape.size() - 2];
    const std::vector<std::string> expected = {
        "CompanySplashScene", "GameSplashScene", "MenuScene", "tap language", "tap start", "LevelScene",
        "instructions", "end 0", "ShopScene", "bought", "LevelScene", "end 1", submitted, "MenuScene"};
    EXPECT_EQ(shape, expected) << joined(steps);
    // rfind() with position 0 can match only at the very start, so this asks whether the step
    // begins with "submit ".
    ASSERT_EQ(submitted.rfind("submit ", 0), 0u) << "the game over hands the high score to the host: " << joined(steps);

    const json saved = settings();
    // The 7 characters of "submit " are cut off: "submit 1250" leaves "1250", which is compared as
    // text with the stored number.
    EXPECT_EQ(std::to_string(stored(saved, "_highScore").get<int>()), submitted.substr(7))
        << "the high score stored is the one submitted";
    EXPECT_GT(stored(saved, "_highScore").get<int>(), 0) << "the game earned money";
    EXPECT_FALSE(stored(saved, "savedGame").get<bool>()) << "a lost game leaves nothing to resume";
    EXPECT_EQ(stored(saved, "language"), "english") << "the language tapped is stored";
    EXPECT_FALSE(stored(saved, "runMenuFirstTime").get<bool>()) << "the language dialog opens on the first visit only";
    EXPECT_GE(firstLog("LevelScene: level 2,"), 0) << "the shop led to level 2";
    EXPECT_GE(firstLog("autoplay: 1 level played, the bot stops at level 2"), 0) << "the bot let level 2 run out";
}

// The settings are written before the launch, so the menu has a game to resume. The order is then
// checked by log times: the menu's resume, the shop, the level.
TEST_F(WholeGameRun, ASavedGameIsResumedFromTheMenuIntoTheShopBeforeItsLevelAndThenThatLevel)
{
    writeSettings(savedSettings(5, 3000, 0));
    ASSERT_EQ(play("--autoplay-levels 0 --seed 11 --seconds 20"), 0) << output();
    const std::vector<std::string> steps = story();
    // Guards the first four steps and steps[4] below, which would reach past the end of a shorter
    // story.
    ASSERT_GE(steps.size(), 5u) << joined(steps);
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 4),
              (std::vector<std::string>{"CompanySplashScene", "GameSplashScene", "MenuScene", "tap start"}))
        << "no language dialog on a later visit: " << joined(steps);
    EXPECT_EQ(steps[4], "tap resume") << joined(steps);
    // The comma or word after the number in these searches keeps level 5 from matching level 50. A
    // missing shop gives -1, which is not greater than any result of firstLog(), so the next check
    // fails as it should.
    const double shop = firstLog("ShopScene: before level 5 with");
    EXPECT_GT(shop, firstLog("autoplay: menu, resume")) << "resume leads into the shop before the saved level";
    const double level = firstLog("LevelScene: level 5, goal");
    EXPECT_GT(level, shop) << "the shop's next level is the saved one: " << joined(steps);
    EXPECT_LT(firstLog("LevelScene: level 1,"), 0) << "no new game began";
    EXPECT_TRUE(stored(settings(), "savedGame").get<bool>()) << "the shop wrote the checkpoint again";
    EXPECT_EQ(stored(settings(), "level").get<int>(), 5);
}

// What the saved game holds and the high score expected once it is given up: the larger of the
// first two.
struct NewGameCase {
    int savedMoney;
    int highScore;
    int expectedHighScore;
};

class NewGameOverSave : public WholeGameRun, public ::testing::WithParamInterface<NewGameCase> {};

// No bot plays here: two taps do all of it, start at 8.7 s and the new game button of the resume
// prompt at 10.7 s. The run ends at 14 s, soon after level 1 has begun.
TEST_P(NewGameOverSave, ANewGameOverASavedGameCountsTheSavedMoneyForTheHighScoreDropsTheSaveAndStartsLevelOne)
{
    const NewGameCase c = GetParam();
    writeSettings(savedSettings(5, c.savedMoney, c.highScore));
    std::ostringstream script;
    script << kMenuAt + 2 << " tap " << kStartItem << "\n" << kMenuAt + 4 << " tap " << kNewGameButton << "\n";
    ASSERT_EQ(play("--seed 5 --seconds 14", script.str()), 0) << output();

    const json saved = settings();
    EXPECT_FALSE(stored(saved, "savedGame").get<bool>()) << "the saved game is dropped";
    EXPECT_EQ(stored(saved, "_highScore").get<int>(), c.expectedHighScore) << "the higher of the two is kept";
    // Stays -1 when nothing is submitted, which no case expects. With several submissions the last
    // one counts.
    int submitted = -1;
    for (const json& line : lines) {
        if (line["event"] == "host" && line["method"] == "submitHighScore") submitted = std::stoi(line["args"][1].get<std::string>());
    }
    EXPECT_EQ(submitted, c.expectedHighScore) << "the high score is submitted";
    // The time must lie after the second tap at 10.7 s, and money 0 shows that the saved 3000 did
    // not come along into the new game.
    EXPECT_GT(firstLog("LevelScene: level 1, goal 650, money 0,"), kMenuAt + 4) << "level 1 of a new game starts";
    EXPECT_LT(firstLog("ShopScene:"), 0) << "no shop: the saved game is not resumed";
}

// One case on each side of the comparison: 3000 saved beats a high score of 1000 and replaces it,
// and 3000 against 5000 leaves the 5000.
INSTANTIATE_TEST_SUITE_P(HighScores, NewGameOverSave,
                         ::testing::Values(NewGameCase{3000, 1000, 3000}, NewGameCase{3000, 5000, 5000}));

// Two runs with the same seed: the first only measures when the level scene appears, the second
// adds taps timed from it. The bot has to pass the shop first, so the time is not written down as
// a constant.
TEST_F(WholeGameRun, LeavingLevelThreeFromThePauseDialogShowsWhereTheGameWasSavedAndTheMenuResumesIt)
{
    writeSettings(savedSettings(3, 2000, 0));
    // First the way in, to learn when level 3 begins; then the same run on with the pause taps.
    ASSERT_EQ(play("--autoplay-levels 1 --seed 13 --seconds 30"), 0) << output();
    // Read before the second play(), which replaces the trace. The ASSERT after it stops a missing
    // level (-1) from being turned into tap times.
    const double levelAt = firstScene("LevelScene");
    ASSERT_GT(levelAt, 0) << joined(story());
    std::ostringstream script;
    // The pause button is tapped 15 s into the level and the exit button 2 s later, when the
    // dialog is up. With a level at 12 s that is 27 s and 29 s, and the run goes on to 57 s to
    // leave room for the titles and the way back in.
    script << levelAt + 15 << " tap " << kPauseButton << "\n" << levelAt + 17 << " tap " << kExitLevelButton << "\n";
    ASSERT_EQ(play("--autoplay-levels 1 --seed 13 --seconds " + std::to_string(levelAt + 45), script.str()), 0) << output();

    const std::vector<std::string> steps = story();
    // Kind 2 is the ending of a level that was left. Its time is the starting point for the
    // searches below, so that the earlier visits to the menu, the shop and the level do not count.
    const double left = firstLog("runLevelCompleteAnimation: kind 2");
    ASSERT_GT(left, levelAt + 17) << "exit level ended the level as left: " << joined(steps);
    EXPECT_GT(firstLog("LevelScene: title \"Game saved at\"", left), 0) << "the saved-at title flies in";
    EXPECT_GT(firstLog("LevelScene: title \"the start of this level\"", left), 0) << "and says where";
    const double menu = firstScene("MenuScene", left);
    // Measured from the start of the ending to the menu scene, so 7.2 s to 8.2 s passes.
    EXPECT_NEAR(menu - left, 7.7, 0.5) << "the menu follows the titles";
    EXPECT_TRUE(stored(settings(), "savedGame").get<bool>()) << "leaving keeps the saved game";
    EXPECT_GT(firstLog("autoplay: menu, resume", menu), 0) << "the menu offers the saved game again";
    EXPECT_GT(firstLog("ShopScene: before level 3 with", menu), 0) << "resuming opens the shop before level 3";
    EXPECT_GT(firstLog("LevelScene: level 3, goal", menu), 0) << "and level 3 again";
}

// The same level is played twice with the same seed, once straight through and once with a stay in
// the background, and the two endings are compared in game time.
TEST_F(WholeGameRun, AHundredSecondsInTheBackgroundInTheMiddleOfALevelLeaveItsClockWhereItWas)
{
    ASSERT_EQ(play("--autoplay-levels 1 --level 1a --seed 7 --seconds 75", {}, "still.jsonl"), 0) << output();
    const double endStayingIn = firstLog("runLevelCompleteAnimation: kind");
    ASSERT_GT(endStayingIn, 60) << "the level ran out";
    // The same first launch again: the instructions open again.
    fs::remove_all(dir / "data");

    // At 30 s the game goes to the background for 100 s, longer than the level's whole clock: time
    // counted while away would end the level at once.
    ASSERT_EQ(play("--autoplay-levels 1 --level 1a --seed 7 --seconds 75", "30 background 100\n"), 0) << output();
    std::string back;
    for (const json& line : lines) {
        if (isLog(line, "LevelScene: back after")) back = line["line"];
    }
    ASSERT_FALSE(back.empty()) << "the level heard the game come back";
    // left and shown start out different, so a log line that sscanf cannot read fails the
    // comparison below instead of passing as 0 equal to 0.
    long away = 0, left = 0, shown = -1;
    std::sscanf(back.c_str(), "LevelScene: back after %ld s away, %ld s left (the clock showed %ld)", &away, &left, &shown);
    EXPECT_EQ(away, 100) << back;
    EXPECT_EQ(left, shown) << "the clock comes back to what it showed: " << back;
    // Time must still be on the clock, so that two equal values near zero do not pass for a clock
    // that was kept.
    EXPECT_GT(left, 20) << back;
    // Both times come from the trace, which counts game seconds: the 100 s away must not appear in
    // them, and even one frame of difference fails.
    EXPECT_DOUBLE_EQ(firstLog("runLevelCompleteAnimation: kind"), endStayingIn)
        << "the level ends when it would have without the stay away";
}

// The back key at 8.7 s opens the question and the tap at 10.7 s answers yes. The saved values are
// all different from one another, so a mix-up between them would show.
TEST_F(WholeGameRun, TheBackKeyOnTheMenuAsksToLeaveAndYesEndsTheProcessCleanlyWithTheSettingsWhole)
{
    writeSettings(savedSettings(4, 1500, 900));
    std::ostringstream script;
    script << kMenuAt + 2 << " back\n" << kMenuAt + 4 << " tap " << kYesButton << "\n";
    ASSERT_EQ(play("--seed 2 --seconds 60", script.str()), 0) << output();

    // back() on an empty vector is undefined, so an empty trace has to stop the test here.
    ASSERT_FALSE(lines.empty());
    EXPECT_GT(firstLog("leaving the app"), kMenuAt + 4) << "yes leaves the app";
    // The last trace line must come before 12.7 s. A run that had gone on to its limit would have
    // lines up to about 60 s.
    EXPECT_LT(lines.back()["t"].get<double>(), kMenuAt + 6) << "the process ended by itself, long before its 60 s";
    EXPECT_LT(firstLog("LevelScene:"), 0) << "no game began";
    const json saved = settings();
    EXPECT_TRUE(stored(saved, "savedGame").get<bool>()) << "the saved game is still there";
    EXPECT_EQ(stored(saved, "level").get<int>(), 4);
    EXPECT_EQ(stored(saved, "money").get<int>(), 1500);
    EXPECT_EQ(stored(saved, "_highScore").get<int>(), 900);
    EXPECT_FALSE(fs::exists(dir / "data" / "settings.json.tmp")) << "no half-written settings left behind";
}

} // namespace

// ---- keys and gamepads ------------------------------------------------------------------------

// The whole game with keys alone, from a first launch: the language dialog, start, the guide
// closed with Escape, level 1 passed with Down, the shop (an item bought with two Enter presses),
// level 2 paused with P and let run out, the game over, the menu and its help. The screenshots
// are kept (build/screenshots/keys/).
std::string keysOnlyGame()
{
    std::string script =
        "8.0 key down       # the mark comes back, on the language dialog's close button\n"
        "8.3 key right      # English\n"
        "8.6 key return\n"
        "10.2 key return    # the start item, first on the menu\n"
        "12.0 key escape    # the guide closes\n";
    // 44 presses, 1.5 s apart: the first at 14.0 s, the last at 14.0 + 1.5 * 43 = 78.5 s, well
    // before the shop keys from 89.5 s on.
    for (int shot = 0; shot < 44; ++shot) script += std::to_string(14.0 + 1.5 * shot) + " key down\n";
    script +=
        "89.5 key right     # the lucky clover, beside the strength drink the mark starts on\n"
        "90.0 key return    # selects it\n"
        "90.5 key return    # buys it\n"
        "91.0 key down      # the next-level sign\n"
        "91.5 key return\n"
        "101.0 key p        # level 2 paused\n"
        "103.0 key escape   # and on again, to run out\n"
        "174.0 key f1\n"
        "176.0 key escape\n";
    return script;
}

// The story has no "tap" or "instructions" steps, since those come from the bot's log lines and no
// bot runs here. Two runs with the same keys must then leave identical traces.
TEST_F(WholeGameRun, AWholeGameIsPlayedWithKeysAloneTheSameWayEachTimeByteForByte)
{
    // Outside the test's own directory, so the pictures outlive TearDown.
    const fs::path shots = fs::path(QZ_SCREENSHOT_DIR) / "keys";
    fs::create_directories(shots);
    // The times fall between key presses, while the mark rests on what the picture is named for:
    // 8.5 s lies between the move to English at 8.3 s and Enter at 8.6 s. Moving a key in
    // keysOnlyGame() means moving its picture too.
    const std::string screenshots = " --screenshot 8.5:'" + (shots / "focus-dialog-button.png").string() + "'" +
                                    " --screenshot 10.0:'" + (shots / "focus-menu-button.png").string() + "'" +
                                    " --screenshot 90.3:'" + (shots / "focus-shop-item.png").string() + "'" +
                                    " --screenshot 102.5:'" + (shots / "focus-pause-dialog.png").string() + "'" +
                                    " --screenshot 175:'" + (shots / "help-overlay.png").string() + "'";
    ASSERT_EQ(play("--seconds 178" + screenshots, keysOnlyGame(), "first.jsonl"), 0) << output();
    const std::vector<std::string> steps = story();
    ASSERT_GE(steps.size(), 11u) << joined(steps);
    // The submitted amount is not known beforehand, so it is taken from its place in the story;
    // the check for "submit " below makes sure that it is that step.
    const std::string submitted = steps[9];
    EXPECT_EQ(steps, (std::vector<std::string>{"CompanySplashScene", "GameSplashScene", "MenuScene", "LevelScene", "end 0",
                                               "ShopScene", "bought", "LevelScene", "end 1", submitted, "MenuScene"}))
        << joined(steps);
    EXPECT_EQ(submitted.rfind("submit ", 0), 0u) << joined(steps);
    EXPECT_EQ(countLogs("autoplay"), 0) << "no bot";
    EXPECT_GE(countLogs("keys: down shoots at"), 10) << "level 1 was played with Down";
    EXPECT_EQ(countLogs("ShopScene: bought lucky-clover.png"), 1) << "the second Enter on the clover bought it";
    EXPECT_LT(firstLog("keys: return presses"), firstScene("LevelScene")) << "Enter on the menu started the game";
    EXPECT_GT(firstLog("keys: p presses the pause button"), firstLog("LevelScene: level 2,"));
    // The menu is shown twice. Searching from the start of level 2 skips the first visit and finds
    // the one after the game over.
    EXPECT_GT(firstLog("keys: f1 opens the help"), firstScene("MenuScene", firstLog("LevelScene: level 2,")));
    EXPECT_EQ(stored(settings(), "language"), "english") << "Enter on English chose it";
    for (const char* shot : {"focus-dialog-button.png", "focus-menu-button.png", "focus-shop-item.png", "focus-pause-dialog.png",
                             "help-overlay.png"}) {
        // file_size() throws for a picture that was not written; the lower bound catches one that
        // is all but empty.
        EXPECT_GT(fs::file_size(shots / shot), 10000u) << shot;
    }

    // The same keys again from the same first launch: the same trace, byte for byte.
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    // A separate trace name keeps the first trace on disk for the comparison. The other options
    // stay the same, screenshots included, so the runs differ in nothing else.
    ASSERT_EQ(play("--seconds 178" + screenshots, keysOnlyGame(), "second.jsonl"), 0) << output();
    EXPECT_EQ(readFile(dir / "first.jsonl"), readFile(dir / "second.jsonl")) << "a keys-only game replays exactly";
}

// A level driven by the gamepad (SDL's virtual controller, plugged in by the script) and by keys
// pressed together with other input: each press does one thing.
TEST_F(WholeGameRun, PadButtonsAndKeysInALevelAreTheTapsAndTheBackKeyAPlayerWouldGiveOnePressAFrame)
{
    // Only the two first-visit marks are written, so that no dialog or guide takes the presses
    // meant for the level.
    writeSettings(json{{"runLevelFirstTime", {{"type", "bool"}, {"value", false}}},
                       {"runMenuFirstTime", {{"type", "bool"}, {"value", false}}}});
    // Lines with the same time reach the game in the same frame. The pairs at 17.0, 19.0 and 20.0
    // s test which of two inputs counts.
    const std::string script =
        "7.0 pad a          # shoots\n"
        "9.5 pad start      # the pause button\n"
        "10.5 pad dpright   # moves the mark in the pause dialog\n"
        "11.0 pad b         # the back key: the dialog closes\n"
        "13.0 pad back      # the help, the level paused behind it\n"
        "13.5 pad b         # the help closes\n"
        "14.0 pad b         # and the pause dialog\n"
        "16.5 key up        # a tap on the dynamite pool\n"
        "17.0 key space\n"
        "17.0 key down      # a second shot in the same frame\n"
        "19.0 tap 100 100\n"
        "19.0 key space     # a shot in the frame of a tap\n"
        "20.0 back\n"
        "20.0 key p         # the pause button in the frame of the back key\n";
    ASSERT_EQ(play("--level 1a --seconds 22", script), 0) << output();
    EXPECT_EQ(countLogs("host: gamepad 'Virtual Controller' connected"), 1) << output();

    std::vector<std::string> taps;
    std::vector<double> dialogs;
    for (const json& line : lines) {
        // Other events are passed over first, because only notifications are sure to have the name
        // and object read below.
        if (line["event"] != "notification") continue;
        if (line["name"] == "touch-location-notification") {
            // Five characters of the time are kept, cut and not rounded: 7.017 stays "7.017" and
            // 16.517 becomes "16.51". The expected list is written the same way.
            taps.push_back(std::to_string(line["t"].get<double>()).substr(0, 5) + " " + line["object"]["point"].dump());
        } else if (line["name"] == "nembrisk-show-dialog" || line["name"] == "nembrisk-hide-dialog") {
            // Shows and hides share one list in the order they came, so with proper pairs the even
            // places are shows and the odd ones hides.
            dialogs.push_back(line["t"].get<double>());
        }
    }
    EXPECT_EQ(taps, (std::vector<std::string>{"7.017 [284.0,125.0]", "16.51 [41.0,284.0]", "17.01 [284.0,125.0]",
                                              "19.01 [100.0,100.0]"}))
        << "pad A and Space shoot in the shooting area, Up taps the pool, the tap of frame 19 is the script's";
    // Three pairs make six entries; the ASSERT also guards the places 0, 2 and 4 read below.
    ASSERT_EQ(dialogs.size(), 6u) << "the pause dialog shown and hidden three times (start, help, back)";
    // The dialog shows one frame after the script's time: 9.5 s plus a sixtieth of a second is
    // 9.517 s.
    EXPECT_NEAR(dialogs[0], 9.517, 0.001) << "pad start pressed the pause button";
    EXPECT_NEAR(dialogs[2], 13.017, 0.001) << "pad back paused the level behind the help";
    EXPECT_NEAR(dialogs[4], 20.017, 0.001) << "the back key of frame 20 opened the pause dialog once";
    EXPECT_EQ(countLogs("keys: pad dpright moves the mark"), 1);
    EXPECT_EQ(countLogs("keys: pad back opens the help"), 1);
    EXPECT_EQ(countLogs("keys: pad b closes the help"), 1);
    // Space and Down both came at 17.0 s. Space shot, and Down was dropped, which is why the list
    // of taps has one entry for that time.
    EXPECT_EQ(countLogs("keys: down dropped: one press a frame"), 1);
    // Once for Space beside the tap at 19.0 s, once for P beside the back key at 20.0 s.
    EXPECT_EQ(countLogs("dropped, a tap or the back key came in the same frame"), 2);
}
