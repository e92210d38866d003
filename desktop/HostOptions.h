#pragma once
// The desktop game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct ScreenshotRequest {
    double time = 0;     // game seconds
    std::string path;    // PNG file
};

struct HostOptions {
    bool headless = false;
    bool autoplay = false;   // the bot plays, with taps only
    std::optional<int> autoplayLevels;  // the bot stops tapping when the level after this many begins
    bool strict = false;     // an asset that fails to load, or a scene that cannot be made, ends the run
    int windowWidth = 1136;
    int windowHeight = 640;
    bool windowSizeGiven = false;   // --window: that size, not the one the window had last time
    bool pauseOnFocusLoss = true;   // --no-pause-on-focus-loss clears it
    std::optional<uint64_t> frames;
    std::optional<double> seconds;
    std::optional<int64_t> epoch;
    std::optional<int64_t> seed;    // as given; the generator takes seedForRandom(seed)
    std::string dataDir;
    std::optional<int> hour;
    std::string scriptPath;
    std::string tracePath;
    std::string filesUsedPath;  // where to list the files the run opened
    std::string level;   // a developer's layout name such as "5b", started after start-up
    float money = 0;     // what the --level game starts with (so that a level asks for less than its goal)
    std::vector<ScreenshotRequest> screenshots;  // in the order given
};

struct ParsedOptions {
    enum class Outcome { Run, Help, Error } outcome = Outcome::Run;
    HostOptions options;
    std::string error;   // what is wrong, for Outcome::Error
};

// Reads the arguments after the program name.
ParsedOptions parseOptions(const std::vector<std::string>& args);

// The usage text, for --help and after a bad option.
std::string usageText(const std::string& program);

// What srand48 is given for --seed: the seed's low 32 bits, all that srand48 uses of a 64-bit long,
// as a value a 32-bit long (32-bit ARM) holds too, so every processor seeds the same for any seed.
long seedForRandom(int64_t seed);

} // namespace desktop
