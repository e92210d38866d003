/*
 * Works out the latest moment a run could reach and compares it with what the clock can hold, and
 * looks up the layout file a level name stands for. Both checks only read their input and return a
 * message or nothing.
 */
#include "desktop/RunChecks.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "Classes/level/LevelFileName.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/scenefile/SceneSchema.h"

namespace desktop {

namespace {

std::string seconds(double value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.6g s", value);
    return text;
}

// The remainder is padded to six digits, so 5 s and 42 microseconds reads 5.000042 s, not 5.42 s.
std::string moment(int64_t microseconds)
{
    char text[48];
    std::snprintf(text, sizeof text, "%lld.%06lld s", static_cast<long long>(microseconds / engine::Clock::kMicrosecondsPerSecond),
                  static_cast<long long>(microseconds % engine::Clock::kMicrosecondsPerSecond));
    return text;
}

} // namespace

std::optional<std::string> clockProblem(const HostOptions& options, const std::vector<ScriptEvent>& script,
                                        int64_t startMicroseconds, double longestFrameSeconds)
{
    const std::string latest = moment(engine::Clock::kLatestMicroseconds);
    double away = 0;
    for (const ScriptEvent& event : script) {
        if (event.kind != ScriptEvent::Kind::Background) continue;
        // Each stay is first tested alone from the start, so that the message can name its script
        // line. The sum of all stays is tested with the play time below.
        if (!engine::Clock::canAdvance(startMicroseconds, event.duration)) {
            return "script " + options.scriptPath + ":" + std::to_string(event.line) + ": a stay of " + seconds(event.duration) +
                   " in the background from " + moment(startMicroseconds) + " passes the latest moment the clock holds (" + latest +
                   " since 1970)";
        }
        away += event.duration;
    }
    // The longest play the options allow: --seconds and the frame that passes it, or --frames.
    double play = longestFrameSeconds;
    if (options.seconds || options.frames) {
        // Infinity lets whichever limit is given win, and the smaller when both are. With 10
        // seconds, 300 frames and a longest frame of 0.1 s, play is min(10.1, 30) = 10.1 s.
        play = std::numeric_limits<double>::infinity();
        if (options.seconds) play = *options.seconds + longestFrameSeconds;
        if (options.frames) play = std::min(play, static_cast<double>(*options.frames) * longestFrameSeconds);
    }
    if (engine::Clock::canAdvance(startMicroseconds, play + away)) return std::nullopt;
    return "the clock cannot hold this run: from " + moment(startMicroseconds) + ", " + seconds(play) + " of play and " + seconds(away) +
           " in the background pass the latest moment it holds (" + latest + " since 1970)";
}

std::optional<std::string> levelProblem(const std::string& level)
{
    const std::string file = levelfile::developerLayoutFile(level) + engine::kSceneFileExtension;
    // The lookup uses the full name with its extension, the same string the message shows.
    if (engine::FileUtils::getInstance().isFileExist(file)) return std::nullopt;
    return "--level " + levelfile::printable(level.c_str()) + ": there is no layout file " + file +
           " (the layouts are 1a to " + std::to_string(levelfile::kLastOwnLayout) + "c)";
}

} // namespace desktop
