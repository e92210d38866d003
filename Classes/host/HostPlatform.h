#pragma once
// What the game asks of the platform it runs on (the Android host, the desktop host). The base
// answers as a platform without those services would: nothing is attached, no banner is shown,
// every request is dropped, the other game counts as installed and there is no more-games link.
#include <memory>
#include <string>

class HostPlatform {
public:
    virtual ~HostPlatform() = default;

    // Attaches a banner view before a scene change. A platform that attaches one sets
    // ProjectUtils::alreadyAttachAds_ once the view is there.
    virtual void attachAdsView() {}
    // Places the banner (a placement code of the host's: 1 in a level, 0 elsewhere) and shows or
    // hides it.
    virtual void locateBannerAds(int placement, bool show) { (void)placement, (void)show; }
    // True while a banner is on screen.
    virtual bool hasBannerAds() { return false; }
    // Asks for a full-screen ad now; ProjectUtils decides when to ask.
    virtual void showInterstitial() {}
    // Whether the maker's other game is installed; callers do not rely on the answer.
    virtual bool isAppInstalled() { return true; }
    virtual void submitHighScore(const char* leaderboardId, int score) { (void)leaderboardId, (void)score; }
    // Lets the host tell the player when there is no connection.
    virtual void testInternetConnection() {}
    virtual void showRateAppPrompt() {}
    // Leaves the app.
    virtual void finishActivity() {}
    // The address of the maker's other games, as UTF-8.
    virtual std::string getMoreGamesLink() { return {}; }
    // Puts the host back into immersive full-screen mode.
    virtual void performFullScreen() {}
    virtual void showAchievements() {}
    virtual void unlockAchievement(const char* achievementId, int value) { (void)achievementId, (void)value; }

    // The platform the game talks to; a plain HostPlatform until a host installs its own.
    static HostPlatform& current();
    // Installs `platform`; null restores the plain one.
    static void setCurrent(std::unique_ptr<HostPlatform> platform);
};
