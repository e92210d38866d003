// --strict: a run on broken assets does not pass. The real program, headless, on resource trees of
// links to the real one with a file damaged or left out. The last test leaves out, in turn, every
// file a whole game opens (the program lists them itself: --files-used) and wants each of those
// runs to fail, naming the file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Classes/level/LevelFileName.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string readFile(const fs::path& path) { return enginetest::readWholeFile(path); }

// Trees of links to every file of the real resource tree, in which files are left out, put back
// or given other bytes. `root` is the tree's folder, `relative` a file's name under it.
void linkResourceTree(const fs::path& root)
{
    const fs::path real(QZ_RESOURCE_DIR);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(real)) {
        if (entry.is_directory()) continue;
        const fs::path relative = fs::relative(entry.path(), real);
        fs::create_directories((root / relative).parent_path());
        fs::create_symlink(entry.path(), root / relative);
    }
}
void leaveOut(const fs::path& root, const std::string& relative) { fs::remove(root / relative); }
void putBack(const fs::path& root, const std::string& relative)
{
    fs::remove(root / relative);
    fs::create_symlink(fs::path(QZ_RESOURCE_DIR) / relative, root / relative);
}
void replaceFile(const fs::path& root, const std::string& relative, const std::string& bytes)
{
    fs::remove(root / relative);
    std::ofstream(root / relative, std::ios::binary) << bytes;
}

// What one run of the real program (headless and strict) starts from.
struct RunSetup {
    std::string args;      // the options besides --headless --strict
    std::string settings;  // the settings file it finds (empty: a first launch)
    std::string script;    // its timed input (empty: none)
};

// Runs the program on `resources` in `folder`, where its data, script and output (output.txt) go;
// the exit status.
int runProgram(const fs::path& resources, const fs::path& folder, const RunSetup& setup, const std::string& extra = {})
{
    fs::remove_all(folder / "data");
    fs::create_directories(folder / "data");
    if (!setup.settings.empty()) std::ofstream(folder / "data" / "settings.json") << setup.settings;
    std::string scriptOption;
    if (!setup.script.empty()) {
        std::ofstream(folder / "taps.txt") << setup.script;
        scriptOption = " --script '" + (folder / "taps.txt").string() + "'";
    }
    const std::string command = "QZ_RESOURCE_DIR='" + resources.string() + "' '" + QZ_DESKTOP_BINARY + "' --headless --strict " +
                                setup.args + scriptOption + " " + extra + " --data-dir '" + (folder / "data").string() + "' > '" +
                                (folder / "output.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The summary a strict run wrote on stderr (from its "strict:" line on), empty when there is none.
std::string strictSummary(const fs::path& folder)
{
    const std::string text = readFile(folder / "output.txt");
    const std::size_t summary = text.find("strict: the run ended at ");
    return summary == std::string::npos ? std::string() : text.substr(summary);
}

class StrictRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("qz-strict-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // With an error code remove_all reports a failure instead of throwing, so cleaning up
        // cannot fail the test.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // A resource tree of links to the real one, except `replaced` (relative path -> its bytes).
    std::string resources(const std::map<std::string, std::string>& replaced)
    {
        const fs::path root = dir / "resources";
        linkResourceTree(root);
        for (const auto& [relative, bytes] : replaced) replaceFile(root, relative, bytes);
        return root.string();
    }

    // Plays level 1a for 5 s on `resourceRoot`; the exit code. Output goes to dir/output.txt.
    int play(const std::string& resourceRoot, const std::string& extra)
    {
        // The variable is set for this one command only. The output file is rewritten by each run,
        // so it holds the last run's text.
        const std::string command = "QZ_RESOURCE_DIR='" + resourceRoot + "' '" + QZ_DESKTOP_BINARY + "' --headless --level 1a --seconds 5 " +
                                    extra + " --data-dir '" + (dir / "data").string() + "' > '" + (dir / "output.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        // system() returns a wait status, not the exit code. If the shell did not exit normally
        // the result is -1, which matches neither 0 nor 3.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output() const { return readFile(dir / "output.txt"); }

    fs::path dir;
};

TEST_F(StrictRun, TheShippedAssetsPassAStrictRun)
{
    EXPECT_EQ(play(QZ_RESOURCE_DIR, "--strict"), 0) << output();
    EXPECT_EQ(output().find("strict:"), std::string::npos) << output();
}

TEST_F(StrictRun, ABrokenAssetEndsAStrictRunWithASummaryAndStatusThree)
{
    // The damage to one asset and the words by which the summary has to name it.
    struct Case {
        const char* what;
        const char* file;
        const char* bytes;
        const char* named;  // what the summary must quote
    };
    const Case cases[] = {
        {"a level layout cut short", "ccb/Level1a.scene", R"({"version": 1, "root": {"cl)", "scene file ccb/Level1a.scene: not valid JSON"},
        {"a sprite sheet that is not a property list", "resources-ipadhd/level-sheet.plist", "not xml",
         "resources-ipadhd/level-sheet.plist: bad XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string root = resources({{c.file, c.bytes}});
        // The same damage is played without --strict first, so the status 3 below comes from the
        // option and not from a crash on the asset.
        EXPECT_EQ(play(root, ""), 0) << "without --strict the game goes on: " << output();
        EXPECT_EQ(play(root, "--strict"), 3) << output();
        const std::string text = output();
        const std::size_t summary = text.find("strict: the run ended at ");
        ASSERT_NE(summary, std::string::npos) << text;
        // Searches from the summary onwards, so a mention logged earlier in the run does not
        // count.
        EXPECT_NE(text.find(c.named, summary), std::string::npos) << "the summary quotes the problem: " << text;
        // The next case builds its tree in the same place, and create_symlink fails where a link
        // already exists. This removes the links, not the files they point to.
        fs::remove_all(dir / "resources");
    }
}

// A settings file of a game that has seen the language dialog: the high score, whether the first
// level's instructions were seen, and a saved game (level and money) or none.
std::string settingsText(int highScore, bool firstLevelSeen, std::optional<int> savedLevel, int money)
{
    auto integer = [](int value) { return json{{"type", "integer"}, {"value", value}}; };
    auto boolean = [](bool value) { return json{{"type", "bool"}, {"value", value}}; };
    json settings = {{"_highScore", integer(highScore)}, {"language", {{"type", "string"}, {"value", "english"}}},
                     {"runMenuFirstTime", boolean(false)}, {"runLevelFirstTime", boolean(!firstLevelSeen)},
                     {"savedGame", boolean(savedLevel.has_value())}};
    if (savedLevel) {
        settings["level"] = integer(*savedLevel);
        settings["money"] = integer(money);
        settings["dynamite"] = integer(0);
    }
    return settings.dump(2);
}

// ---- pictures, skeleton regions and sounds that only their users report ------------------------

// Every "texture" a scene file names: the pictures the scene reader looks for itself.
void collectTextures(const json& node, std::vector<std::string>& out)
{
    if (!node.is_object()) return;
    if (const auto texture = node.find("texture"); texture != node.end() && texture->is_string()) out.push_back(*texture);
    if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (const json& child : *children) collectTextures(child, out);
    }
}

// The atlas text without every second region (a region: its name line and the indented lines under it).
std::string withoutEverySecondRegion(const std::string& atlas, int& dropped)
{
    std::istringstream in(atlas);
    std::string line, out;
    bool inPageHeader = true, dropping = false;
    int region = 0;
    dropped = 0;
    while (std::getline(in, line)) {
        const bool indented = !line.empty() && line[0] == ' ';
        const bool keyValue = line.find(':') != std::string::npos;
        if (line.empty()) {
            inPageHeader = true;
            dropping = false;
        } else if (!indented && !keyValue && !inPageHeader) {
            dropping = region++ % 2 == 1;
            dropped += dropping ? 1 : 0;
        } else if (!indented && !keyValue) {
            inPageHeader = false;  // the page's image name; its settings follow
        }
        if (!dropping) out += line + "\n";
    }
    return out;
}

TEST_F(StrictRun, AMissingPictureOrRegionOrSoundEndsAStrictRunNamingIt)
{
    const fs::path real(QZ_RESOURCE_DIR);
    // The pictures level 1a's layout names by file (landscapes).
    std::vector<std::string> pictures;
    collectTextures(json::parse(readFile(real / "ccb/Level1a.scene"))["root"], pictures);
    ASSERT_FALSE(pictures.empty()) << "the layout names no picture file: the case shows nothing";
    std::string picture;  // where it lies in the tree
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(real)) {
        if (entry.path().filename() == pictures.front()) picture = fs::relative(entry.path(), real).string();
    }
    ASSERT_FALSE(picture.empty()) << pictures.front();
    std::vector<std::string> sounds;
    for (const fs::directory_entry& entry : fs::directory_iterator(real / "sound")) sounds.push_back(entry.path().filename().string());
    ASSERT_FALSE(sounds.empty());

    struct Case {
        std::string what;
        std::function<void(const fs::path& root)> damage;
        std::vector<std::string> named;  // what the summary must quote
        RunSetup setup{"--level 1a --seconds 5", "", ""};
    };
    int droppedRegions = 0;
    const std::string atlas = withoutEverySecondRegion(readFile(real / "spine/seller.atlas"), droppedRegions);
    ASSERT_GT(droppedRegions, 0);
    // A saved game resumed from the menu opens the shop, and its seller, at once.
    const RunSetup intoTheShop{"--autoplay-levels 0 --seed 3 --seconds 12", settingsText(0, true, 3, 2000), ""};
    std::vector<Case> cases = {
        {"a picture named by the layout is missing",
         [&](const fs::path& root) { leaveOut(root, picture); }, {"no image file '" + pictures.front() + "'"}},
        {"the seller's atlas lost every second region", [&](const fs::path& root) { replaceFile(root, "spine/seller.atlas", atlas); },
         {"skeleton spine/seller.json: attachment '", "in the atlas; it is not drawn"}, intoTheShop},
        {"every sound is missing (a headless run plays none but checks them)",
         [&](const fs::path& root) {
             for (const std::string& sound : sounds) leaveOut(root, "sound/" + sound);
         },
         {"audio: cannot play '", "': file not found"}},
        {"every sound is not a sound",
         [&](const fs::path& root) {
             for (const std::string& sound : sounds) replaceFile(root, "sound/" + sound, "not a sound at all");
         },
         {"audio: cannot play '", "': not a playable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path root = dir / "resources";
        linkResourceTree(root);
        c.damage(root);
        EXPECT_EQ(runProgram(root, dir, c.setup), 3) << output();
        const std::string summary = strictSummary(dir);
        for (const std::string& part : c.named) EXPECT_NE(summary.find(part), std::string::npos) << "the summary quotes the problem: " << output();
        fs::remove_all(dir / "resources");
    }
}

// ---- every file a whole game uses -------------------------------------------------------------------

// Where the buttons stand on the 568 x 320 design screen (the window of the runs is 1136 x 640).
// A first launch: the language dialog's English; the left fold-out and its options button;
// in the options dialog its help, about, language, background and developer buttons; the
// instructions' next and close; the about dialog's title (ten touches show the developer button);
// the developer screen's first two switches and its way back; the exit question's no. In a level:
// the pause button, then the pause dialog's close.
constexpr const char* kFirstLaunchTour =
    "8 tap 204 158\n"                                        // English
    "10 tap 20 20\n10.6 tap 20 52\n12 tap 351 161\n"         // options, about
    "16.0 tap 284 220\n16.1 tap 284 220\n16.2 tap 284 220\n16.3 tap 284 220\n16.4 tap 284 220\n"
    "16.5 tap 284 220\n16.6 tap 284 220\n16.7 tap 284 220\n16.8 tap 284 220\n16.9 tap 284 220\n"
    "17.5 tap 424 248\n"                                     // close the about dialog
    "19.5 tap 20 20\n20.1 tap 20 52\n22 tap 217 161\n"       // options, help
    "25.5 tap 282 84\n26.5 tap 282 84\n27.5 tap 455 272\n"   // next, next, close
    "30 tap 20 20\n30.6 tap 20 52\n32 tap 320 211\n35 tap 204 158\n"  // options, language, English
    "37 tap 20 20\n37.6 tap 20 52\n39 tap 302 115\n39.5 tap 302 115\n"  // options: by day, by night
    "40.5 tap 384 208\n41.5 tap 284 224\n42 tap 284 194\n42.5 tap 284 40\n"  // developer screen, back
    "45 back\n47.5 tap 346 110\n";                           // the exit question, no
constexpr const char* kPauseInTheSavedLevel = "25 tap 548 302\n27 tap 424 248\n";

// A part of a whole game, played by one run; `opens` are the scene files it sets out to reach.
struct Tour {
    std::string name;
    RunSetup setup;
    std::vector<std::string> opens;
};

std::vector<Tour> wholeGameTours()
{
    std::vector<Tour> tours = {
        {"a first launch by day: the splashes, the menu by day and by night, every dialog of the menu, the developer screen",
         {"--hour 12 --seconds 50", "", kFirstLaunchTour},
         {"ccb/CompanySplashScene.scene", "ccb/GameSplashScene.scene", "ccb/MenuScene.scene", "ccb/LanguageDialog.scene",
          "ccb/OptionDialog.scene", "ccb/AboutDialog.scene", "ccb/InstructionDialog.scene", "ccb/Instruction2.scene",
          "ccb/Instruction3.scene", "ccb/DebugOptionScene.scene", "ccb/QuestionDialog.scene"}},
        // The bot passes the first level (and goes through the shop by day) as well as it plays;
        // the shop is the next tour's for sure.
        {"a game by day: the first level with its instructions and a high score to beat, the shop, the game over",
         {"--hour 12 --autoplay-levels 1 --seed 3 --seconds 175", settingsText(100, false, std::nullopt, 0), ""},
         {"ccb/LevelScene.scene", "ccb/InstructionDialog.scene", "ccb/HighScoreNode.scene"}},
        {"a saved game by night: the menu by night, the resume prompt, the shop, the level by night and its pause dialog",
         {"--hour 22 --autoplay-levels 0 --seed 3 --seconds 30", settingsText(0, true, 3, 2000), kPauseInTheSavedLevel},
         {"ccb/MenuScene.scene", "ccb/ResumeSavedGameDialog.scene", "ccb/ShopScene.scene", "ccb/LevelScene.scene",
          "ccb/PauseDialog.scene"}},
    };
    // Every layout, straight after start-up (a landscape takes its day and its night pictures
    // either way; the night sky is the saved game's).
    for (int level = 1; level <= levelfile::kLastOwnLayout; ++level) {
        for (int variant = 0; variant < levelfile::kVariants; ++variant) {
            const std::string name = std::to_string(level) + static_cast<char>('a' + variant);
            tours.push_back({"layout " + name, {"--level " + name + " --hour 12 --seconds 1", settingsText(0, true, std::nullopt, 0), ""},
                             {"ccb/Level" + name + ".scene"}});
        }
    }
    return tours;
}

// Calls `job(i, worker)` for every i below `count`, on a few threads at once; `worker` numbers
// the thread (0, 1, ...), so that each can keep a folder of its own.
void inParallel(std::size_t count, const std::function<void(std::size_t i, unsigned worker)>& job)
{
    const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            for (std::size_t i = next++; i < count; i = next++) job(i, w);
        });
    }
    for (std::thread& thread : threads) thread.join();
}

// One tour on the real resources: its exit status, its output and the files it opened ("T PATH"
// lines of --files-used, in order).
struct Recording {
    int status = 0;
    std::string output;
    std::string settings;  // the settings file it left
    std::vector<std::pair<double, std::string>> opened;
};

Recording record(const Tour& tour, const fs::path& folder)
{
    Recording recording;
    const fs::path list = folder / "files-used.txt";
    recording.status = runProgram(QZ_RESOURCE_DIR, folder, tour.setup, "--files-used '" + list.string() + "'");
    recording.output = readFile(folder / "output.txt");
    recording.settings = readFile(folder / "data" / "settings.json");
    std::istringstream lines(readFile(list));
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        recording.opened.emplace_back(std::stod(line.substr(0, space)), line.substr(space + 1));
    }
    return recording;
}

struct FirstUse {
    std::size_t tour = 0;
    double time = 0;
};

double childProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Whether the run's own command line names `file` as the layout it plays (--level NAME).
bool namesLayoutOnCommandLine(const RunSetup& setup, const std::string& file)
{
    const std::size_t at = setup.args.find("--level ");
    if (at == std::string::npos) return false;
    const std::size_t start = at + std::string("--level ").size();
    const std::string name = setup.args.substr(start, setup.args.find(' ', start) - start);
    return file == "ccb/Level" + name + ".scene";
}

TEST_F(StrictRun, EveryFileAWholeGameUsesIsNeededAStrictRunWithoutItEndsWithStatusThreeNamingIt)
{
    // Each tour once on the real resources: the files it opens, and when.
    const std::vector<Tour> tours = wholeGameTours();
    const double before = childProcessorSeconds();
    std::vector<Recording> recordings(tours.size());
    inParallel(tours.size(), [&](std::size_t i, unsigned worker) {
        recordings[i] = record(tours[i], dir / ("recording-" + std::to_string(worker)));
    });
    const double recorded = childProcessorSeconds();

    // Every file under the resource root with the tour and game time of its earliest use.
    std::map<std::string, FirstUse> used;
    for (std::size_t i = 0; i < tours.size(); ++i) {
        SCOPED_TRACE(tours[i].name);
        EXPECT_EQ(recordings[i].status, 0) << "the shipped assets pass: " << recordings[i].output;
        std::vector<std::string> opened;
        for (const auto& [time, path] : recordings[i].opened) {
            opened.push_back(path);
            if (path.front() == '/') continue;  // outside the resource tree
            const auto found = used.find(path);
            if (found == used.end() || time < found->second.time) used[path] = FirstUse{i, time};
        }
        for (const std::string& file : tours[i].opens) {
            EXPECT_NE(std::find(opened.begin(), opened.end(), file), opened.end()) << "the tour did not reach " << file;
        }
    }
    ASSERT_FALSE(used.empty());
    // The first tour, which turns the menu to night in the options, leaves that choice stored.
    const json firstSettings = json::parse(recordings.front().settings, nullptr, false);
    EXPECT_EQ(firstSettings.is_object() ? firstSettings["backgroundMode"]["value"] : json(), 2) << recordings.front().settings;

    // Each file left out in turn, in the tour that opens it first: the run is the same up to that
    // moment, and a strict run ends after the frame that misses it. Each worker on its own tree.
    struct Outcome {
        int status = 0;
        std::string summary;
        std::string refusal;  // the run's whole output when it was refused before it started
    };
    const std::vector<std::pair<std::string, FirstUse>> files(used.begin(), used.end());
    std::vector<Outcome> outcomes(files.size());
    inParallel(files.size(), [&](std::size_t i, unsigned worker) {
        const fs::path folder = dir / ("worker-" + std::to_string(worker));
        const fs::path root = folder / "resources";
        if (!fs::exists(root)) linkResourceTree(root);
        leaveOut(root, files[i].first);
        outcomes[i].status = runProgram(root, folder, tours[files[i].second.tour].setup);
        outcomes[i].summary = strictSummary(folder);
        if (outcomes[i].status == 2) outcomes[i].refusal = readFile(folder / "output.txt");
        putBack(root, files[i].first);
    });
    const double deleted = childProcessorSeconds();

    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& [file, first] = files[i];
        SCOPED_TRACE(file + ", first opened at " + std::to_string(first.time) + " s by " + tours[first.tour].name);
        if (namesLayoutOnCommandLine(tours[first.tour].setup, file)) {
            // The layout a --level run asks for is checked before the run starts: refused as a request.
            EXPECT_EQ(outcomes[i].status, 2) << outcomes[i].summary;
            EXPECT_NE(outcomes[i].refusal.find(file), std::string::npos) << "the refusal names the file left out: " << outcomes[i].refusal;
            continue;
        }
        EXPECT_EQ(outcomes[i].status, 3) << outcomes[i].summary;
        EXPECT_NE(outcomes[i].summary.find(fs::path(file).filename().string()), std::string::npos)
            << "the summary names the file left out: " << outcomes[i].summary;
    }
    std::printf("%zu tours opened %zu files of the resource tree (%.1f processor seconds); %zu runs, each without one "
                "of them, took %.1f processor seconds\n",
                tours.size(), used.size(), recorded - before, files.size(), deleted - recorded);
}

} // namespace
