// The level report (tools/level_report, docs/levels.md): which layouts it plays at which step,
// how it reads a run, and that the table in docs/ is honest: it is what the per-seed file gives,
// that file covers every shipped variant at its step, and replayed runs earn what it says.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "level_report/GameRunner.h"
#include "level_report/LevelPlan.h"
#include "level_report/LevelReport.h"
#include "level_report/RunResult.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using namespace levelreport;

// Four tests feed made-up names, files, traces and numbers to the planning and run-reading
// functions, and four hold the recorded documents against the program. The latter start from
// recordedSeeds, which parses the per-seed JSON, and compare it with the layouts in the resource
// folder, the rendered table, the fields printed by the report binary and fresh runs of the game.
// A change to layouts, payouts or rendering therefore fails here until the recorded files are
// regenerated.
std::string readFile(const fs::path& path) { return enginetest::readWholeFile(path); }

const fs::path kDocs(QZ_SOURCE_DOCS_DIR);

// A file that does not parse fails the calling test through ADD_FAILURE, because the ASSERT macros
// cannot be used in a function that returns a value. The caller then goes on with an empty
// SeedsFile, so it must check sizes before it indexes.
SeedsFile recordedSeeds()
{
    const std::optional<SeedsFile> file = parseSeeds(readFile(kDocs / "levels-seeds.json"));
    if (!file) ADD_FAILURE() << "docs/levels-seeds.json does not read";
    return file.value_or(SeedsFile{});
}

// Start money is the goal less the step: 3c starts at 1195, which is 650 + 545, and with its step
// of 815 has a goal of 2010. For 4a the larger step leaves 3095 - 2705 = 390. The amounts are
// whole numbers small enough for a float to hold exactly, so they are compared without a
// tolerance.
TEST(LevelReportPlan, EachLayoutIsPlayedAtItsLevelWithTheGoalLessItsStepAsStartMoney)
{
    struct Case {
        const char* name;
        int level;
        float step, startMoney;
    };
    // Layouts 1 to 3 at their own steps; 4 and up at the step of the levels above 10.
    const Case cases[] = {{"1a", 1, 650, 0},     {"2b", 2, 545, 650},    {"3c", 3, 815, 1195},
                          {"4a", 4, 2705, 390},  {"7b", 7, 2705, 5265},  {"10c", 10, 2705, 12570}};
    for (const Case& c : cases) {
        const std::optional<VariantPlan> plan = planFor(c.name);
        ASSERT_TRUE(plan) << c.name;
        EXPECT_EQ(plan->level, c.level) << c.name;
        EXPECT_EQ(plan->step, c.step) << c.name;
        EXPECT_EQ(plan->startMoney, c.startMoney) << c.name;
        EXPECT_EQ(plan->goal - plan->startMoney, plan->step) << c.name << ": the goal is one step above the start";
    }
    // These miss the form of a number and a letter in different ways: no number, level 0, a letter
    // past c, too many digits, and nothing at all.
    for (const char* refused : {"Scene", "0a", "1d", "a", "1234a", ""})
        EXPECT_FALSE(planFor(refused)) << "'" << refused << "' is no layout the game plays";
}

TEST(LevelReportPlan, EveryLayoutFileInTheFolderIsFoundInLayoutOrderAndNothingElse)
{
    // The process id keeps test processes running at the same time out of each other's folder, and
    // the removal first clears what a broken-off run may have left under the same id.
    const fs::path folder = fs::temp_directory_path() / ("qz-level-report-plan-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* file : {"Level10b.scene", "Level2c.scene", "Level1a.scene", "Level2a.scene", "LevelScene.scene",
                             "Level1d.scene", "Level01a.scene", "Level3a.txt", "PauseDialog.scene"})
        std::ofstream(folder / file) << "{}";
    std::vector<std::string> names;
    for (const VariantPlan& plan : shippedVariants(folder.string())) names.push_back(plan.name);
    fs::remove_all(folder);
    // The order is by number and then letter: sorted as text, 10b would come before 2a. Level01a
    // is dropped for its leading zero, Level1d for its letter and Level3a.txt for its extension.
    EXPECT_EQ(names, (std::vector<std::string>{"1a", "2a", "2c", "10b"}));
}

TEST(LevelReportRun, ATraceGivesTheMoneyAndCatchesPaidBeforeTheEndAndTheVerdict)
{
    const std::string trace =
        R"({"t":1.0,"frame":60,"event":"notification","name":"flying-money-notification","object":{"float":600.0}})" "\n"
        R"({"t":2.0,"frame":120,"event":"log","line":"flying-money-notification"})" "\n"
        R"(not json)" "\n"
        R"({"t":3.0,"frame":180,"event":"notification","name":"flying-money-notification","object":{"float":50.0}})" "\n"
        R"({"t":4.0,"frame":240,"event":"notification","name":"pause-dialog-action","object":{"int":0}})" "\n"
        R"({"t":5.0,"frame":300,"event":"notification","name":"flying-money-notification","object":{"float":500.0}})" "\n";
    // Two payouts count, 600 + 50 = 650. The log line with the same name is no payout, the line
    // that is not JSON is skipped without ending the reading, and the 500 at 5 s comes after the
    // pause-dialog-action that ends the level. The seed comes from the argument, since the trace
    // does not hold it.
    const RunResult passed = summariseTrace(trace, 9);
    EXPECT_EQ(passed.seed, 9);
    EXPECT_EQ(passed.money, 650) << "what came up after the end is not the level's";
    EXPECT_EQ(passed.catches, 2);
    EXPECT_TRUE(passed.passed);
    EXPECT_TRUE(passed.ended);

    const RunResult lost = summariseTrace(
        R"({"t":4.0,"frame":240,"event":"notification","name":"pause-dialog-action","object":{"int":1}})" "\n", 1);
    EXPECT_TRUE(lost.ended);
    EXPECT_FALSE(lost.passed) << "game over is no pass";
    EXPECT_FALSE(summariseTrace("", 1).ended) << "a run without an end is told apart";
}

// The input need not be sorted: 4, 1, 3, 10 becomes 1, 3, 4, 10, whose middle pair gives (3 + 4) /
// 2 = 3.5. An empty list gives 0 rather than reading past its end.
TEST(LevelReportRun, MediansTakeTheMiddleOrTheMeanOfTheTwoMiddleValues)
{
    EXPECT_EQ(median({5, 1, 3}), 3);
    EXPECT_EQ(median({4, 1, 3, 10}), 3.5);
    EXPECT_EQ(median({}), 0);
}

TEST(LevelReportFiles, TheSeedsFileCoversEveryShippedVariantAtItsStepForEnoughSeeds)
{
    const SeedsFile file = recordedSeeds();
    EXPECT_GE(file.seeds, 20) << "the table is made over at least 20 seeds";
    const std::vector<VariantPlan> shipped = shippedVariants(std::string(QZ_RESOURCE_DIR) + "/ccb");
    // Entries are matched by position below, so the counts must agree before the loop indexes both
    // lists, and the file must keep the order shippedVariants gives.
    ASSERT_EQ(file.variants.size(), shipped.size()) << "one entry per shipped variant; regenerate the report";
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        const VariantReport& recorded = file.variants[i];
        EXPECT_EQ(recorded.plan.name, shipped[i].name);
        EXPECT_EQ(recorded.plan.level, shipped[i].level) << recorded.plan.name;
        EXPECT_EQ(recorded.plan.step, shipped[i].step) << recorded.plan.name;
        EXPECT_EQ(recorded.plan.startMoney, shipped[i].startMoney) << recorded.plan.name;
        ASSERT_EQ(recorded.runs.size(), static_cast<std::size_t>(file.seeds)) << recorded.plan.name;
        for (std::size_t s = 0; s < recorded.runs.size(); ++s)
            EXPECT_EQ(recorded.runs[s].seed, static_cast<long>(s + 1)) << recorded.plan.name << ": seeds 1 to N in order";
    }
}

// The whole text is compared, so a change to spacing or number format in renderTable also calls
// for a new docs/levels.md.
TEST(LevelReportFiles, TheTableIsExactlyWhatTheSeedsFileGives)
{
    const SeedsFile file = recordedSeeds();
    EXPECT_EQ(readFile(kDocs / "levels.md"), renderTable(file.variants, file.seeds))
        << "docs/levels.md and docs/levels-seeds.json disagree; regenerate both with level_report";
}

TEST(LevelReportFiles, TheRecordedFieldValuesAreTheLayoutsOwn)
{
    // Standard error is dropped so that nothing but the report's standard output reaches the JSON
    // parser.
    const std::string command = "'" + std::string(QZ_LEVEL_REPORT_BINARY) + "' --fields --resources '" + QZ_RESOURCE_DIR + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    // The pipe is read to its end first, as closing it early could stop the child in the middle of
    // writing. A zero status means a normal exit with code 0.
    ASSERT_EQ(::pclose(pipe), 0) << text;
    // With exceptions turned off, bad JSON gives a discarded value, which the is_object check
    // below turns into a test failure showing the text.
    const nlohmann::json fields = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(fields.is_object()) << text;
    // Binding the loop to the member keeps the whole temporary SeedsFile alive until the loop
    // ends. An accessor call in its place would not do so before C++23.
    for (const VariantReport& recorded : recordedSeeds().variants) {
        // The lookup below is on a const object, where nlohmann's operator[] requires the key to
        // exist, so a missing variant must stop the test here.
        ASSERT_TRUE(fields.contains(recorded.plan.name)) << recorded.plan.name << " was not measured";
        EXPECT_EQ(fields[recorded.plan.name].get<float>(), recorded.field) << recorded.plan.name;
    }
}

TEST(LevelReportFiles, ReplayedRunsOfTheFirstAndLastVariantEarnWhatTheTableRecords)
{
    const SeedsFile file = recordedSeeds();
    ASSERT_FALSE(file.variants.empty());
    constexpr std::size_t kSeedsReplayed = 2;
    std::vector<const VariantReport*> replayed = {&file.variants.front(), &file.variants.back()};
    // With a single variant, front and back are the same entry, and it is replayed once.
    if (replayed[0] == replayed[1]) replayed.pop_back();
    // Both lists grow in step, so position i is the same variant and seed in each: two variants
    // with two seeds make four runs. The results are matched to them by position too.
    std::vector<RunRequest> requests;
    std::vector<RunResult> expected;
    for (const VariantReport* variant : replayed) {
        ASSERT_GE(variant->runs.size(), kSeedsReplayed);
        for (std::size_t s = 0; s < kSeedsReplayed; ++s) {
            requests.push_back({variant->plan, variant->runs[s].seed});
            expected.push_back(variant->runs[s]);
        }
    }
    const std::vector<RunResult> results = GameRunner(QZ_DESKTOP_BINARY, QZ_RESOURCE_DIR, 4).play(requests);
    ASSERT_EQ(results.size(), expected.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        const std::string run = requests[i].plan.name + " seed " + std::to_string(requests[i].seed);
        EXPECT_TRUE(results[i].ended) << run << " played to the end of the level";
        EXPECT_EQ(results[i].money, expected[i].money) << run;
        EXPECT_EQ(results[i].catches, expected[i].catches) << run;
        EXPECT_EQ(results[i].passed, expected[i].passed) << run;
    }
}

} // namespace
