// The native methods of the host's Main, called from Java as the host calls them.
#include <memory>

#include "Classes/host/HostPlatform.h"
#include "cpp/ProjectUtilsAndroid.h"
#include "engine/platform/Application.h"
#include "foundation/HostCalls.h"
#include "foundation/PlatformUtils.h"
#include "jni/JavaVm.h"
#include "jni/JniFixture.h"

namespace {

using jnitest::JniTest;
using Calls = std::vector<std::string>;

TEST_F(JniTest, ABannerArrivingPostsTheNotificationWithoutAnObjectAtTheNextFrame)
{
    // The entry is called on the test's own thread, so the zero count below comes from the
    // queueing and not from a race between threads.
    jnitest::callJavaStatic("com/nembrisk/android/Main", "bannerArrived");
    EXPECT_EQ(countPosted("has-banner-ads-notification"), 0u) << "handed to the engine's thread, not posted by the host's";
    step();

    EXPECT_EQ(countPosted("has-banner-ads-notification"), 1u);
    EXPECT_EQ(lastPostedObject("has-banner-ads-notification"), nullptr);
    EXPECT_TRUE(logged("Func = Java_com_nembrisk_android_Main_onReceivedBannerAds"));
}

TEST_F(JniTest, TheFirstSurfaceInstallsTheHostServicesAndStartsTheGame)
{
    // SetUp has already installed both services, so they are removed here; otherwise the checks
    // below would pass even if the surface call installed nothing.
    HostPlatform::setCurrent(nullptr);
    nembrisk::setHostStringCallBackend({});

    jnitest::callJavaStatic("com/nembrisk/android/Main", "surfaceCreated", 1136, 640);

    ASSERT_NE(engine::Application::getInstance(), nullptr);
    EXPECT_NE(dynamic_cast<ProjectUtilsAndroid*>(&HostPlatform::current()), nullptr);
    // This goes through the string call backend cleared above, so the recorded call shows that it
    // was installed again along with the platform.
    nembrisk::PlatformUtils::openURL("https://games.nembrisk.example");
    EXPECT_EQ(jnitest::takeHostCalls(), Calls{"ActivityUtils.openURL(\"https://games.nembrisk.example\")"});
}

TEST_F(JniTest, ALaterSurfaceOnlyReachesTheEngine)
{
    jnitest::callJavaStatic("com/nembrisk/android/Main", "surfaceCreated", 1136, 640);
    engine::Application* application = engine::Application::getInstance();
    // A plain HostPlatform takes the place of the one the first surface installed, so a second
    // installation would show as a different address.
    HostPlatform::setCurrent(std::make_unique<HostPlatform>());
    HostPlatform* kept = &HostPlatform::current();
    // Drops whatever the first surface posted, so the single foreground notification counted below
    // belongs to the second.
    clearPosted();

    jnitest::callJavaStatic("com/nembrisk/android/Main", "surfaceCreated", 1136, 640);

    EXPECT_EQ(engine::Application::getInstance(), application);
    EXPECT_EQ(&HostPlatform::current(), kept);
    EXPECT_EQ(countPosted("engine-come-to-foreground"), 1u);
}

} // namespace
