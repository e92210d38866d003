#pragma once
// One seed of one variant played by the bot, read from the run's trace: the money its catches
// paid before the level ended, how many catches paid, and the game's verdict at the end.
#include <string>

namespace levelreport {

struct RunResult {
    long seed = 0;
    double money = 0;     // earned in the level (the start money not counted)
    int catches = 0;      // catches that paid money
    bool passed = false;  // the level ended with the goal reached
    bool ended = false;   // the level's end was seen at all

    bool operator==(const RunResult&) const = default;
};

// Reads a trace (JSON lines, docs/trace-format.md) of a run of `seed`; lines that do not parse
// are skipped.
RunResult summariseTrace(const std::string& trace, long seed);

} // namespace levelreport
