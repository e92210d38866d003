#pragma once
// Timed input for scripted runs, one event a line:
//   T tap X Y          a touch down and up at (X, Y) in design units
//   T back             the back key
//   T background S     the game goes to the background at T for S seconds of clock, then comes back
//   T window WHAT      the window loses or gains the focus, is minimised, restored, resized, closed
//   T key NAME         a key pressed and released (ScriptedWindowEvents.h has both forms)
// T is game seconds since start. '#' starts a comment. A bad line is logged with its line number
// and skipped.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace desktop {

struct ScriptEvent {
    enum class Kind { Tap, Back, Background, Window, Key };
    double time = 0;
    Kind kind = Kind::Tap;
    engine::Vec2 point;        // Tap
    double duration = 0;       // Background
    std::string name;          // Window: what happens ("focus-lost", "size"); Key: the line's key
    int width = 0;             // Window "size", pixels
    int height = 0;
    int32_t key = 0;           // Key: SDL's key code, and its modifiers
    uint16_t modifiers = 0;
    int line = 0;              // where it was written
};

// The events of `text`, sorted by time (lines with the same time keep their order). `sourceName`
// names the script in log lines.
std::vector<ScriptEvent> parseScript(const std::string& text, const std::string& sourceName);

// Reads and parses a script file; an unreadable file gets one log line and no events.
std::vector<ScriptEvent> loadScript(const std::string& path);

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
