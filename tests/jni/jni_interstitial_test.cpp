// Full-screen ads as the shop's entry asks for them: at most one request in five minutes, none in
// the first five minutes after load, and a host without the method still starts a new interval.
#include <string>
#include <vector>

#include "Classes/host/ProjectUtils.h"
#include "jni/JavaVm.h"
#include "jni/JniFixture.h"

namespace {

using jnitest::JniTest;

std::size_t requestsAfterShopEntry()
{
    ProjectUtils::showInterstitial();
    std::size_t requests = 0;
    for (const std::string& call : jnitest::takeHostCalls()) requests += call == "Main.showInterstitial()" ? 1 : 0;
    return requests;
}

TEST_F(JniTest, NoFullScreenAdInTheFirstFiveMinutes)
{
    EXPECT_EQ(requestsAfterShopEntry(), 0u);
    advanceClock(150);
    EXPECT_EQ(requestsAfterShopEntry(), 0u);
    advanceClock(150);  // exactly five minutes: not yet
    EXPECT_EQ(requestsAfterShopEntry(), 0u);
    advanceClock(0.001);
    EXPECT_EQ(requestsAfterShopEntry(), 1u);
}

TEST_F(JniTest, TwoShopVisitsWithinFiveMinutesRequestOneAd)
{
    advanceClock(400);
    EXPECT_EQ(requestsAfterShopEntry(), 1u);
    advanceClock(120);
    EXPECT_EQ(requestsAfterShopEntry(), 0u);
    advanceClock(181);  // five minutes and a second after the request
    EXPECT_EQ(requestsAfterShopEntry(), 1u);
}

TEST_F(JniTest, AHostWithoutTheMethodStillStartsANewInterval)
{
    advanceClock(301);
    useHostClasses(false);
    EXPECT_EQ(requestsAfterShopEntry(), 0u);

    useHostClasses(true);
    advanceClock(200);
    EXPECT_EQ(requestsAfterShopEntry(), 0u);
    advanceClock(101);
    EXPECT_EQ(requestsAfterShopEntry(), 1u);
}

} // namespace
