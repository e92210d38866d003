#pragma once
// The report's figures and its two files: docs/levels.md (the table, one row a variant) and
// docs/levels-seeds.json (every seed's run, from which the table is made and which the tests
// replay).
#include <optional>
#include <string>
#include <vector>

#include "level_report/LevelPlan.h"
#include "level_report/RunResult.h"

namespace levelreport {

struct VariantReport {
    VariantPlan plan;
    float field = 0;
    std::vector<RunResult> runs;   // by seed
};

struct VariantSummary {
    double medianMoney = 0;
    double medianCatches = 0;
    double minMoney = 0;
    double maxMoney = 0;
    int passed = 0;
    int runs = 0;
};

// The middle value (the mean of the two middle ones for an even count); 0 for none.
double median(std::vector<double> values);
VariantSummary summarise(const std::vector<RunResult>& runs);

// The table's page, whole.
std::string renderTable(const std::vector<VariantReport>& variants, int seeds);
// The per-seed file, whole.
std::string renderSeeds(const std::vector<VariantReport>& variants, int seeds);
// Reads what renderSeeds wrote; nothing (and a line on stderr) for a file that does not parse.
struct SeedsFile {
    int seeds = 0;
    std::vector<VariantReport> variants;
};
std::optional<SeedsFile> parseSeeds(const std::string& text);

} // namespace levelreport
