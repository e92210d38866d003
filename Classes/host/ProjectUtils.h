#pragma once
// Game-wide helpers: routing between full-screen scenes, the language buttons, the host's services
// (ProjectUtilsHost.cpp) and the achievement reports (Achievements.cpp).
#include <functional>
#include <string>

#include "Classes/core/GameTypes.h"

namespace engine {
class ActionInterval;
class Node;
class Scene;
}

class ProjectUtils {
public:
    using SceneFactory = engine::Scene* (*)();
    using AchievementObserver = std::function<void(ACHIEVEMENT_TYPE, int, SHOP_ITEM_TYPE)>;
    using PulledObjectProvider = std::function<engine::Node*()>;

    // True once the platform has attached its banner view; it only ever turns true.
    static bool alreadyAttachAds_;

    // The scene of `type` (tagged with it), or null for 3 and any value outside the table.
    static engine::Scene* createScene(int type);
    // The one way to another full-screen scene by type: a 0.7 s fade at once, or, in the call in which the
    // platform has just attached its banner view, one second later. False (logged) when no change
    // follows: the scene cannot be made, or another change was asked for in this frame.
    static bool attachAdsThenReplaceScene(SCENE_TYPE type);
    // Replaces the factory of one scene type (tests); returns the one it replaced.
    static SceneFactory setSceneFactory(SCENE_TYPE type, SceneFactory factory);
    // The changes the developer's tools make at once, without a transition and without a scene type
    // (the menu's level box, the options dialog's developer screen, the desktop's --level): `build`
    // makes the scene only when a change may follow (maySceneChange, its line naming `what`), and
    // the director replaces the running scene with it. False when the change may not follow or
    // `build` gives no scene (it logs why). Every other change goes through attachAdsThenReplaceScene.
    static bool replaceSceneAtOnce(const char* what, const std::function<engine::Scene*()>& build);
    // Whether a new full-screen scene may be built now. False, with one log line naming `what`,
    // while another scene already waits for this frame's change: the first request wins, and
    // building a second scene (which registers itself with the shared services) is not begun.
    static bool maySceneChange(const char* what);

    // The host's services (HostPlatform::current() answers each).
    static void attachAdsView();
    static void locateBannerAds(int placement, bool show);
    static bool hasBannerAds();
    // Asks for a full-screen ad, at most once in five minutes and never in the first five minutes
    // after the library was loaded.
    static void showInterstitial();
    // Starts the five minutes before the next full-screen ad from now, as loading the library does
    // (hosts that replace the clock after load, tests).
    static void restartInterstitialInterval();
    static bool isAppInstalled();
    static void submitHighScore(const char* leaderboardId, int score);
    static void testInternetConnection();
    static void showRateAppPrompt();
    static void finishActivity();
    static std::string getMoreGamesLink();
    static void performFullScreen();
    static void showAchievements();
    static void unlockAchievement(const char* achievementId, int value);

    // The picture of each object kind in the end-of-level statistics; "wrong-frame-name" for a
    // value that is no kind.
    static const char* getLevelObjectFrameName(LEVEL_OBJECT kind);

    // "english-btn" and so on, "wrong-language-btn-frame-name-prefix" for an unknown code.
    static const char* getLanguageBtnFrameNamePrefix(const std::string& code);

    // The standard dialog slides, read from the window size at the call: in, an elastic ease-out
    // of a 1 s move to the centre; out, an elastic ease-in of a 1 s move off the right edge.
    static engine::ActionInterval* getDialogInTransition();
    static engine::ActionInterval* getDialogOutTransition();

    // Reports progress to the game service: unlocks the achievement that the kind, the value and
    // (for shop items) the item name, if any; every call that names one asks again.
    static void checkAchievement(ACHIEVEMENT_TYPE type, int value, SHOP_ITEM_TYPE item);
    // Sees every achievement report (the desktop trace, tests); null stops watching.
    static void setAchievementObserver(AchievementObserver observer);
    // The object the level's claw is pulling up, or null; the booster achievements look at its
    // kind. The level scene installs it while it runs; null (the default) means no claw.
    static void setPulledObjectProvider(PulledObjectProvider provider);
};
