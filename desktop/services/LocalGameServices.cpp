/*
 * Passes the game's reports to the record and builds the lists from it. An unlock goes to the
 * record first, and only a new one goes on to the log and the notice. The lists get what the
 * record holds when they are opened, so an achievement won later appears at the next opening.
 */
#include "desktop/services/LocalGameServices.h"

#include "Classes/core/GameConfig.h"
#include "desktop/services/AchievementCatalogue.h"
#include "desktop/services/AchievementsOverlay.h"
#include "desktop/services/LeaderboardOverlay.h"
#include "desktop/services/ServiceTexts.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"

namespace desktop {

LocalGameServices::LocalGameServices(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

ServiceRecord& LocalGameServices::record()
{
    // The engine is asked for its folder here and not in the constructor, so this object can be
    // made before that folder is known.
    if (!record_) record_.emplace(dataFolder_.empty() ? engine::FileUtils::getInstance().getWritablePath() : dataFolder_);
    return *record_;
}

void LocalGameServices::unlockAchievement(const std::string& achievementId)
{
    // False for a repeat, which ends here without a log line or a notice.
    if (!record().unlock(achievementId, engine::Clock::current().nowSeconds())) return;
    const int slot = achievementSlot(achievementId);
    if (slot == 0) {
        // Kept, as a game service would keep it, but nothing of ours can show it.
        engine::log("game services: won %s, which is none of the game's achievements", achievementId.c_str());
        return;
    }
    engine::log("game services: won \"%s\" (%s)", achievementName(texts_, slot).c_str(), achievementId.c_str());
    notices_.show(slot);
}

void LocalGameServices::submitScore(const std::string& leaderboardId, int score)
{
    // The place counts from 1, and 0 means the score did not make the list.
    if (const int place = record().submitScore(leaderboardId, score, engine::Clock::current().nowSeconds())) {
        engine::log("game services: $%d is number %d of %s", score, place, leaderboardId.c_str());
    }
}

bool LocalGameServices::showAchievements()
{
    AchievementsOverlay::Wins wins{};
    for (int slot = 1; slot <= config::kAchievementSlotCount; ++slot) {
        wins[static_cast<std::size_t>(slot - 1)] = record().unlockedAt(config::kAchievementIds[static_cast<std::size_t>(slot - 1)]);
    }
    AchievementsOverlay* overlay = AchievementsOverlay::create(wins, texts_);
    // Two ways to fail: no dialog was made, or no scene holds the dialogs.
    return overlay && overlay->open();
}

bool LocalGameServices::showLeaderboard(const std::string& leaderboardId)
{
    LeaderboardOverlay* overlay = LeaderboardOverlay::create(record().bestScores(leaderboardId), texts_);
    return overlay && overlay->open();
}

} // namespace desktop
