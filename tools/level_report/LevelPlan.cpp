/*
 * Turns layout names into plans of play and lists the plans for a folder of layouts. planFor
 * builds one plan from a name; shippedVariants cuts each file name down to such a name and lets
 * planFor decide whether it counts. No state is kept between calls.
 */
#include "level_report/LevelPlan.h"

#include <algorithm>
#include <filesystem>

#include "Classes/level/LevelFileName.h"
#include "Classes/state/Level.h"

namespace levelreport {

namespace {
constexpr const char* kLayoutPrefix = "Level";
constexpr const char* kLayoutExtension = ".scene";
} // namespace

std::optional<VariantPlan> planFor(const std::string& name)
{
    const int level = levelfile::parseDeveloperLevelName(name.c_str());
    // Past this check the level is at least 1, so goalOf(level - 1) is never asked for a negative
    // level.
    if (level <= 0) return std::nullopt;
    VariantPlan plan;
    plan.name = name;
    plan.layout = level;
    plan.variant = name.back();
    plan.level = level;
    plan.goal = Level::goalOf(level);
    plan.step = level >= levelfile::kFirstReusedLayout ? static_cast<float>(Level::GOAL_STEP_ABOVE_TEN) : plan.goal - Level::goalOf(level - 1);
    plan.startMoney = plan.goal - plan.step;
    return plan;
}

std::vector<VariantPlan> shippedVariants(const std::string& sceneFolder)
{
    std::vector<VariantPlan> plans;
    // With an error code passed in, a folder that cannot be opened gives an empty list instead of
    // an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(sceneFolder, error)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != kLayoutExtension || stem.rfind(kLayoutPrefix, 0) != 0) continue;
        // "LevelScene" and anything else that is not a layout name is no layout, nor is "Level01a"
        // (the level scene asks for "Level%d%c").
        if (std::optional<VariantPlan> plan = planFor(stem.substr(std::char_traits<char>::length(kLayoutPrefix)))) {
            if (plan->name.front() != '0') plans.push_back(*plan);
        }
    }
    // Directory order is unspecified. Comparing numbers puts layout 10 after 9, which sorting by
    // name would not.
    std::sort(plans.begin(), plans.end(), [](const VariantPlan& a, const VariantPlan& b) {
        return a.layout != b.layout ? a.layout < b.layout : a.variant < b.variant;
    });
    return plans;
}

} // namespace levelreport
