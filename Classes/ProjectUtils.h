#pragma once
// Game-wide helpers: routing between full-screen scenes, the language buttons, the platform's ad
// hook and the achievement reports.
#include <functional>
#include <string>

#include "Classes/GameTypes.h"

namespace engine {
class Scene;
}

class ProjectUtils {
public:
    using SceneFactory = engine::Scene* (*)();
    using AchievementObserver = std::function<void(ACHIEVEMENT_TYPE, int, SHOP_ITEM_TYPE)>;

    // True once the platform has attached its banner view; it only ever turns true.
    static bool alreadyAttachAds_;

    // The scene of `type` (tagged with it), or null for 3 and any value outside the table.
    static engine::Scene* createScene(int type);
    // The one way to another full-screen scene: a 0.7 s fade at once, or, in the call in which the
    // platform has just attached its banner view, one second later.
    static void attachAdsThenReplaceScene(SCENE_TYPE type);
    // Replaces the factory of one scene type (tests); returns the one it replaced.
    static SceneFactory setSceneFactory(SCENE_TYPE type, SceneFactory factory);

    static void attachAdsView();

    // "english-btn" and so on, "wrong-language-btn-frame-name-prefix" for an unknown code.
    static const char* getLanguageBtnFrameNamePrefix(const std::string& code);

    // Reports progress to the game service's achievements.
    static void checkAchievement(ACHIEVEMENT_TYPE type, int value, SHOP_ITEM_TYPE item);
    // Sees every achievement report (the desktop trace, tests); null stops watching.
    static void setAchievementObserver(AchievementObserver observer);
};
