// The host's services as the game calls them. Each forwards to the installed HostPlatform; the
// full-screen ad's rate limit is the game's own and holds on every platform.
#include <cstdint>

#include "Classes/core/GameConfig.h"
#include "Classes/host/HostPlatform.h"
#include "Classes/host/ProjectUtils.h"
#include "foundation/Utils.h"

namespace {
// Read when the library is loaded, so that the first full-screen ad waits the whole interval.
int64_t lastInterstitialRequestMs = nembrisk::Utils::getMilisecondTime();
} // namespace

void ProjectUtils::attachAdsView()
{
    HostPlatform::current().attachAdsView();
}

void ProjectUtils::locateBannerAds(int placement, bool show)
{
    HostPlatform::current().locateBannerAds(placement, show);
}

bool ProjectUtils::hasBannerAds()
{
    return HostPlatform::current().hasBannerAds();
}

void ProjectUtils::showInterstitial()
{
    const int64_t now = nembrisk::Utils::getMilisecondTime();
    if (now <= lastInterstitialRequestMs + config::kInterstitialIntervalMs) return;
    HostPlatform::current().showInterstitial();
    // A host without full-screen ads still starts a new interval.
    lastInterstitialRequestMs = nembrisk::Utils::getMilisecondTime();
}

void ProjectUtils::restartInterstitialInterval()
{
    lastInterstitialRequestMs = nembrisk::Utils::getMilisecondTime();
}

bool ProjectUtils::isAppInstalled()
{
    return HostPlatform::current().isAppInstalled();
}

void ProjectUtils::submitHighScore(const char* leaderboardId, int score)
{
    HostPlatform::current().submitHighScore(leaderboardId, score);
}

void ProjectUtils::testInternetConnection()
{
    HostPlatform::current().testInternetConnection();
}

void ProjectUtils::showRateAppPrompt()
{
    HostPlatform::current().showRateAppPrompt();
}

void ProjectUtils::finishActivity()
{
    HostPlatform::current().finishActivity();
}

std::string ProjectUtils::getMoreGamesLink()
{
    return HostPlatform::current().getMoreGamesLink();
}

void ProjectUtils::performFullScreen()
{
    HostPlatform::current().performFullScreen();
}

void ProjectUtils::showAchievements()
{
    HostPlatform::current().showAchievements();
}

void ProjectUtils::unlockAchievement(const char* achievementId, int value)
{
    HostPlatform::current().unlockAchievement(achievementId, value);
}
