#include "desktop/services/AchievementCatalogue.h"

#include <array>

#include "Classes/core/GameConfig.h"

namespace desktop {

namespace {

// A group of slots that share a picture, one step each.
struct Group {
    int firstSlot;
    int steps;
    const char* picture;
    const char* corner;
};

constexpr std::array<Group, 17> kGroups = {{
    {1, 5, "banner-icon-money.png", nullptr},        // money in one game
    {6, 3, "gold-0-0.png", nullptr},                 // gold nuggets pulled up
    {9, 3, "diamond-0.png", nullptr},                // diamonds pulled up
    {12, 4, "banner-icon-level.png", nullptr},       // levels completed
    {16, 3, "stone-0.png", "dynamite.png"},          // stones blown up on the claw
    {19, 3, "dynamite.png", nullptr},                // the shop's items bought
    {22, 3, "strength-drink.png", nullptr},
    {25, 3, "lucky-clover.png", nullptr},
    {28, 3, "rock-collectors-book.png", nullptr},
    {31, 3, "diamond-polish.png", nullptr},
    {34, 3, "stone-0.png", "rock-collectors-book.png"},  // stones with the book
    {37, 3, "diamond-0.png", "diamond-polish.png"},       // diamonds with the polish
    // Five valuable catches in a row: a nugget and a diamond, and five stars for the five.
    {40, 1, "gold-0-0.png", "diamond-0.png"},
    {41, 1, "pass-goal-sign.png", nullptr},                  // a level cleared
    {42, 1, "treasure-bag.png", "banner-icon-money.png"},   // the bag's $800
    {43, 1, "treasure-bag.png", "strength-drink.png"},
    {44, 1, "treasure-bag.png", "dynamite.png"},
}};

constexpr int kFiveInARowSlot = 40;

std::array<AchievementLook, config::kAchievementSlotCount + 1> makeLooks()
{
    std::array<AchievementLook, config::kAchievementSlotCount + 1> looks{};
    looks[0] = {"banner-icon-money.png", nullptr, 1, 1};
    for (const Group& group : kGroups) {
        for (int step = 1; step <= group.steps; ++step) {
            looks[static_cast<std::size_t>(group.firstSlot + step - 1)] = {group.picture, group.corner, step, group.steps};
        }
    }
    looks[kFiveInARowSlot].step = looks[kFiveInARowSlot].steps = 5;
    return looks;
}

const std::array<AchievementLook, config::kAchievementSlotCount + 1> kLooks = makeLooks();

} // namespace

int achievementSlot(const std::string& achievementId)
{
    for (std::size_t i = 0; i < config::kAchievementIds.size(); ++i) {
        if (achievementId == config::kAchievementIds[i]) return static_cast<int>(i) + 1;
    }
    return 0;
}

const AchievementLook& achievementLook(int slot)
{
    if (slot < 1 || slot > config::kAchievementSlotCount) return kLooks[0];
    return kLooks[static_cast<std::size_t>(slot)];
}

} // namespace desktop
