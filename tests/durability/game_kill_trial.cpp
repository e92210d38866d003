// The game's kill trial: the real program (headless, strict, the bot playing) goes through a whole
// game from the splashes: level 1, the shop, level 2, the shop, level 3 lost, game over, the menu.
// It starts from the settings a lost earlier game left (its checkpoint, its high score). A first
// run counts the game's settings saves, with the rename probe (rename_probe.cpp) marking each one
// in the log; then the game is started again once per save and killed with SIGKILL right after
// that save. Every file a kill leaves must be a state the game could have been in:
//
// - it loads without a complaint, and nothing is left beside it;
// - a saved-game flag stands only beside the checkpoint of a shop visit of the game in play (not
//   the earlier game's, not the defaults);
// - once a shop visit of the game in play has saved, the flag stays until that game is over;
// - a game that is over and no longer resumable has its money in the high score; the high score
//   never falls and never holds more than a game earned.
//
// What happened before each save comes from the first run's log, which every killed run repeats
// line for line up to its kill (the headless game is deterministic; the trial checks it).
//
//   game_kill_trial --game PATH --probe PATH [--seed N] [--keep DIR]
//
// Prints "kills K, files checked F, faults N" and exits non-zero on any fault.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string game;
    std::string probe;
    std::string keep;  // a folder to keep every run's files in; a temporary one otherwise
    long seed = 3;
};

std::optional<Options> parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--game") options.game = value;
        else if (option == "--probe") options.probe = value;
        else if (option == "--keep") options.keep = value;
        else if (option == "--seed") options.seed = std::strtol(value, nullptr, 10);
        else return std::nullopt;
    }
    if (argc % 2 == 0 || options.game.empty() || options.probe.empty()) return std::nullopt;
    return options;
}

// The earlier game: it reached the shop before level 2 with $700 and was lost in level 2 with $900.
constexpr int kEarlierHighScore = 900;
constexpr int kEarlierLevel = 2;
constexpr int kEarlierMoney = 700;
// Two levels played, the third lost on its clock, the game-over titles, back on the menu.
constexpr const char* kGameArguments = "--headless --strict --autoplay-levels 2 --seconds 255";

constexpr const char* kProbeMark = "rename-probe: settings save ";

void writeEarlierGame(const fs::path& folder)
{
    fs::create_directories(folder);
    std::ofstream(folder / "settings.json")
        << "{\n  \"_highScore\": {\"type\":\"integer\",\"value\":" << kEarlierHighScore << "},\n"
        << "  \"celebrateHighScore\": {\"type\":\"bool\",\"value\":true},\n"
        << "  \"dynamite\": {\"type\":\"integer\",\"value\":1},\n"
        << "  \"level\": {\"type\":\"integer\",\"value\":" << kEarlierLevel << "},\n"
        << "  \"money\": {\"type\":\"integer\",\"value\":" << kEarlierMoney << "},\n"
        << "  \"savedGame\": {\"type\":\"bool\",\"value\":false}\n}\n";
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool contains(const std::string& line, const char* part) { return line.find(part) != std::string::npos; }

// Runs the game on `folder` with its log in folder/../<name>.log; killAfter 0 lets it run out.
// The wait status.
int runGame(const Options& options, const fs::path& folder, const fs::path& logFile, long killAfter)
{
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = ::open("/dev/null", O_WRONLY);
        if (log < 0 || null < 0) std::_Exit(126);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::setenv("LD_PRELOAD", options.probe.c_str(), 1);
        ::setenv("QZ_PROBE_KILL_AFTER_SAVE", std::to_string(killAfter).c_str(), 1);
        // A sanitizer build's runtime wants to come first; the probe only wraps rename.
        const char* asan = std::getenv("ASAN_OPTIONS");
        ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
        std::vector<std::string> words = {options.game};
        std::istringstream fixed(kGameArguments);
        for (std::string word; fixed >> word;) words.push_back(word);
        for (const std::string& word : {std::string("--seed"), std::to_string(options.seed), std::string("--data-dir"), folder.string()})
            words.push_back(word);
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        ::execv(options.game.c_str(), argv.data());
        std::_Exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return status;
}

// What the game had done by the time of one save, as far as the settings care.
struct History {
    bool gameBegun = false;
    std::vector<std::pair<int, int>> checkpoints;  // (level, money to the dollar) of each shop visit of the game in play
    bool gameLost = false;                         // the game's game over has begun
};

// The first run's log, cut at its save marks: history[n] is what happened before save n + 1.
struct Reference {
    std::vector<std::string> lines;
    std::vector<std::size_t> saveLine;  // the line of each save's mark
    std::vector<History> history;
    std::optional<int> finalMoney;      // what the lost game ended with
    std::string problem;
};

Reference readReference(const std::string& log)
{
    Reference reference;
    reference.lines = splitLines(log);
    History now;
    for (std::size_t i = 0; i < reference.lines.size(); ++i) {
        const std::string& line = reference.lines[i];
        int level = 0, money = 0;
        if (line.rfind(kProbeMark, 0) == 0) {
            reference.saveLine.push_back(i);
            reference.history.push_back(now);
        } else if (contains(line, "LevelScene: level 1, goal")) {
            now = History{};
            now.gameBegun = true;
        } else if (contains(line, "autoplay: menu, resume")) {
            reference.problem = "the bot resumed a saved game; the trial plays one new game";
        } else if (std::sscanf(line.c_str(), "ShopScene: before level %d with $%d on offer", &level, &money) == 2) {
            now.checkpoints.emplace_back(level, money);
        } else if (contains(line, "runLevelCompleteAnimation: kind 1")) {
            now.gameLost = true;
        } else if (now.gameLost && !reference.finalMoney && contains(line, "LevelScene: title") && contains(line, "$")) {
            reference.finalMoney = std::atoi(line.c_str() + line.rfind('$') + 1);
        }
    }
    if (reference.problem.empty() && !reference.finalMoney) reference.problem = "the game did not end in a game over with its money shown";
    if (reference.problem.empty() && now.checkpoints.size() < 2) reference.problem = "the game did not pass two shops";
    if (reference.problem.empty() && *reference.finalMoney <= kEarlierHighScore)
        reference.problem = "the game's money does not beat the earlier high score: nothing to lose at game over (try another --seed)";
    return reference;
}

// The settings a file holds, read as the next start of the game would read them.
struct Stored {
    bool savedGame = false;
    int level = 0;
    int money = 0;
    int highScore = 0;
    std::vector<std::string> complaints;
};

Stored load(const fs::path& folder)
{
    Stored stored;
    engine::setLogSink([&stored](const std::string& line) { stored.complaints.push_back(line); });
    engine::FileUtils::getInstance().setWritablePath(folder.string());
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    store.reset();
    stored.savedGame = store.getBoolForKey("savedGame", false);
    // The defaults the resume prompt shows for a missing checkpoint.
    stored.level = store.getIntegerForKey("level", 2);
    stored.money = store.getIntegerForKey("money", 1000);
    stored.highScore = store.getIntegerForKey("_highScore", 0);
    store.reset();
    engine::setLogSink({});
    return stored;
}

// Every way the file left after a save breaks what the game could have been in.
std::vector<std::string> judge(const Stored& file, const History& before, int finalMoney)
{
    std::vector<std::string> faults;
    for (const std::string& line : file.complaints) faults.push_back("loading it complained: " + line);
    if (file.savedGame) {
        // The shop logs the money rounded; the checkpoint holds it truncated.
        const bool ofThisGame = std::any_of(before.checkpoints.begin(), before.checkpoints.end(), [&](const auto& visit) {
            return visit.first == file.level && (file.money == visit.second || file.money == visit.second - 1);
        });
        if (!ofThisGame) {
            faults.push_back("the saved-game flag stands beside level " + std::to_string(file.level) + " with $" + std::to_string(file.money) +
                             ", no checkpoint of the game in play");
        }
    } else if (!before.checkpoints.empty() && !before.gameLost) {
        faults.push_back("the game in play has passed a shop but its saved game is gone");
    }
    if (file.highScore < kEarlierHighScore) faults.push_back("the high score fell to " + std::to_string(file.highScore));
    if (before.gameLost && !file.savedGame && !before.checkpoints.empty() && file.highScore < finalMoney) {
        faults.push_back("the game is over and not resumable, but the high score " + std::to_string(file.highScore) + " is below its $" +
                         std::to_string(finalMoney));
    }
    if (file.highScore > std::max(kEarlierHighScore, finalMoney)) faults.push_back("the high score " + std::to_string(file.highScore) + " was never earned");
    return faults;
}

// Files beside the settings that a kill right after a save must not leave: anything but the
// settings and the desktop's game-service record (the achievements the bot's game won).
std::vector<std::string> leftovers(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "settings.json" && name != "game-services.json") names.push_back(name);
    }
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> parsed = parseOptions(argc, argv);
    if (!parsed) {
        std::fprintf(stderr, "usage: game_kill_trial --game PATH --probe PATH [--seed N] [--keep DIR]\n");
        return 2;
    }
    const Options& options = *parsed;
    fs::path root;
    if (options.keep.empty()) {
        std::string pattern = (fs::temp_directory_path() / "qz-kill-trial-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("game_kill_trial: mkdtemp");
            return 2;
        }
        root = pattern;
    } else {
        root = options.keep;
        fs::remove_all(root);
        fs::create_directories(root);
    }

    long faults = 0;
    auto fault = [&faults](const std::string& what) {
        ++faults;
        if (faults <= 30) std::fprintf(stderr, "game_kill_trial: %s\n", what.c_str());
    };

    // The whole game once, to learn its saves and what happened before each.
    const fs::path referenceFolder = root / "reference";
    writeEarlierGame(referenceFolder);
    const int referenceStatus = runGame(options, referenceFolder, root / "reference.log", 0);
    const Reference reference = readReference(readFile(root / "reference.log"));
    if (!WIFEXITED(referenceStatus) || WEXITSTATUS(referenceStatus) != 0 || !reference.problem.empty()) {
        std::fprintf(stderr, "game_kill_trial: the whole game did not run as the trial needs (status %d): %s; its log is %s\n", referenceStatus,
                     reference.problem.c_str(), (root / "reference.log").c_str());
        return 2;
    }
    const int finalMoney = *reference.finalMoney;
    long filesChecked = 0;
    {
        const Stored end = load(referenceFolder);
        ++filesChecked;
        if (end.savedGame || end.highScore != finalMoney)
            fault("after the whole game: saved game " + std::string(end.savedGame ? "on" : "off") + ", high score " + std::to_string(end.highScore) +
                  " (expected off and " + std::to_string(finalMoney) + ")");
    }

    const long saves = static_cast<long>(reference.saveLine.size());
    for (long save = 1; save <= saves; ++save) {
        const fs::path folder = root / ("kill-" + std::to_string(save));
        const fs::path logFile = root / ("kill-" + std::to_string(save) + ".log");
        writeEarlierGame(folder);
        const int status = runGame(options, folder, logFile, save);
        const std::string where = "kill after save " + std::to_string(save) + " of " + std::to_string(saves);
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
            fault(where + ": the game was not killed (status " + std::to_string(status) + ")");
            continue;
        }
        // The killed run must have lived the reference's history up to this save, line for line.
        const std::vector<std::string> lived = splitLines(readFile(logFile));
        const std::size_t expectedLines = reference.saveLine[static_cast<std::size_t>(save - 1)] + 1;
        if (lived.size() != expectedLines || !std::equal(lived.begin(), lived.end(), reference.lines.begin())) {
            fault(where + ": the run did not repeat the whole game's log up to this save (see " + logFile.string() + ")");
            continue;
        }
        for (const std::string& name : leftovers(folder)) fault(where + ": it left " + name + " beside the settings");
        const Stored file = load(folder);
        ++filesChecked;
        for (const std::string& what : judge(file, reference.history[static_cast<std::size_t>(save - 1)], finalMoney)) fault(where + ": " + what);
    }

    std::printf("game kill trial: kills %ld, files checked %ld, faults %ld (seed %ld, final money $%d)\n", saves, filesChecked, faults,
                options.seed, finalMoney);
    if (options.keep.empty() && faults == 0) {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    } else {
        std::printf("game kill trial: the runs' files are in %s\n", root.c_str());
    }
    return faults == 0 ? 0 : 1;
}
