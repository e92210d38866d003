/*
 * Turns the bot's runs into the report's two texts and reads the second one back. renderTable
 * reduces each variant's runs to medians, extremes and a pass count through summarise, while
 * renderSeeds writes the runs themselves as JSON. parseSeeds rebuilds the same VariantReport
 * values from that JSON, so a table can be rendered again from the stored file. The keys written
 * by renderSeeds and those read by parseSeeds must therefore change together. Nothing here opens a
 * file: callers pass and receive strings.
 */
#include "level_report/LevelReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Classes/level/LevelFileName.h"

namespace levelreport {

namespace {

// Whole amounts as they are, halves (an even count's median) with their one decimal.
std::string figure(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, value == std::floor(value) ? "%.0f" : "%.1f", value);
    return text;
}

// Money is whole amounts: written as such, anything else as it is.
nlohmann::ordered_json amount(double value)
{
    // An infinite value equals its own floor, so the size limit is what keeps it, and anything too
    // large for long long, away from the cast.
    if (value == std::floor(value) && std::fabs(value) < 1e15) return static_cast<long long>(value);
    return value;
}

// The sentence that says at which money the layouts are played, its numbers from the plans (the
// game's goals): "layouts 1 to 3 at their own steps (650, 545, 815), layouts 4 and up at 2705".
std::string stepsSentence()
{
    const int firstReused = levelfile::kFirstReusedLayout;
    std::string ownSteps;
    for (int layout = 1; layout < firstReused; ++layout) {
        // The plan is dereferenced unchecked: every layout below the first reused one must have an
        // "a" name that planFor accepts.
        ownSteps += (layout > 1 ? ", " : "") + figure(planFor(std::to_string(layout) + "a")->step);
    }
    // One layout can speak for all the reused ones, because planFor gives each of them the same
    // step.
    const VariantPlan example = *planFor(std::to_string(firstReused) + "a");
    return "layouts 1 to " + std::to_string(firstReused - 1) + " at their own steps (" + ownSteps + "), layouts " +
           std::to_string(firstReused) + " and up at " + figure(example.step) + ", the step of the levels\n" +
           "above " + std::to_string(levelfile::kLastOwnLayout) +
           " that replay them. A run plays layout *n* at level *n*, starting with the level's goal less the step\n" +
           "(`--level " + example.name + " --money " + figure(example.startMoney) + "`: " + figure(example.goal) + " − " +
           figure(example.step) + ")";
}

} // namespace

// Takes its own copy, since sorting would otherwise reorder the caller's figures.
double median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // For 10, 1, 3, 2 the sorted list is 1, 2, 3, 10 and middle is 2, so the result is (2 + 3) / 2
    // = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

VariantSummary summarise(const std::vector<RunResult>& runs)
{
    VariantSummary summary;
    std::vector<double> money, catches;
    // `ended` is not looked at: a run that never reached its end still counts here with whatever
    // money it has, so callers must turn such runs away first.
    for (const RunResult& run : runs) {
        money.push_back(run.money);
        catches.push_back(run.catches);
        summary.passed += run.passed ? 1 : 0;
    }
    summary.runs = static_cast<int>(runs.size());
    summary.medianMoney = median(money);
    summary.medianCatches = median(catches);
    // min_element and max_element return the end iterator for an empty list, which must not be
    // dereferenced; with no runs the summary keeps its zeros.
    if (!money.empty()) {
        summary.minMoney = *std::min_element(money.begin(), money.end());
        summary.maxMoney = *std::max_element(money.begin(), money.end());
    }
    return summary;
}

std::string renderTable(const std::vector<VariantReport>& variants, int seeds)
{
    // `seeds` only fills in the wording of the page. The Passed column divides by the runs each
    // variant really holds.
    std::ostringstream page;
    page << "# The levels, played by the bot\n\n"
         << "Every shipped layout variant (\"Level<n><a-c>.scene\" in `resources/ccb`) played headless by the `--autoplay`\n"
         << "bot for seeds 1 to " << seeds << ", one run each with fresh settings and no power-ups, at the money the layout must\n"
         << "earn: " << stepsSentence() << ". *Field* is what the objects in the central 427 units pay (a treasure\n"
         << "bag counts 0); *money* is what the bot's catches paid before the level ended, *catches* the catches that\n"
         << "paid; *passed* counts the runs that ended with the goal reached. Regenerate with\n"
         << "`cmake --build build --target level_report && build/tools/level_report/level_report --seeds " << seeds << "`\n"
         << "(`--jobs N` plays N games at a time). Every run's figures are in `levels-seeds.json`;\n"
         << "`tests/desktop/level_report_test.cpp` replays some of them and checks this table against that file.\n\n"
         << "| Variant | Field | Step | Median money | Median catches | Min money | Max money | Passed |\n"
         << "|---|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const VariantReport& variant : variants) {
        const VariantSummary s = summarise(variant.runs);
        // The 100.0 keeps the division out of integers: 2 of 3 gives 66.67, rounded to 67. A
        // variant without runs shows 0 instead of dividing by zero.
        const int percent = s.runs ? static_cast<int>(std::lround(100.0 * s.passed / s.runs)) : 0;
        page << "| " << variant.plan.name << " | " << figure(variant.field) << " | " << figure(variant.plan.step) << " | "
             << figure(s.medianMoney) << " | " << figure(s.medianCatches) << " | " << figure(s.minMoney) << " | "
             << figure(s.maxMoney) << " | " << s.passed << "/" << s.runs << " (" << percent << " %) |\n";
    }
    return page.str();
}

std::string renderSeeds(const std::vector<VariantReport>& variants, int seeds)
{
    // One run a line, so that a change shows as the lines of the runs it changed.
    std::ostringstream text;
    // The outer frame is written by hand because dump() would put everything on one line or spread
    // each run over several; only the small objects inside go through the JSON library, which does
    // their quoting.
    text << "{\n  \"seeds\": " << seeds << ",\n  \"variants\": [";
    for (std::size_t v = 0; v < variants.size(); ++v) {
        const VariantReport& variant = variants[v];
        // ordered_json keeps the keys in the order given here, where plain json would sort them by
        // name.
        const nlohmann::ordered_json head = {{"name", variant.plan.name},        {"level", variant.plan.level},
                                             {"startMoney", amount(variant.plan.startMoney)}, {"step", amount(variant.plan.step)},
                                             {"field", amount(variant.field)}};
        std::string opening = head.dump();
        opening.pop_back();  // the closing brace: the runs follow
        // The comma goes before every entry but the first, as JSON allows none after the last.
        text << (v ? "," : "") << "\n    " << opening << ", \"runs\": [";
        for (std::size_t r = 0; r < variant.runs.size(); ++r) {
            const RunResult& run = variant.runs[r];
            // `ended` is left out of the line, so parseSeeds has to supply it.
            const nlohmann::ordered_json line = {
                {"seed", run.seed}, {"money", amount(run.money)}, {"catches", run.catches}, {"passed", run.passed}};
            text << (r ? "," : "") << "\n      " << line.dump();
        }
        // The brace here replaces the one taken off the opening.
        text << "\n    ]}";
    }
    text << "\n  ]\n}\n";
    return text.str();
}

std::optional<SeedsFile> parseSeeds(const std::string& text)
{
    // The `false` turns parse exceptions off: bad text comes back as a discarded value, which is
    // then thrown inside the try so that every failure ends in the one handler.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    try {
        if (document.is_discarded()) throw std::runtime_error("not JSON");
        SeedsFile file;
        file.seeds = document.at("seeds").get<int>();
        for (const nlohmann::json& entry : document.at("variants")) {
            VariantReport variant;
            // The file holds no layout, variant letter or goal, so these come from the name and
            // the game's present goals. Level, start money and step are then overwritten with the
            // recorded values, the ones the runs were played at.
            const std::optional<VariantPlan> plan = planFor(entry.at("name").get<std::string>());
            if (!plan) throw std::runtime_error("a variant name the game refuses");
            variant.plan = *plan;
            variant.plan.level = entry.at("level").get<int>();
            variant.plan.startMoney = entry.at("startMoney").get<float>();
            variant.plan.step = entry.at("step").get<float>();
            variant.field = entry.at("field").get<float>();
            for (const nlohmann::json& line : entry.at("runs")) {
                RunResult run;
                run.seed = line.at("seed").get<long>();
                run.money = line.at("money").get<double>();
                run.catches = line.at("catches").get<int>();
                run.passed = line.at("passed").get<bool>();
                // level_report writes the file only when all runs ended. Left false, this would
                // make a recorded run differ from an identical replayed one, since RunResult's
                // comparison covers every field.
                run.ended = true;
                variant.runs.push_back(run);
            }
            file.variants.push_back(std::move(variant));
        }
        return file;
    } catch (const std::exception& error) {
        // A missing key, a value of the wrong type or a refused name also lands here, and the
        // variants already read are dropped: the caller gets the whole file or nothing.
        std::fprintf(stderr, "level_report: the seeds file does not read: %s\n", error.what());
        return std::nullopt;
    }
}

} // namespace levelreport
