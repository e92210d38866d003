/*
 * Turns script text into a time-ordered list of events and hands them out as the clock reaches
 * them. loadScript reads the file up to a size cap and passes it to parseScript, which strips
 * comments, parses line by line and sorts. Window and key lines go on to readWindowEvent and
 * readKeyEvent. ScriptCursor then walks the sorted list once, from front to back.
 */
#include "desktop/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include <SDL.h>

#include "desktop/ScriptedWindowEvents.h"
#include "engine/base/Log.h"

namespace desktop {

namespace {

// Reads one whole word as a finite number; a word out of double's range makes stod throw and
// counts as a failure too.
bool readNumber(std::istringstream& in, double& out)
{
    std::string word;
    if (!(in >> word)) return false;
    std::size_t used = 0;
    try {
        out = std::stod(word, &used);
    } catch (const std::exception&) {
        return false;
    }
    // stod stops at the first character it cannot use: for "12abc" used is 2 and the word has 5
    // characters, so it is refused. It also accepts "nan" and "inf"; a NaN time would break the
    // ordering the sort relies on.
    return used == word.size() && std::isfinite(out);
}

bool atEnd(std::istringstream& in)
{
    std::string rest;
    return !(in >> rest);
}

// Reads one line into `event`; the problem, when there is one.
std::string parseLine(const std::string& line, ScriptEvent& event)
{
    std::istringstream in(line);
    if (!readNumber(in, event.time)) return "the line must start with a time in seconds";
    if (event.time < 0) return "the time is negative";
    std::string verb;
    if (!(in >> verb)) return "a time without an event";
    if (verb == "tap") {
        double x = 0, y = 0;
        if (!readNumber(in, x) || !readNumber(in, y)) return "tap needs X and Y in design units";
        event.kind = ScriptEvent::Kind::Tap;
        event.point = {static_cast<float>(x), static_cast<float>(y)};
    } else if (verb == "back") {
        event.kind = ScriptEvent::Kind::Back;
    } else if (verb == "background") {
        if (!readNumber(in, event.duration) || event.duration <= 0) return "background needs a positive number of seconds";
        event.kind = ScriptEvent::Kind::Background;
    } else if (verb == "window") {
        if (std::string problem = readWindowEvent(in, event); !problem.empty()) return problem;
    } else if (verb == "key") {
        if (std::string problem = readKeyEvent(in, event); !problem.empty()) return problem;
    } else if (verb == "pad") {
        std::string name;
        if (!(in >> name)) return "pad needs a button name (a, b, start, dpup, ...)";
        event.code = SDL_GameControllerGetButtonFromString(name.c_str());
        if (event.code == SDL_CONTROLLER_BUTTON_INVALID) return "unknown pad button '" + name + "'";
        event.kind = ScriptEvent::Kind::Pad;
    } else {
        return "unknown event '" + verb + "'";
    }
    if (!atEnd(in)) return "unexpected text after the event";
    return {};
}

} // namespace

std::vector<ScriptEvent> parseScript(const std::string& text, const std::string& sourceName)
{
    std::vector<ScriptEvent> events;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const std::size_t comment = line.find('#');
        // Cut before parsing, so a comment may follow an event on its line without counting as
        // unexpected text.
        if (comment != std::string::npos) line.erase(comment);
        // With '\r' among the blanks, an empty line of a file with CRLF endings is skipped and not
        // reported.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        ScriptEvent event;
        event.line = number;
        const std::string problem = parseLine(line, event);
        if (!problem.empty()) {
            engine::log("script %s:%d: %s, line skipped: %s", sourceName.c_str(), number, problem.c_str(), line.c_str());
            continue;
        }
        events.push_back(event);
    }
    // The sort must be stable: a tap and a back key both written for 2.5 keep the order of their
    // lines.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return events;
}

bool pressesPad(const std::vector<ScriptEvent>& events)
{
    return std::any_of(events.begin(), events.end(), [](const ScriptEvent& event) { return event.kind == ScriptEvent::Kind::Pad; });
}

std::vector<ScriptEvent> loadScript(const std::string& path, bool* refused)
{
    auto refuse = [&](const std::string& why) {
        engine::log("script %s: %s", path.c_str(), why.c_str());
        if (refused) *refused = true;
        return std::vector<ScriptEvent>{};
    };
    // Cleared so that an old error is not reported below; opening a stream need not set errno,
    // hence the fallback text.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse(std::string("cannot be read (") + (errno ? std::strerror(errno) : "no such file") + ")");
    // Read through a bounded buffer: a device or a growing file still stops at the cap.
    std::string text;
    char buffer[16384];
    // The last, partly filled read fails but still has a count above zero, so its bytes are kept;
    // the next one counts zero and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // The cap is 64 buffers of 16384 bytes: a file of exactly 1048576 bytes passes, one byte
        // more is refused.
        if (text.size() > kMaxScriptBytes) return refuse("is larger than " + std::to_string(kMaxScriptBytes) + " bytes");
    }
    if (in.bad()) return refuse("cannot be read to its end");
    return parseScript(text, path);
}

// Gives one event a call, so the caller repeats until null. With events at 1.0, 1.0 and 2.5 and
// time 1.2, two calls return events and the third null. The pointer leads into the cursor's own
// list and lives as long as that does.
const ScriptEvent* ScriptCursor::nextDue(double time)
{
    if (next_ >= events_.size() || events_[next_].time > time) return nullptr;
    return &events_[next_++];
}

} // namespace desktop
