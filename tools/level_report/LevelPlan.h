#pragma once
// Which layouts ship and how each is played for the report: a layout "Level<n><a-c>.scene" is
// played at level n with the money that leaves exactly the layout's step to earn. Layouts 1 to 3
// ask for their own steps (the difference of two goals, Level::goalOf); layouts 4 and up are
// replayed above level 10 at Level::GOAL_STEP_ABOVE_TEN, so they are measured at that step.
#include <optional>
#include <string>
#include <vector>

namespace levelreport {

struct VariantPlan {
    std::string name;        // "1a": the developer's level name
    int layout = 0;
    char variant = 'a';
    int level = 0;           // the level number it is played at
    float goal = 0;          // that level's goal
    float step = 0;          // what the bot must earn in it
    float startMoney = 0;    // goal - step
};

// The plan for a developer's level name such as "4b"; nothing for a name the game refuses.
std::optional<VariantPlan> planFor(const std::string& name);

// Every "Level<n><a-c>.scene" in `sceneFolder` (resources/ccb), by layout number, then variant.
std::vector<VariantPlan> shippedVariants(const std::string& sceneFolder);

} // namespace levelreport
