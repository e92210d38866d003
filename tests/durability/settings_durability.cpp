// The settings durability trial: starts the writer (settings_writer), kills it at a random
// moment, and checks the file it leaves: it loads without a complaint, its "generation" is the
// last acknowledged save or the one in flight (never older), and every key holds exactly the value
// the plan gives it at that generation, so no key is torn, mixed or lost. Then again, KILLS times.
//
//   settings_durability --writer PATH [--kills N] [--seed S] [--max-delay-us U] [--dir DIR]
//
// Prints "kills K, flushes F, faults N" and exits non-zero on any fault.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "SettingsSchedule.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string writer;
    std::string dir;
    long kills = 100;
    unsigned long seed = 0;
    long maxDelayMicros = 20000;
};

std::optional<Options> parseOptions(int argc, char** argv)
{
    Options options;
    options.seed = static_cast<unsigned long>(std::random_device{}());
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const char* value = argv[++i];
        if (option == "--writer") options.writer = value;
        else if (option == "--dir") options.dir = value;
        else if (option == "--kills") options.kills = std::strtol(value, nullptr, 10);
        else if (option == "--seed") options.seed = std::strtoul(value, nullptr, 10);
        else if (option == "--max-delay-us") options.maxDelayMicros = std::strtol(value, nullptr, 10);
        else return std::nullopt;
    }
    if (options.writer.empty() || options.kills <= 0 || options.maxDelayMicros < 0) return std::nullopt;
    return options;
}

// What every key must hold, walked forward one save at a time (generations only grow).
class Expected {
public:
    void advanceTo(int64_t generation)
    {
        for (; generation_ < generation; ) {
            ++generation_;
            for (const std::size_t index : durability::keysChangedBy(generation_)) values_[index] = durability::valueAt(index, generation_);
        }
    }
    const std::optional<durability::Value>& value(std::size_t index) const { return values_[index]; }

private:
    int64_t generation_ = 0;
    std::array<std::optional<durability::Value>, durability::kKeys.size()> values_{};
};

// The value of key `index` as the store holds it, read as the kind the plan gives it.
std::optional<durability::Value> stored(engine::SettingsStore& store, std::size_t index)
{
    const std::string name = durability::kKeys[index].name;
    // Two different defaults: a key that answers both with its default is missing.
    switch (durability::kKeys[index].kind) {
    case durability::Kind::Integer: {
        const int a = store.getIntegerForKey(name, -1), b = store.getIntegerForKey(name, -2);
        if (a != b) return std::nullopt;
        return a;
    }
    case durability::Kind::Bool: {
        const bool a = store.getBoolForKey(name, false), b = store.getBoolForKey(name, true);
        if (a != b) return std::nullopt;
        return a;
    }
    case durability::Kind::Double: {
        const double a = store.getDoubleForKey(name, -1), b = store.getDoubleForKey(name, -2);
        if (a != b) return std::nullopt;
        return a;
    }
    case durability::Kind::Text: {
        const std::string a = store.getStringForKey(name, "\x01"), b = store.getStringForKey(name, "\x02");
        if (a != b) return std::nullopt;
        return a;
    }
    }
    return std::nullopt;
}

// Starts the writer on `dir` with its output on a pipe; the pipe's read end goes to `output`.
pid_t startWriter(const Options& options, int& output)
{
    int ends[2];
    if (::pipe(ends) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[0]);
        ::close(ends[1]);
        ::execl(options.writer.c_str(), options.writer.c_str(), options.dir.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(ends[1]);
    output = ends[0];
    return child;
}

// Every acknowledged save number the dead writer printed; the last one is what counts.
std::vector<int64_t> readAcknowledgements(int output)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(output, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(output);
    std::vector<int64_t> saves;
    std::size_t start = 0;
    // A line cut by the kill has no newline: it was never fully acknowledged.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        saves.push_back(std::strtoll(text.c_str() + start, nullptr, 10));
    return saves;
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<Options> parsed = parseOptions(argc, argv);
    if (!parsed) {
        std::fprintf(stderr, "usage: settings_durability --writer PATH [--kills N] [--seed S] [--max-delay-us U] [--dir DIR]\n");
        return 2;
    }
    Options options = *parsed;
    bool ownDir = false;
    if (options.dir.empty()) {
        std::string pattern = (fs::temp_directory_path() / "qz-durability-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("settings_durability: mkdtemp");
            return 2;
        }
        options.dir = pattern;
        ownDir = true;
    }

    engine::FileUtils::getInstance().setWritablePath(options.dir);
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    std::vector<std::string> complaints;
    engine::setLogSink([&complaints](const std::string& line) {
        // The leftover of the save the kill interrupted is expected; anything else is a fault.
        if (line.find("left by an interrupted save") == std::string::npos || line.find("cannot remove") != std::string::npos)
            complaints.push_back(line);
    });

    std::mt19937_64 random(options.seed);
    std::uniform_int_distribution<long> delay(0, options.maxDelayMicros);
    Expected expected;
    int64_t fileGeneration = 0;
    long flushes = 0, faults = 0, killedMidRun = 0;
    auto fault = [&](long kill, const std::string& what) {
        ++faults;
        if (faults <= 20) std::fprintf(stderr, "settings_durability: kill %ld: %s\n", kill, what.c_str());
    };

    for (long kill = 1; kill <= options.kills; ++kill) {
        int output = -1;
        const pid_t writer = startWriter(options, output);
        if (writer < 0) {
            std::perror("settings_durability: fork");
            return 2;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        while (::waitpid(writer, &status, 0) < 0 && errno == EINTR) {}
        const std::vector<int64_t> saves = readAcknowledgements(output);
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) fault(kill, "the writer ended by itself (status " + std::to_string(status) + ")");
        else ++killedMidRun;
        flushes += static_cast<long>(saves.size());

        // What the next start of the game would see.
        complaints.clear();
        store.reset();
        const int64_t generation = store.getIntegerForKey(durability::kGenerationKey, 0);
        const int64_t acknowledged = saves.empty() ? fileGeneration : saves.back();
        if (generation < acknowledged) fault(kill, "the file holds save " + std::to_string(generation) + ", older than acknowledged save " + std::to_string(acknowledged));
        if (generation > acknowledged + 1) fault(kill, "the file holds save " + std::to_string(generation) + ", past the one in flight after " + std::to_string(acknowledged));
        if (generation >= fileGeneration) {
            expected.advanceTo(generation);
            fileGeneration = generation;
        }
        for (std::size_t index = 0; index < durability::kKeys.size(); ++index) {
            if (stored(store, index) != expected.value(index))
                fault(kill, std::string("key \"") + durability::kKeys[index].name + "\" does not hold its value of save " + std::to_string(generation));
        }
        for (const std::string& line : complaints) fault(kill, "loading complained: " + line);
        for (const fs::directory_entry& entry : fs::directory_iterator(options.dir)) {
            const std::string name = entry.path().filename().string();
            if (name != "settings.json") fault(kill, "a file was left beside the settings: " + name);
        }
    }
    store.reset();
    engine::setLogSink({});

    std::printf("settings durability: kills %ld (%ld mid-run), flushes %ld, faults %ld, last save %lld, seed %lu\n", options.kills,
                killedMidRun, flushes, faults, static_cast<long long>(fileGeneration), options.seed);
    if (ownDir) {
        std::error_code ignored;
        fs::remove_all(options.dir, ignored);
    }
    return faults == 0 ? 0 : 1;
}
