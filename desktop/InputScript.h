#pragma once
// Timed input for scripted runs, one event a line:
//   T tap X Y          a touch down and up at (X, Y) in design units
//   T back             the back key
//   T background S     the game goes to the background at T for S seconds of clock, then comes back
//   T window WHAT      the window loses or gains the focus, is minimised, restored, hidden, shown,
//                      resized ("T window size W H") or closed
//   T key NAME         a key pressed and let go, named as SDL names keys, in lower case: space,
//                      down, up, left, right, return, escape, backspace, p, f1, f11, keypad enter,
//                      ...; modifiers before a '+': alt+return, ctrl+p, shift+right
//   T pad BUTTON       a gamepad button pressed for one frame, named as SDL's game controller
//                      names them: a, b, x, y, start, back, dpup, dpdown, dpleft, dpright, ...
// T is game seconds since start. '#' starts a comment. A bad line is logged with its line number
// and skipped. Window and key lines reach the game as a player's events would: pushed into SDL's
// event queue and read by the host loop (ScriptedWindowEvents), so F11 and Alt+Enter go to the
// window and the other keys through the host's key routing; pad lines press SDL's virtual
// controller (a script with pad lines plugs it in).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace desktop {

struct ScriptEvent {
    enum class Kind { Tap, Back, Background, Window, Key, Pad };
    double time = 0;
    Kind kind = Kind::Tap;
    engine::Vec2 point;        // Tap
    double duration = 0;       // Background
    std::string name;          // Window: what happens ("focus-lost", "size"); Key: the line's key
    int width = 0;             // Window "size", pixels
    int height = 0;
    int32_t code = 0;          // Key: an SDL_Keycode; Pad: an SDL_GameControllerButton
    uint16_t modifiers = 0;    // Key: SDL's KMOD_ bits held with it
    int line = 0;              // where it was written
};

// The events of `text`, sorted by time (lines with the same time keep their order). `sourceName`
// names the script in log lines.
std::vector<ScriptEvent> parseScript(const std::string& text, const std::string& sourceName);
// Whether any of `events` presses a pad button.
bool pressesPad(const std::vector<ScriptEvent>& events);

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
