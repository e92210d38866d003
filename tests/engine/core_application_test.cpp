// The application object and the host's surface-created entry.
#include "engine/core/Director.h"
#include "engine/core/SurfaceEntry.h"
#include "engine/platform/Application.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Plays the host's part by calling onSurfaceCreated directly, and checks that the first surface
// builds and launches the application while a later one only reloads. The factory and the launch
// callback count in static members, so the totals can be read without holding the object. The
// fixture takes the application and its factory away after each test.
class CountingApplication : public Application {
public:
    static int created;
    static int launched;
    bool applicationDidFinishLaunching() override
    {
        ++launched;
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};
int CountingApplication::created = 0;
int CountingApplication::launched = 0;

class ApplicationTest : public enginetest::EngineTest {
protected:
    void TearDown() override
    {
        // Application and factory outlive a test unless they are removed. A leftover application
        // would turn the next test's first surface into a later one, and a leftover factory would
        // spoil the test that needs none.
        destroyApplication();
        setApplicationFactory({});
        EngineTest::TearDown();
    }
};

TEST_F(ApplicationTest, FirstSurfaceLaunchesTheApplicationLaterOnesOnlyReload)
{
    // Static counters keep their values between tests, so they start again from zero here.
    CountingApplication::created = CountingApplication::launched = 0;
    int reloads = 0;
    setSurfaceReloadHandler([&] { ++reloads; });
    setApplicationFactory([] {
        ++CountingApplication::created;
        return new CountingApplication();
    });
    onSurfaceCreated(1920, 1080);
    EXPECT_EQ(CountingApplication::created, 1);
    EXPECT_EQ(CountingApplication::launched, 1);
    EXPECT_EQ(Director::getInstance().getFrameSize(), Size(1920, 1080));
    ASSERT_NE(Application::getInstance(), nullptr);

    onSurfaceCreated(1920, 1080);
    EXPECT_EQ(CountingApplication::created, 1) << "a re-created surface makes no second application";
    EXPECT_EQ(CountingApplication::launched, 1);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(countPosted("engine-come-to-foreground"), 1u);
    // The handler refers to the local counter and must be gone before the function returns.
    setSurfaceReloadHandler({});
}

TEST_F(ApplicationTest, NoFactoryIsLoggedNotACrash)
{
    onSurfaceCreated(800, 600);
    EXPECT_EQ(Application::getInstance(), nullptr);
    EXPECT_TRUE(logged("no application factory"));
}

} // namespace
