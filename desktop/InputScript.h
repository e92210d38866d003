#pragma once
// Timed input for scripted runs, one event a line:
//   T tap X Y          a touch down and up at (X, Y) in design units
//   T back             the back key
//   T background S     the game goes to the background at T for S seconds of clock, then comes back
// T is game seconds since start. '#' starts a comment. A bad line is logged with its line number
// and skipped.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace desktop {

struct ScriptEvent {
    enum class Kind { Tap, Back, Background };
    double time = 0;
    Kind kind = Kind::Tap;
    engine::Vec2 point;        // Tap
    double duration = 0;       // Background
    int line = 0;              // where it was written
};

// The events of `text`, sorted by time (lines with the same time keep their order). `sourceName`
// names the script in log lines.
std::vector<ScriptEvent> parseScript(const std::string& text, const std::string& sourceName);

// A script is a few lines: a file larger than this is not one (and /dev/zero never ends).
constexpr std::size_t kMaxScriptBytes = 1024 * 1024;

// Reads and parses a script file. A file that cannot be read (a missing one too) or is larger than
// kMaxScriptBytes gets one log line and no events, and sets *refused when given: the host then
// refuses the run.
std::vector<ScriptEvent> loadScript(const std::string& path, bool* refused = nullptr);

// Hands out the events in time order.
class ScriptCursor {
public:
    explicit ScriptCursor(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
    // The next event due at or before `time`, or null.
    const ScriptEvent* nextDue(double time);
    bool finished() const { return next_ >= events_.size(); }

private:
    std::vector<ScriptEvent> events_;
    std::size_t next_ = 0;
};

} // namespace desktop
