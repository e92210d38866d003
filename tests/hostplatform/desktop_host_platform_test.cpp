// The desktop's host services: every call is logged and reaches the trace recorder; links open
// the system's URL handler only in a windowed run, and only web and mail links.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "Classes/host/HostPlatform.h"
#include "Classes/host/ProjectUtils.h"
#include "desktop/DesktopHostPlatform.h"
#include "foundation/DialogDirector.h"
#include "foundation/GameServiceUtils.h"
#include "foundation/HostCalls.h"
#include "foundation/PlatformUtils.h"
#include "foundation/StringResource.h"
#include "support/EngineFixture.h"

namespace {

using Args = std::vector<std::string>;
using Recorded = std::pair<std::string, Args>;

// Drives the real DesktopHostPlatform with two lists in place of the outside world: recorded takes
// what reaches the trace recorder, opened takes what would go to the URL handler, so no browser or
// mail program starts. A test calls install first, makes its host calls, then compares the lists.
class DesktopHostTest : public enginetest::EngineTest {
protected:
    // Both callbacks capture this, so they must not run once the fixture is gone; TearDown unhooks
    // the host before that.
    void install(bool windowed)
    {
        desktop::DesktopHostPlatform::install(
            [this](const std::string& method, const Args& args) { recorded.emplace_back(method, args); }, windowed,
            [this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override
    {
        // The call backend and the current host are global and would outlive the test, so they are
        // reset while the lists that the callbacks write to still exist.
        nembrisk::setHostStringCallBackend({});
        HostPlatform::setCurrent(nullptr);
        // The lists and the unlock notice ask for the game's dialog director and string table.
        nembrisk::DialogDirector::destroySharedDirector();
        nembrisk::StringResource::destroySharedInstance();
        EngineTest::TearDown();
    }

    std::vector<Recorded> recorded;
    std::vector<std::string> opened;
};

// The recorded argument and the opened one can differ: a social page is recorded by its bare id,
// while the handler gets the full address built from it.
struct CallCase {
    std::function<void()> call;
    Recorded expected;
    const char* opensInAWindow;  // the URL handler's argument in a windowed run, or null
};

// Shared by the headless and the windowed test, so both hold to the same rows. Arguments are
// compared as text: true arrives as "true", 4200 as "4200". The full-screen ad is asked of
// HostPlatform directly, because ProjectUtils::showInterstitial holds early requests back and the
// row would record nothing. In the mail subject a space becomes %20 and & becomes %26, since a
// bare & would start another mailto field.
std::vector<CallCase> everyCall()
{
    return {
        {[] { ProjectUtils::locateBannerAds(1, true); }, {"locateBannerAds", {"1", "true"}}, nullptr},
        {[] { ProjectUtils::hasBannerAds(); }, {"hasBannerAds", {}}, nullptr},
        {[] { HostPlatform::current().showInterstitial(); }, {"showInterstitial", {}}, nullptr},
        {[] { ProjectUtils::isAppInstalled(); }, {"isAppInstalled", {}}, nullptr},
        {[] { ProjectUtils::submitHighScore(config::kLeaderboardId, 4200); },
         {"submitHighScore", {"QZ_LB_BEST_MONEY", "4200"}}, nullptr},
        {[] { ProjectUtils::testInternetConnection(); }, {"testInternetConnection", {}}, nullptr},
        {[] { ProjectUtils::showRateAppPrompt(); }, {"showRateAppPrompt", {}}, nullptr},
        {[] { ProjectUtils::finishActivity(); }, {"finishActivity", {}}, nullptr},
        {[] { ProjectUtils::getMoreGamesLink(); }, {"getMoreGamesLink", {}}, nullptr},
        {[] { ProjectUtils::performFullScreen(); }, {"performFullScreen", {}}, nullptr},
        {[] { ProjectUtils::showAchievements(); }, {"showAchievements", {}}, nullptr},
        {[] { ProjectUtils::unlockAchievement("QZ_ACH_40", 100); }, {"unlockAchievement", {"QZ_ACH_40", "100"}}, nullptr},
        {[] { nembrisk::GameServiceUtils::showLeaderBoard(config::kLeaderboardId); },
         {"showLeaderBoard", {"QZ_LB_BEST_MONEY"}}, nullptr},
        {[] { nembrisk::PlatformUtils::openURL("https://games.nembrisk.example/rate"); },
         {"openURL", {"https://games.nembrisk.example/rate"}}, "https://games.nembrisk.example/rate"},
        {[] { nembrisk::PlatformUtils::openFacebookPage("104857600213377"); },
         {"openFacebookPage", {"104857600213377"}}, "https://www.facebook.com/104857600213377"},
        {[] { nembrisk::PlatformUtils::openTwitterPage("1357924680"); },
         {"openTwitterPage", {"1357924680"}}, "https://twitter.com/intent/user?user_id=1357924680"},
        {[] { nembrisk::PlatformUtils::sendFeedback("Quarvelin Zantor & co"); },
         {"sendFeedbackByMail", {"Quarvelin Zantor & co"}},
         "mailto:feedback@nembrisk.example?subject=Quarvelin%20Zantor%20%26%20co"},
    };
}

TEST_F(DesktopHostTest, HeadlessRunsRecordEveryCallAndNeverStartAUrlHandler)
{
    install(false);
    for (const CallCase& c : everyCall()) {
        SCOPED_TRACE(c.expected.first);
        // Emptied for each row, so the count of one below belongs to this call alone.
        recorded.clear();
        c.call();
        ASSERT_EQ(recorded.size(), 1u);
        EXPECT_EQ(recorded[0], c.expected);
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(logged("host: submitHighScore(QZ_LB_BEST_MONEY, 4200)"));
    EXPECT_TRUE(logged("host: openURL(https://games.nembrisk.example/rate)"));
}

TEST_F(DesktopHostTest, WindowedRunsOpenTheLinkAndSocialPageCalls)
{
    install(true);
    std::vector<std::string> expected;
    for (const CallCase& c : everyCall()) {
        c.call();
        // Rows with null add nothing here, so comparing the whole lists also proves that the
        // rating prompt, for one, opens no link.
        if (c.opensInAWindow) expected.push_back(c.opensInAWindow);
    }
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(recorded.size(), everyCall().size());
}

TEST_F(DesktopHostTest, OnlyWebAndMailLinksReachTheUrlHandler)
{
    install(true);
    // Refused are other schemes, an empty string, a word that looks like a command option, a
    // scheme with nothing after it, and a scheme in capitals: it is matched in lower case.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "", "ftp://games.nembrisk.example",
                            "-h", "https://", "HTTPS://games.nembrisk.example"}) {
        nembrisk::PlatformUtils::openURL(url);
    }
    nembrisk::PlatformUtils::openURL("http://games.nembrisk.example");
    EXPECT_EQ(opened, std::vector<std::string>{"http://games.nembrisk.example"});
    EXPECT_TRUE(logged("host: file:///etc/passwd is not a web or mail link; not opened"));
}

TEST_F(DesktopHostTest, AnswersAsAPlatformWithoutAdsWhoseOtherGameIsThere)
{
    install(false);
    EXPECT_FALSE(ProjectUtils::hasBannerAds());
    EXPECT_TRUE(ProjectUtils::isAppInstalled());
    EXPECT_EQ(ProjectUtils::getMoreGamesLink(), config::kMoreGamesLink);
}

TEST_F(DesktopHostTest, TheFirstFullScreenAdWaitsFiveMinutesFromInstall)
{
    install(false);
    const auto adRequests = [this] {
        std::size_t count = 0;
        for (const Recorded& call : recorded) count += call.first == "showInterstitial" ? 1 : 0;
        return count;
    };
    ProjectUtils::showInterstitial();
    // The limit itself still counts as waiting: at 300 seconds the ad is refused, at 301 it is
    // asked for. The refusal at 300 does not start the wait again, or the request one second later
    // would fail too.
    advanceClock(300);
    ProjectUtils::showInterstitial();
    EXPECT_EQ(adRequests(), 0u);
    advanceClock(1);
    ProjectUtils::showInterstitial();
    EXPECT_EQ(adRequests(), 1u);
}

} // namespace
