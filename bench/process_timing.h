#pragma once
// Whole processes timed from the outside: start-up, dynamic linking and exit included, as a user or
// a tool that starts the game (level_report, the soak) pays them. A child inherits the bench's
// pinning to one core.
#include <string>
#include <vector>

namespace benchsupport {

struct ProcessTime {
    double wallSeconds = 0;  // from the spawn to the end of the wait
    double cpuSeconds = 0;   // user and system time of the child
    bool ok = false;         // it started and exited with status 0
};

// Runs `argv` (argv[0] the program's path) with its output thrown away.
ProcessTime timeProcess(const std::vector<std::string>& argv);

// The median of `values` (0 for none).
double medianOf(std::vector<double> values);

} // namespace benchsupport
