// level_report [--seeds N] [--jobs N] [--docs DIR] [--game PATH] [--resources DIR] [--fields] [--only 4a,4b]
//
// Plays every shipped layout variant with the --autoplay bot for seeds 1 to N (20 by default) at
// the money the layout must earn, --jobs games at a time (4 by default), and writes DIR/levels.md
// (the table; DIR is the source tree's docs/ by default) and DIR/levels-seeds.json (every run).
// --fields only prints each variant's field value as JSON. Exits 1 when a run did not play to its
// end (nothing is written then), 2 on a bad command line. --only plays just the variants named and
// prints their table without writing anything: the quick loop while a layout is being designed.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "level_report/FieldValue.h"
#include "level_report/GameRunner.h"
#include "level_report/LevelPlan.h"
#include "level_report/LevelReport.h"

namespace {

constexpr int kDefaultSeeds = 20;
constexpr int kDefaultJobs = 4;

struct Options {
    int seeds = kDefaultSeeds;
    int jobs = kDefaultJobs;
    std::string docs = QZ_SOURCE_DOCS_DIR;
    std::string game = QZ_DESKTOP_BINARY;
    std::string resources = QZ_RESOURCE_DIR;
    bool fieldsOnly = false;
    std::set<std::string> only;
};

std::set<std::string> parseNames(const std::string& list)
{
    std::set<std::string> names;
    std::stringstream stream(list);
    for (std::string name; std::getline(stream, name, ',');)
        if (!name.empty()) names.insert(name);
    return names;
}

bool parseCount(const char* text, int& out)
{
    const std::string value(text);
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), out);
    return error == std::errc() && end == value.data() + value.size() && out > 0;
}

bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--fields") {
            options.fieldsOnly = true;
        } else if (arg == "--seeds" && hasValue) {
            if (!parseCount(argv[++i], options.seeds)) return false;
        } else if (arg == "--jobs" && hasValue) {
            if (!parseCount(argv[++i], options.jobs)) return false;
        } else if (arg == "--only" && hasValue) {
            options.only = parseNames(argv[++i]);
            if (options.only.empty()) return false;
        } else if (arg == "--docs" && hasValue) {
            options.docs = argv[++i];
        } else if (arg == "--game" && hasValue) {
            options.game = argv[++i];
        } else if (arg == "--resources" && hasValue) {
            options.resources = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

bool writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out) std::fprintf(stderr, "level_report: cannot write %s\n", path.string().c_str());
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace levelreport;
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: level_report [--seeds N] [--jobs N] [--docs DIR] [--game PATH] [--resources DIR] [--fields] [--only 4a,4b]\n");
        return 2;
    }

    std::vector<VariantPlan> plans = shippedVariants(options.resources + "/ccb");
    if (!options.only.empty())
        std::erase_if(plans, [&](const VariantPlan& plan) { return !options.only.contains(plan.name); });
    if (plans.empty()) {
        std::fprintf(stderr, "level_report: no layouts in %s/ccb\n", options.resources.c_str());
        return 1;
    }
    std::vector<std::string> names;
    for (const VariantPlan& plan : plans) names.push_back(plan.name);
    const std::map<std::string, float> fields = measureFieldValues(options.resources, names);
    if (options.fieldsOnly) {
        std::printf("%s\n", nlohmann::json(fields).dump().c_str());
        return 0;
    }

    std::vector<RunRequest> requests;
    for (const VariantPlan& plan : plans)
        for (long seed = 1; seed <= options.seeds; ++seed) requests.push_back({plan, seed});
    std::fprintf(stderr, "level_report: %zu variants x %d seeds, %d at a time\n", plans.size(), options.seeds, options.jobs);
    const std::vector<RunResult> results = GameRunner(options.game, options.resources, options.jobs).play(requests);

    std::vector<VariantReport> variants;
    bool allEnded = true;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (variants.empty() || variants.back().plan.name != requests[i].plan.name) {
            const auto field = fields.find(requests[i].plan.name);
            variants.push_back({requests[i].plan, field == fields.end() ? 0 : field->second, {}});
        }
        variants.back().runs.push_back(results[i]);
        allEnded = allEnded && results[i].ended;
    }
    if (!allEnded) {
        std::fprintf(stderr, "level_report: some runs did not play to their end; nothing written\n");
        return 1;
    }

    if (!options.only.empty()) {
        std::fputs(renderTable(variants, options.seeds).c_str(), stdout);
        return 0;
    }
    const std::filesystem::path docs(options.docs);
    if (!writeFile(docs / "levels.md", renderTable(variants, options.seeds)) ||
        !writeFile(docs / "levels-seeds.json", renderSeeds(variants, options.seeds)))
        return 1;
    std::fputs(renderTable(variants, options.seeds).c_str(), stdout);
    return 0;
}
