#pragma once
// The Android host's services: every HostPlatform operation is a static method of one of the
// host's Java classes, reached over JNI. A missing class or method, or an exception the host
// throws, gives the operation's fallback and the game goes on.
#include "Classes/host/HostPlatform.h"

class ProjectUtilsAndroid : public HostPlatform {
public:
    static constexpr const char* kMainClass = "com/nembrisk/android/Main";
    static constexpr const char* kMainUtilsClass = "com/nembrisk/android/MainUtils";
    static constexpr const char* kPlayGameUtilsClass = "com/nembrisk/android/utils/PlayGameUtils";

    // attachAdsView keeps the base's "nothing": the host attaches its banner by itself.
    void locateBannerAds(int placement, bool show) override;
    bool hasBannerAds() override;
    void showInterstitial() override;
    bool isAppInstalled() override;
    void submitHighScore(const char* leaderboardId, int score) override;
    void testInternetConnection() override;
    void showRateAppPrompt() override;
    void finishActivity() override;
    std::string getMoreGamesLink() override;
    void performFullScreen() override;
    void showAchievements() override;
    void unlockAchievement(const char* achievementId, int value) override;
};
