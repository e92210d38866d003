// A host method that throws: the exception is logged and cleared, the service gives its fallback
// and the next call works.
#include "Classes/core/GameConfig.h"
#include "Classes/host/ProjectUtils.h"
#include "foundation/PlatformUtils.h"
#include "jni/JavaVm.h"
#include "jni/JniFixture.h"

namespace {

using jnitest::JniTest;
using jnitest::takeHostCalls;

TEST_F(JniTest, AThrowingHostLeavesNothingPendingAndGivesTheFallbacks)
{
    // These answers are the opposite of the fallbacks (false, true and an empty link), so a real
    // answer cannot pass for a fallback below.
    jnitest::setHostFlag("bannerShown", true);
    jnitest::setHostFlag("appInstalled", false);
    jnitest::setMoreGamesLink("https://games.nembrisk.example/more");
    jnitest::setHostFlag("throwing", true);

    EXPECT_FALSE(ProjectUtils::hasBannerAds());
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(ProjectUtils::isAppInstalled());
    EXPECT_EQ(ProjectUtils::getMoreGamesLink(), "");
    // Calls without a result have no fallback to compare. They count through the host's record and
    // the log: three with answers and three without make the six expected below.
    ProjectUtils::submitHighScore(config::kLeaderboardId, 7);
    // Reaches the host as an unlock of QZ_ACH_06 at 100, which the log check below relies on.
    ProjectUtils::checkAchievement(ACHIEVEMENT_GOLD, 20, SHOP_ITEM_NONE);
    nembrisk::PlatformUtils::openURL("https://games.nembrisk.example");
    EXPECT_FALSE(env->ExceptionCheck());

    // Every call reached the host before it threw, and each throw was logged.
    EXPECT_EQ(takeHostCalls().size(), 6u);
    EXPECT_TRUE(logged("java.lang.IllegalStateException: host failure in Main.hasBannerAds()"));
    EXPECT_TRUE(logged("java.lang.IllegalStateException: host failure in PlayGameUtils.unlockAchievement(\"QZ_ACH_06\", 100)"));
    EXPECT_EQ(countLogged("java.lang.IllegalStateException"), 6u);

    // Only the throwing flag changes. The answers set at the start come back, so the failed calls
    // left neither the host's values nor the lookups damaged.
    jnitest::setHostFlag("throwing", false);
    EXPECT_TRUE(ProjectUtils::hasBannerAds());
    EXPECT_EQ(ProjectUtils::getMoreGamesLink(), "https://games.nembrisk.example/more");
}

TEST_F(JniTest, TheGameRunsOnAfterTheHostThrew)
{
    jnitest::setHostFlag("throwing", true);
    launchGame();
    for (int i = 0; i < 10; ++i) {
        ProjectUtils::locateBannerAds(0, true);
        ProjectUtils::performFullScreen();
        step(6);
    }
    EXPECT_FALSE(env->ExceptionCheck());
    // Ten rounds of two direct calls give at least 20; the game may add calls of its own, hence no
    // exact count.
    EXPECT_GE(takeHostCalls().size(), 20u);
}

} // namespace
