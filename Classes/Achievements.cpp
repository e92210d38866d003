// Achievement reports: every part of the game that notices progress calls checkAchievement.
#include <cstdio>

#include "Classes/ProjectUtils.h"
#include "foundation/Trace.h"

namespace {
ProjectUtils::AchievementObserver achievementObserver;
} // namespace

void ProjectUtils::setAchievementObserver(AchievementObserver observer)
{
    achievementObserver = std::move(observer);
}

void ProjectUtils::checkAchievement(ACHIEVEMENT_TYPE type, int value, SHOP_ITEM_TYPE item)
{
    char message[96];
    std::snprintf(message, sizeof message, "kind %d value %d item %d", static_cast<int>(type), value, static_cast<int>(item));
    NEMBRISK_TRACE(message);
    if (achievementObserver) achievementObserver(type, value, item);
}
