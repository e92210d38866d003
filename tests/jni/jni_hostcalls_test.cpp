// Every host service reaches its Java method with exactly the arguments the game gave, and the
// host's answers come back to the game.
#include <functional>
#include <string>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "Classes/host/HostPlatform.h"
#include "Classes/host/ProjectUtils.h"
#include "foundation/GameServiceUtils.h"
#include "foundation/PlatformUtils.h"
#include "jni/JavaVm.h"
#include "jni/JniFixture.h"

namespace {

using jnitest::JniTest;
using jnitest::takeHostCalls;
using Calls = std::vector<std::string>;

// Mixes two-byte characters with one outside the basic plane. U+1F600 takes four bytes in UTF-8
// but is the surrogate pair D83D DE00 in a Java string, and JNI's modified UTF-8 writes that pair
// as six bytes. Text passed through the plain JNI UTF functions would therefore not survive the
// trip.
const char* const kNonAsciiLink = "https://example.com/spiele/\u00fcber-\u00fcn\u00df-\U0001F600";

// One row of the table: a label for failure messages, the game's call and the single record it
// must leave.
struct HostCallCase {
    const char* what;
    std::function<void()> call;
    const char* received;  // as the stand-in host records it
};

// Runs the rows one after another on the same host and empties the record after each, so a call
// cannot be credited to the wrong row.
TEST_F(JniTest, EachServiceReachesItsHostMethodWithItsArguments)
{
    // Answers are ignored here; only the arguments count. The score 2147483647 is the largest
    // 32-bit int, so a narrower or floating-point step on the way would show. The full-screen ad
    // goes through the platform object because ProjectUtils would hold it back for the first five
    // minutes. The unlock row starts from checkAchievement, so it also covers the choice of id:
    // level 10 gives QZ_ACH_13 at 100.
    const std::vector<HostCallCase> cases = {
        {"banner in a level", [] { ProjectUtils::locateBannerAds(1, true); }, "Main.locateBannerAds(1, true)"},
        {"banner hidden", [] { ProjectUtils::locateBannerAds(0, false); }, "Main.locateBannerAds(0, false)"},
        {"banner check", [] { ProjectUtils::hasBannerAds(); }, "Main.hasBannerAds()"},
        {"full-screen ad", [] { HostPlatform::current().showInterstitial(); }, "Main.showInterstitial()"},
        {"other game", [] { ProjectUtils::isAppInstalled(); }, "Main.isAppInstalled()"},
        {"high score", [] { ProjectUtils::submitHighScore(config::kLeaderboardId, 2147483647); },
         "Main.submitHighScore(\"QZ_LB_BEST_MONEY\", 2147483647)"},
        {"connection", [] { ProjectUtils::testInternetConnection(); }, "Main.testInternetConnection()"},
        {"rating", [] { ProjectUtils::showRateAppPrompt(); }, "Main.showRateAppPrompt()"},
        {"leave", [] { ProjectUtils::finishActivity(); }, "Main.finishActivity()"},
        {"more games", [] { ProjectUtils::getMoreGamesLink(); }, "MainUtils.getMoreGamesLink()"},
        {"full screen", [] { ProjectUtils::performFullScreen(); }, "MainUtils.performFullScreen()"},
        {"achievements", [] { ProjectUtils::showAchievements(); }, "PlayGameUtils.showAchievements()"},
        {"unlock", [] { ProjectUtils::checkAchievement(ACHIEVEMENT_LEVEL, 10, SHOP_ITEM_NONE); },
         "PlayGameUtils.unlockAchievement(\"QZ_ACH_13\", 100)"},
        {"leaderboard", [] { nembrisk::GameServiceUtils::showLeaderBoard(config::kLeaderboardId); },
         "PlayGameUtils.showLeaderBoard(\"QZ_LB_BEST_MONEY\")"},
        {"link", [] { nembrisk::PlatformUtils::openURL("https://games.nembrisk.example/rate?app=qz&x=1"); },
         "ActivityUtils.openURL(\"https://games.nembrisk.example/rate?app=qz&x=1\")"},
        {"feedback", [] { nembrisk::PlatformUtils::sendFeedback(config::kProductName); },
         "ActivityUtils.sendFeedbackByMail(\"QuarvelinZantor\")"},
        {"page", [] { nembrisk::PlatformUtils::openFacebookPage(config::kMakerFacebookPageId); },
         "ActivityUtils.openFacebookPage(\"104857600213377\")"},
        {"account", [] { nembrisk::PlatformUtils::openTwitterPage(config::kMakerTwitterAccountId); },
         "ActivityUtils.openTwitterPage(\"1357924680\")"},
    };
    for (const HostCallCase& c : cases) {
        // Adds the row's label to a failure, which would otherwise point at the same line for
        // every row.
        SCOPED_TRACE(c.what);
        c.call();
        // Comparing with a one-element list also catches a service that calls the host twice or
        // makes an extra call.
        EXPECT_EQ(takeHostCalls(), Calls{c.received});
    }
}

// Covers both ways a string is sent: openURL passes through the string call backend, while
// unlockAchievement passes its text together with a number.
TEST_F(JniTest, TextOutsideAsciiReachesTheHostIntact)
{
    nembrisk::PlatformUtils::openURL(kNonAsciiLink);
    ProjectUtils::unlockAchievement("\u00e9t\u00e9-\U0001F48E", 100);

    // Both calls are read in one take, so their order is checked as well.
    EXPECT_EQ(takeHostCalls(), (Calls{std::string("ActivityUtils.openURL(\"") + kNonAsciiLink + "\")",
                                      "PlayGameUtils.unlockAchievement(\"\u00e9t\u00e9-\U0001F48E\", 100)"}));
}

// Asks twice with opposite flags, so a constant result cannot pass. The first round matters most:
// its answers differ from all three fallbacks, whereas the false banner flag and the empty link of
// the second equal theirs.
TEST_F(JniTest, TheHostsAnswersReachTheGame)
{
    jnitest::setHostFlag("bannerShown", true);
    jnitest::setHostFlag("appInstalled", false);
    jnitest::setMoreGamesLink(kNonAsciiLink);
    EXPECT_TRUE(ProjectUtils::hasBannerAds());
    EXPECT_FALSE(ProjectUtils::isAppInstalled());
    EXPECT_EQ(ProjectUtils::getMoreGamesLink(), kNonAsciiLink);

    jnitest::setHostFlag("bannerShown", false);
    jnitest::setHostFlag("appInstalled", true);
    jnitest::setMoreGamesLink("");
    EXPECT_FALSE(ProjectUtils::hasBannerAds());
    EXPECT_TRUE(ProjectUtils::isAppInstalled());
    EXPECT_EQ(ProjectUtils::getMoreGamesLink(), "");
}

// The engine thread calls the host for as long as the game runs, without ever returning to Java:
// every local reference a call makes must be released (the VM's JNI check reports overflows).
TEST_F(JniTest, ManyCallsLeaveNoLocalReferencesBehind)
{
    // A link that is not empty makes each round convert a real string from Java, which creates a
    // local reference of its own.
    jnitest::setMoreGamesLink(kNonAsciiLink);
    for (int i = 0; i < 200; ++i) {
        ProjectUtils::submitHighScore(config::kLeaderboardId, i);
        ProjectUtils::hasBannerAds();
        ProjectUtils::getMoreGamesLink();
        nembrisk::PlatformUtils::openURL(kNonAsciiLink);
    }
    // 200 rounds of four calls give 800, so no call was dropped on the way. Leaked references show
    // up later, when TearDown finds the VM's warning.
    EXPECT_EQ(takeHostCalls().size(), 800u);
}

} // namespace
