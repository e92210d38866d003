#pragma once
// The game service of the desktop, where there is no online one: what the game reports is kept
// in the data folder (ServiceRecord.h, "game-services.json") and shown in the game's own look.
// A new achievement gets its notice over whatever runs (UnlockNotices.h); the achievements and
// best-scores buttons of the menu open their lists (AchievementsOverlay.h, LeaderboardOverlay.h).
// DesktopHostPlatform hands it the game's calls; it runs on the engine's thread like them.
#include <memory>
#include <optional>
#include <string>

#include "desktop/HostTexts.h"
#include "desktop/services/ServiceRecord.h"
#include "desktop/services/UnlockNotices.h"

namespace desktop {

class LocalGameServices {
public:
    // The record lives in `dataFolder`; empty: the engine's data folder when it is first needed.
    explicit LocalGameServices(std::string dataFolder = {});

    // Records the achievement the first time and shows its notice; a repeat does nothing.
    void unlockAchievement(const std::string& achievementId);
    // Puts the score on the leaderboard's ten best when it belongs there.
    void submitScore(const std::string& leaderboardId, int score);
    // Open the lists over the scene that holds the dialogs; false (logged) when none can be opened.
    bool showAchievements();
    bool showLeaderboard(const std::string& leaderboardId);

    ServiceRecord& record();
    // The notices, one of the host's overlays: the host draws it over the game.
    UnlockNotices& notices() { return notices_; }
    HostTexts& texts() { return texts_; }

private:
    std::string dataFolder_;
    std::optional<ServiceRecord> record_;
    HostTexts texts_;
    UnlockNotices notices_{texts_};
};

} // namespace desktop
