#pragma once
// Failures to load an asset (a scene file, an image, a sheet or one of its frames, a particle or
// skeleton file, a font, a string table) or to make a scene. Each is logged like any line and
// also handed to the listener, so a strict run (the desktop host's --strict) can refuse to pass
// on broken assets. The game goes on either way: every caller has its fallback.
#include <functional>
#include <string>

namespace engine {

// Logs the line (printf-style) and reports it as an asset problem.
void logAssetProblem(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Called with each problem's log line. Installs a listener and returns the previous one; an empty
// one (the default) only logs.
using AssetProblemListener = std::function<void(const std::string& line)>;
AssetProblemListener setAssetProblemListener(AssetProblemListener listener);

} // namespace engine
