// Achievement reports: every part of the game that notices progress calls checkAchievement, which
// maps the report to one of the game service's slots and asks the host to unlock it.
#include <array>
#include <cstdio>

#include "Classes/core/GameConfig.h"
#include "engine/scene/Node.h"
#include "Classes/host/ProjectUtils.h"
#include "foundation/Trace.h"

namespace {

ProjectUtils::AchievementObserver achievementObserver;
ProjectUtils::PulledObjectProvider pulledObjectProvider;

// The game service counts progress, not us: an unlock is always asked for in full.
constexpr int kUnlockPercent = 100;

constexpr int kAnyDetail = -1;
constexpr int kNoDetail = -2;

// Consecutive slots for one kind: the n-th listed value names firstSlot + n.
struct SlotGroup {
    ACHIEVEMENT_TYPE kind;
    int detail;                  // the shop item (kind 5), the pulled object's kind (kind 8), or any
    int firstSlot;
    std::array<int, 5> values;   // in slot order; a 0 ends a shorter list
};

constexpr std::array<SlotGroup, 14> kSlotGroups = {{
    {ACHIEVEMENT_MONEY, kAnyDetail, 1, {5000, 25000, 100000, 500000, 2500000}},
    {ACHIEVEMENT_GOLD, kAnyDetail, 6, {20, 250, 1000}},
    {ACHIEVEMENT_DIAMOND, kAnyDetail, 9, {10, 150, 500}},
    {ACHIEVEMENT_LEVEL, kAnyDetail, 12, {1, 10, 50, 200}},
    {ACHIEVEMENT_STONE_DESTROYED, kAnyDetail, 16, {1, 30, 100}},
    {ACHIEVEMENT_SHOP_ITEM, SHOP_ITEM_DYNAMITE, 19, {1, 30, 100}},
    {ACHIEVEMENT_SHOP_ITEM, SHOP_ITEM_STRENGTH_DRINK, 22, {1, 30, 100}},
    {ACHIEVEMENT_SHOP_ITEM, SHOP_ITEM_LUCKY_CLOVER, 25, {1, 30, 100}},
    {ACHIEVEMENT_SHOP_ITEM, SHOP_ITEM_ROCK_COLLECTORS_BOOK, 28, {1, 30, 100}},
    {ACHIEVEMENT_SHOP_ITEM, SHOP_ITEM_DIAMOND_POLISH, 31, {1, 30, 100}},
    // Stones pulled up with the rock collector's book, diamonds with the polish.
    {ACHIEVEMENT_BOOSTER, LEVEL_OBJECT_STONE, 34, {1, 30, 100}},
    {ACHIEVEMENT_BOOSTER, LEVEL_OBJECT_DIAMOND, 37, {1, 30, 100}},
    {ACHIEVEMENT_FIVE_VALUABLE_THINGS, kAnyDetail, 40, {1}},
    // Level cleared; treasure bag gave 800, the strength drink, dynamite.
    {ACHIEVEMENT_SPECIAL, kAnyDetail, 41, {1, 2, 3, 4}},
}};

// What tells slots of the same kind and value apart.
int detailOf(ACHIEVEMENT_TYPE type, SHOP_ITEM_TYPE item)
{
    if (type == ACHIEVEMENT_SHOP_ITEM) return item;
    if (type == ACHIEVEMENT_BOOSTER) {
        engine::Node* pulled = pulledObjectProvider ? pulledObjectProvider() : nullptr;
        return pulled ? pulled->getTag() : kNoDetail;
    }
    return kAnyDetail;
}

int slotInGroup(const SlotGroup& group, ACHIEVEMENT_TYPE type, int value, int detail)
{
    if (group.kind != type || (group.detail != kAnyDetail && group.detail != detail)) return 0;
    for (std::size_t i = 0; i < group.values.size() && group.values[i] != 0; ++i) {
        if (group.values[i] == value) return group.firstSlot + static_cast<int>(i);
    }
    return 0;
}

// The slot (1-44) that the report names, or 0.
int slotFor(ACHIEVEMENT_TYPE type, int value, SHOP_ITEM_TYPE item)
{
    const int detail = detailOf(type, item);
    for (const SlotGroup& group : kSlotGroups) {
        if (int slot = slotInGroup(group, type, value, detail)) return slot;
    }
    return 0;
}

} // namespace

void ProjectUtils::setAchievementObserver(AchievementObserver observer)
{
    achievementObserver = std::move(observer);
}

void ProjectUtils::setPulledObjectProvider(PulledObjectProvider provider)
{
    pulledObjectProvider = std::move(provider);
}

void ProjectUtils::checkAchievement(ACHIEVEMENT_TYPE type, int value, SHOP_ITEM_TYPE item)
{
    char message[96];
    std::snprintf(message, sizeof message, "kind %d value %d item %d", static_cast<int>(type), value, static_cast<int>(item));
    NEMBRISK_TRACE(message);
    if (achievementObserver) achievementObserver(type, value, item);

    const int slot = slotFor(type, value, item);
    if (slot == 0) return;
    unlockAchievement(config::kAchievementIds[static_cast<std::size_t>(slot - 1)], kUnlockPercent);
}
