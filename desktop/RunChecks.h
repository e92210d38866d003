#pragma once
// What a command line asks that only the clock and the resources can tell, checked before the run
// starts. Each check gives what is wrong in one line, or nothing; the host logs the line and exits
// with status 2, as for a bad option.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "desktop/HostOptions.h"
#include "desktop/InputScript.h"

namespace desktop {

// The clock must hold every moment of the run: from `startMicroseconds` (the --epoch of a headless
// run, the real time of a windowed one) on through the longest play the options allow (--seconds,
// --frames of at most `longestFrameSeconds` each; a frame at least) and every stay in the
// background the script asks for. A run without an end is held to its first frame: the clock
// stops at its latest moment if it ever gets there.
std::optional<std::string> clockProblem(const HostOptions& options, const std::vector<ScriptEvent>& script,
                                        int64_t startMicroseconds, double longestFrameSeconds);

// A --level name must name a layout file that exists (found as the game finds scene files, through
// the engine's FileUtils and its resource root): "11a" is a name the level box accepts, but only
// layouts 1 to 10 exist.
std::optional<std::string> levelProblem(const std::string& level);

} // namespace desktop
