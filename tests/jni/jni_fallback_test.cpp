// A host without the four host classes (or without a method): every service falls back, nothing
// is left pending, and the game goes on.
#include <string>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "Classes/host/HostPlatform.h"
#include "Classes/host/ProjectUtils.h"
#include "engine/platform/JniHelper.h"
#include "foundation/GameServiceUtils.h"
#include "foundation/PlatformUtils.h"
#include "jni/JavaVm.h"
#include "jni/JniFixture.h"

namespace {

using jnitest::JniTest;
using jnitest::takeHostCalls;

// Each service once, with its answer where it has one.
struct Answers {
    bool hasBannerAds;
    bool isAppInstalled;
    std::string moreGamesLink;
};

// Makes exactly 17 host calls, a number the class lookup test counts in the log. Adding or
// removing a service here means changing that count too.
Answers callEveryService()
{
    ProjectUtils::locateBannerAds(1, true);
    const bool banner = ProjectUtils::hasBannerAds();
    // Goes to the platform directly, because ProjectUtils::showInterstitial holds requests back
    // for five minutes after the interval restarts, and SetUp has just restarted it.
    HostPlatform::current().showInterstitial();
    const bool installed = ProjectUtils::isAppInstalled();
    ProjectUtils::submitHighScore(config::kLeaderboardId, 100);
    ProjectUtils::testInternetConnection();
    ProjectUtils::showRateAppPrompt();
    ProjectUtils::finishActivity();
    std::string link = ProjectUtils::getMoreGamesLink();
    ProjectUtils::performFullScreen();
    ProjectUtils::showAchievements();
    ProjectUtils::unlockAchievement("QZ_ACH_01", 100);
    nembrisk::GameServiceUtils::showLeaderBoard(config::kLeaderboardId);
    nembrisk::PlatformUtils::openURL("https://games.nembrisk.example");
    nembrisk::PlatformUtils::sendFeedback(config::kProductName);
    nembrisk::PlatformUtils::openFacebookPage(config::kMakerFacebookPageId);
    nembrisk::PlatformUtils::openTwitterPage(config::kMakerTwitterAccountId);
    return {banner, installed, link};
}

TEST_F(JniTest, WithoutTheHostClassesEveryServiceFallsBack)
{
    // The host would answer the opposite of each fallback, so an answer that still came from it
    // would fail the checks below.
    jnitest::setHostFlag("bannerShown", true);
    jnitest::setHostFlag("appInstalled", false);
    jnitest::setMoreGamesLink("https://games.nembrisk.example/more");
    useHostClasses(false);

    const Answers answers = callEveryService();

    EXPECT_FALSE(answers.hasBannerAds);
    EXPECT_TRUE(answers.isAppInstalled);
    EXPECT_EQ(answers.moreGamesLink, "");
    // The record can be read while the host classes are hidden, since takeHostCalls finds its
    // class through plain FindClass and not through JniHelper's loader.
    EXPECT_TRUE(takeHostCalls().empty());
    EXPECT_FALSE(env->ExceptionCheck());
    // One exception for each of the 17 services: every call looks its class up again and logs its
    // own failure.
    EXPECT_EQ(countLogged("java.lang.ClassNotFoundException"), 17u);
}

// Calls the services in the middle of a run, then steps on for another second to show that the
// game survives the failed lookups.
TEST_F(JniTest, WithoutTheHostClassesTheGameRuns)
{
    useHostClasses(false);
    launchGame();
    runFor(5.0);
    callEveryService();
    runFor(1.0);
    EXPECT_FALSE(env->ExceptionCheck());
}

// The null loader set here stays in JniHelper until TearDown puts the host loader back.
TEST_F(JniTest, AClassTheVmCannotFindIsClearedBeforeTheFallback)
{
    // Plain FindClass, as without a host class loader: it raises NoClassDefFoundError.
    engine::JniHelper::setClassLoader(env, nullptr);
    engine::JniMethodInfo info;
    EXPECT_FALSE(engine::JniHelper::getStaticMethodInfo(info, "com/nembrisk/android/NoSuchHost", "call", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(logged("java.lang.NoClassDefFoundError: com/nembrisk/android/NoSuchHost"));

    // The same lookup finds the real host classes.
    ASSERT_TRUE(engine::JniHelper::getStaticMethodInfo(info, "com/nembrisk/android/Main", "finishActivity", "()V"));
    // A successful lookup hands the class back as a local reference that the caller must delete.
    // The failed lookup above leaves nothing to release.
    env->DeleteLocalRef(info.classID);
}

TEST_F(JniTest, AMissingMethodOrSignatureFallsBack)
{
    engine::JniMethodInfo info;
    EXPECT_FALSE(engine::JniHelper::getStaticMethodInfo(info, "com/nembrisk/android/Main", "noSuchMethod", "()V"));
    // The method name exists, but JNI matches the signature including the return type. Asking for
    // a void hasBannerAds therefore fails just like an unknown name.
    EXPECT_FALSE(engine::JniHelper::getStaticMethodInfo(info, "com/nembrisk/android/Main", "hasBannerAds", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(logged("no static method hasBannerAds()V in com/nembrisk/android/Main"));
}

} // namespace
