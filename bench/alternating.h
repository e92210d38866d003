#pragma once
// Runs a measured benchmark and its limit in turns, one repetition of each per round, so that both
// meet the same state of the machine (a core that slows down, a busy neighbour): their ratio then
// holds still between runs, where back-to-back blocks of repetitions let it swing. scripts/bench
// also pins each program to one core.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace benchsupport {

struct Medians {
    double realTime = 0;                     // in the benchmark's own time unit
    std::map<std::string, double> counters;  // each counter's median over the rounds
};

// Console output for alternating runs: counters inline (a table would repeat its header at every
// turn), in colour only on a terminal.
benchmark::ConsoleReporter::OutputOptions alternatingDisplayOptions();

// `rounds` rounds of `measured` then `limit` (registered benchmark names, with their arguments
// when they have any: "BM_Frame/1000"; one repetition each), every run shown by `display`. The
// medians by that name; a name that never ran is missing.
std::map<std::string, Medians> runAlternating(benchmark::BenchmarkReporter& display, const std::string& measured,
                                              const std::string& limit, int rounds);

} // namespace benchsupport
