/*
 * Runs two benchmarks turn by turn and reduces their repeated runs to medians. Collector stands
 * between the benchmark library and the real display: it forwards each batch of runs and files the
 * figures by benchmark name, and the medians are worked out once the last round is over.
 */
#include "alternating.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace benchsupport {

namespace {

// Takes a copy because sorting reorders it. An even count averages the middle two: {4, 1, 3, 2}
// gives 2.5.
double median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Passes every run on to the display (its header once) and keeps the figures of each.
class Collector : public benchmark::BenchmarkReporter {
public:
    explicit Collector(benchmark::BenchmarkReporter& display) : display_(display) {}

    bool ReportContext(const Context& context) override
    {
        // Once a program, however many alternating runs it makes.
        static bool contextShown = false;
        // Returning true tells the library to go on with the runs; false would make it skip them.
        if (contextShown) return true;
        contextShown = true;
        return display_.ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Aggregate rows and failed runs would distort the medians, so they are only
            // displayed. A benchmark with nothing but such runs gets no entry.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            Figures& figures = figures_[run.benchmark_name()];
            figures.realTimes.push_back(run.GetAdjustedRealTime());
            for (const auto& [name, counter] : run.counters) figures.counters[name].push_back(counter.value);
        }
        display_.ReportRuns(runs);
    }

    void Finalize() override {}

    std::map<std::string, Medians> medians() const
    {
        std::map<std::string, Medians> result;
        for (const auto& [name, figures] : figures_) {
            Medians& out = result[name];
            out.realTime = median(figures.realTimes);
            for (const auto& [counter, values] : figures.counters) out.counters[counter] = median(values);
        }
        return result;
    }

private:
    struct Figures {
        std::vector<double> realTimes;
        std::map<std::string, std::vector<double>> counters;
    };
    // Not owned: the display must outlive the collector.
    benchmark::BenchmarkReporter& display_;
    std::map<std::string, Figures> figures_;
};

} // namespace

benchmark::ConsoleReporter::OutputOptions alternatingDisplayOptions()
{
    return ::isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color : benchmark::ConsoleReporter::OO_None;
}

std::map<std::string, Medians> runAlternating(benchmark::BenchmarkReporter& display, const std::string& measured,
                                              const std::string& limit, int rounds)
{
    Collector collector(display);
    for (int round = 0; round < rounds; ++round) {
        // The filter is a regular expression matched anywhere in a name, so without the anchors
        // "BM_EngineFrame/100" would also run "BM_EngineFrame/1000".
        benchmark::RunSpecifiedBenchmarks(&collector, "^" + measured + "$");
        benchmark::RunSpecifiedBenchmarks(&collector, "^" + limit + "$");
    }
    return collector.medians();
}

} // namespace benchsupport
