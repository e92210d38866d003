/*
 * Turns the command line into a HostOptions, a request for help, or an error message. parseOptions
 * walks the arguments once from left to right: bare switches set their field in place, while an
 * option with a value is looked up in a table of readers, which check the text and store the
 * result. The first argument that fails ends the walk, and the options read so far are dropped
 * with it, so a reader may write into them before it has finished checking. The usage text and the
 * folding of a seed stand beside the parser and share no state with it.
 */
#include "desktop/HostOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "Classes/level/LevelFileName.h"
#include "engine/platform/Clock.h"

namespace desktop {

namespace {

// The whole text has to be the number: from_chars stops at the first character it cannot use, so
// "12x" fails because the end is not reached, and a leading space fails at once. An unsigned
// Number takes no minus sign, so -1 is refused instead of wrapping to a huge count. After "12x"
// `out` already holds 12, so callers must look at the result before they use it.
template <class Number>
bool parseNumber(const std::string& text, Number& out)
{
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a leading minus but no plus, so the plus is stepped over here. A lone "+"
    // leaves an empty range, which from_chars reports as an error.
    if (*first == '+') ++first;
    auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last;
}

bool parseSeconds(const std::string& text, double& out)
{
    // from_chars reads "inf" and "nan" as doubles, and isfinite turns them away. Zero passes, so a
    // reader that needs a positive time checks for that itself.
    return parseNumber(text, out) && std::isfinite(out) && out >= 0;
}

bool parseWindowSize(const std::string& text, int& width, int& height)
{
    // "1136x640" splits at index 4 into 1136 and 640. Only a small x separates, and an empty side,
    // as in "640x", fails in parseNumber.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    constexpr int kLargest = 16384;
    return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= kLargest && height <= kLargest;
}

// Reads one option's value into the options; false when the value is not acceptable.
using ValueReader = std::function<bool(const std::string& value, HostOptions& options)>;

// The table is built on the first call and lives until the program ends. Every call returns the
// same map, which is what lets parseOptions compare an iterator from one call with end() from
// another. When an option is repeated the later value replaces the earlier one, except for
// --screenshot, which appends.
const std::map<std::string, ValueReader>& valueOptions()
{
    static const std::map<std::string, ValueReader> readers = {
        {"--window",
         [](const std::string& v, HostOptions& o) {
             o.windowSizeGiven = true;
             return parseWindowSize(v, o.windowWidth, o.windowHeight);
         }},
        {"--frames",
         [](const std::string& v, HostOptions& o) {
             uint64_t n = 0;
             if (!parseNumber(v, n) || n == 0) return false;
             o.frames = n;
             return true;
         }},
        {"--seconds",
         [](const std::string& v, HostOptions& o) {
             double s = 0;
             if (!parseSeconds(v, s) || s <= 0) return false;
             o.seconds = s;
             return true;
         }},
        {"--epoch",
         [](const std::string& v, HostOptions& o) {
             // The clock counts microseconds in an int64_t: a later start overflows it.
             int64_t e = 0;
             if (!parseNumber(v, e) || e < 0 || e > engine::Clock::kLatestWholeSecond) return false;
             o.epoch = e;
             return true;
         }},
        {"--seed",
         [](const std::string& v, HostOptions& o) {
             // Any 64-bit number on every processor (a 32-bit long would refuse half of them).
             int64_t s = 0;
             if (!parseNumber(v, s)) return false;
             o.seed = s;
             return true;
         }},
        {"--data-dir",
         [](const std::string& v, HostOptions& o) {
             o.dataDir = v;
             return !v.empty();
         }},
        {"--hour",
         [](const std::string& v, HostOptions& o) {
             int h = 0;
             if (!parseNumber(v, h) || h < 0 || h > 23) return false;
             o.hour = h;
             return true;
         }},
        {"--script",
         [](const std::string& v, HostOptions& o) {
             o.scriptPath = v;
             return !v.empty();
         }},
        {"--level",
         [](const std::string& v, HostOptions& o) {
             o.level = v;
             return levelfile::parseDeveloperLevelName(v.c_str()) > 0;
         }},
        {"--money",
         [](const std::string& v, HostOptions& o) {
             // Whole amounts a float holds exactly, as the game's goals are.
             constexpr long kLargestExactMoney = 1L << 24;
             // The limit is 16777216; the next whole number, 16777217, has no float of its own and
             // would be rounded by the cast below.
             long m = 0;
             if (!parseNumber(v, m) || m < 0 || m > kLargestExactMoney) return false;
             o.money = static_cast<float>(m);
             return true;
         }},
        {"--autoplay-levels",
         [](const std::string& v, HostOptions& o) {
             int n = 0;
             if (!parseNumber(v, n) || n < 0) return false;
             o.autoplayLevels = n;
             // A count switches the bot on by itself, so --autoplay need not be given as well.
             o.autoplay = true;
             return true;
         }},
        {"--trace",
         [](const std::string& v, HostOptions& o) {
             o.tracePath = v;
             return !v.empty();
         }},
        {"--files-used",
         [](const std::string& v, HostOptions& o) {
             o.filesUsedPath = v;
             return !v.empty();
         }},
        {"--screenshot",
         [](const std::string& v, HostOptions& o) {
             // The first colon separates time from path, so the path may hold colons of its own:
             // "2.5:C:/a.png" gives 2.5 and "C:/a.png". A time of 0 is accepted here, unlike for
             // --seconds.
             const std::size_t colon = v.find(':');
             if (colon == std::string::npos) return false;
             ScreenshotRequest request;
             request.path = v.substr(colon + 1);
             if (!parseSeconds(v.substr(0, colon), request.time) || request.path.empty()) return false;
             o.screenshots.push_back(std::move(request));
             return true;
         }},
    };
    return readers;
}

// Starts from a fresh ParsedOptions, so an error carries default options and nothing of what was
// read before it.
ParsedOptions failure(std::string message)
{
    ParsedOptions parsed;
    parsed.outcome = ParsedOptions::Outcome::Error;
    parsed.error = std::move(message);
    return parsed;
}

} // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args)
{
    ParsedOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help wins over everything after it, which is not even looked at, but a bad option before
        // it has already returned an error.
        if (arg == "--help" || arg == "-h") {
            parsed.outcome = ParsedOptions::Outcome::Help;
            return parsed;
        }
        if (arg == "--headless") {
            parsed.options.headless = true;
            continue;
        }
        if (arg == "--autoplay") {
            parsed.options.autoplay = true;
            continue;
        }
        if (arg == "--strict") {
            parsed.options.strict = true;
            continue;
        }
        if (arg == "--no-pause-on-focus-loss") {
            parsed.options.pauseOnFocusLoss = false;
            continue;
        }
        auto reader = valueOptions().find(arg);
        if (reader == valueOptions().end()) return failure("unknown option '" + arg + "'");
        // The reader is found before the value is asked for, so an unknown option in last place is
        // reported as unknown, not as lacking a value.
        if (i + 1 >= args.size()) return failure("option " + arg + " needs a value");
        // Stepping i here keeps the loop from reading the value as an option. The value is taken
        // whatever it looks like, which is how "--seed -5" works.
        const std::string& value = args[++i];
        if (!reader->second(value, parsed.options)) return failure("bad value '" + value + "' for " + arg);
    }
    return parsed;
}

// The options and limits below are written by hand, not drawn from valueOptions() or the switches
// in parseOptions. A new option or a changed range, such as the 0-23 of --hour, has to be entered
// in both places.
std::string usageText(const std::string& program)
{
    return "Usage: " + program + " [options]\n"
           "  --headless             no window and no audio device; a manual clock, 1/60 s per frame\n"
           "  --window WxH           window size in pixels (default: as the window was last closed, first\n"
           "                         1136x640; the offscreen size when headless)\n"
           "  --no-pause-on-focus-loss  keep playing while the window is not the one in front (minimising\n"
           "                         still pauses)\n"
           "  --frames N             stop after N frames\n"
           "  --seconds S            stop after S seconds of game time\n"
           "  --epoch SECONDS        start of the manual clock (headless), in seconds since 1970\n"
           "                         (0 to 9223372036854, less the time the run needs)\n"
           "  --seed N               seed the game's random numbers with N after start-up\n"
           "  --data-dir DIR         folder of the settings and the saved game\n"
           "  --hour H               the local hour the game sees (0-23)\n"
           "  --script FILE          timed input: 'T tap X Y', 'T back', 'T background S', 'T window WHAT',\n"
           "                         'T key NAME', 'T pad BUTTON' per line (at most 1 MiB)\n"
           "  --trace FILE           write what happens as JSON lines\n"
           "  --files-used FILE      list every file the run opens, once, with the game time of its first use\n"
           "  --level NAME           play the layout NAME (e.g. 5b: level 5, variant b) right after start-up\n"
           "  --money N              the --level game starts with N money (a whole amount; default 0)\n"
           "  --autoplay             a bot plays whole games with taps: on the menu it answers the language\n"
           "                         dialog, resumes a saved game or taps start; in a level it closes the\n"
           "                         instructions, shoots at the best catch per second of reeling and throws\n"
           "                         dynamite at slow stones; in the shop it buys what is worth its price\n"
           "                         and taps next level (works from the splashes or with --level)\n"
           "  --autoplay-levels N    --autoplay for N levels: when the level after them begins, the bot\n"
           "                         stops tapping (so that level is lost on its clock)\n"
           "  --screenshot T:FILE    save the frame at game time T as a PNG (repeatable)\n"
           "  --strict               an asset that fails to load or a scene that cannot be made ends the run\n"
           "                         after its frame, with a summary on stderr and exit status 3\n"
           "  --help                 this text\n"
           "Exit status: 0 the run ended as asked; 1 it could not start; 2 a bad command line (an option,\n"
           "a script that cannot be read, a run the clock cannot hold, a level without a layout file);\n"
           "3 --strict saw an asset problem; 4 a screenshot or the trace could not be written.\n";
}

// For example 4294967301, which is 2^32 + 5, becomes 5, and 4294967295 becomes -1. A seed that
// already fits in a signed 32-bit number comes back unchanged.
long seedForRandom(int64_t seed)
{
    // C++20's conversions to a signed type wrap: the low 32 bits, as a signed 32-bit number.
    return static_cast<long>(static_cast<int32_t>(static_cast<uint32_t>(seed)));
}

} // namespace desktop
