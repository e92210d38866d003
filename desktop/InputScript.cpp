#include "desktop/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "desktop/ScriptedWindowEvents.h"
#include "engine/base/Log.h"

namespace desktop {

namespace {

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
        if (comment != std::string::npos) line.erase(comment);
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
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return events;
}

std::vector<ScriptEvent> loadScript(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        engine::log("script %s: cannot be read, running without it", path.c_str());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseScript(text.str(), path);
}

const ScriptEvent* ScriptCursor::nextDue(double time)
{
    if (next_ >= events_.size() || events_[next_].time > time) return nullptr;
    return &events_[next_++];
}

} // namespace desktop
