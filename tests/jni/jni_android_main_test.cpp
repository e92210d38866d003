// The phone's main as SDL's activity runs it (runAndroidGame, what SDL_main calls), on SDL's dummy
// video and this test's manual clock: it opens the window, starts the game over the host's files
// folder before the first surface, runs the shared loop, follows a render reset as the surface made
// again, ends on the system's terminating with the settings saved, and takes everything down.
#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Classes/host/HostPlatform.h"
#include "cpp/AndroidMain.h"
#include "cpp/ProjectUtilsAndroid.h"
#include "engine/core/Director.h"
#include "engine/host/HostLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "foundation/HostCalls.h"
#include "jni/JavaVm.h"
#include "jni/JniFixture.h"
#include "support/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;
using jnitest::JniTest;

// Pushes one phone event before the frame it is due in and notes what the game was then.
class PhoneEvents : public engine::HostLoopClient {
public:
    struct Due {
        uint64_t frame;
        Uint32 type;
    };
    explicit PhoneEvents(std::vector<Due> due) : due_(std::move(due)) {}

    void beforeEvents() override
    {
        if (frames_ == 0) {
            applicationAtFirstFrame = engine::Application::getInstance() != nullptr;
            sceneAtFirstFrame = engine::Director::getInstance().getRunningScene() != nullptr
                                || engine::Director::getInstance().getNextScene() != nullptr;
            backKeyTrapped = SDL_GetHintBoolean(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, SDL_FALSE) == SDL_TRUE;
        }
        for (const Due& due : due_) {
            if (due.frame != frames_) continue;
            SDL_Event event{};
            event.type = due.type;
            SDL_PushEvent(&event);
        }
    }
    void afterFrame() override { ++frames_; }
    // A run that the events fail to end stops here, so that the test reports instead of hanging.
    bool shouldStop() override { return frames_ >= kMostFrames; }

    static constexpr uint64_t kMostFrames = 3600;
    bool applicationAtFirstFrame = false;
    bool sceneAtFirstFrame = false;
    bool backKeyTrapped = false;

private:
    std::vector<Due> due_;
    uint64_t frames_ = 0;
};

TEST_F(JniTest, ThePhonesMainStartsTheGameOnSdlsSurfaceRunsTheLoopAndTakesItAllDownWhenTheSystemEndsIt)
{
    enginetest::ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
    enginetest::ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");
    const fs::path phoneFiles = fs::path(dataDir()) / "phone" / "files";
    jnitest::setFilesFolder(phoneFiles.c_str());
    engine::FileUtils::getInstance().setWritablePath("");  // a phone has no --data-dir
    HostPlatform::setCurrent(nullptr);                      // the main puts the host's services in place
    nembrisk::setHostStringCallBackend({});

    // The splashes run; a render reset in the middle; the system ends the game.
    PhoneEvents events({{180, SDL_RENDER_DEVICE_RESET}, {300, SDL_APP_TERMINATING}});
    AndroidRun run;
    run.client = &events;
    run.manualClock = &clock;
    ASSERT_EQ(runAndroidGame(run), 0);

    EXPECT_TRUE(events.applicationAtFirstFrame) << "the first surface made the one application before the loop";
    EXPECT_TRUE(events.sceneAtFirstFrame) << "and it launched the game";
    EXPECT_TRUE(events.backKeyTrapped) << "the phone's back key reaches the game, not the system";
    EXPECT_TRUE(logged("android: the game starts on a ")) << "the surface's size is SDL's window's";
    EXPECT_EQ(countLogged("engine: the drawing surface was made again"), 1u) << "the render reset rebuilt the drawing side once";
    EXPECT_EQ(countPosted("engine-come-to-foreground"), 1u);
    EXPECT_TRUE(logged("host: the system ends the game; the settings are saved"));
    EXPECT_TRUE(logged("android: the game ends after 300 frames"));
    EXPECT_EQ(fs::path(engine::FileUtils::getInstance().getWritablePath()).lexically_normal(), phoneFiles.lexically_normal())
        << "the settings are kept in the host's files folder";
    EXPECT_EQ(engine::Application::getInstance(), nullptr) << "the game was taken down";
    EXPECT_EQ(dynamic_cast<ProjectUtilsAndroid*>(&HostPlatform::current()), nullptr) << "the host's services went";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "and SDL with it";
}

TEST_F(JniTest, ThePhonesMainSaysWhyWhenThereIsNoSurfaceToDrawIn)
{
    enginetest::ScopedEnvironment video("SDL_VIDEODRIVER", "no-such-driver");
    AndroidRun run;
    run.manualClock = &clock;
    EXPECT_EQ(runAndroidGame(run), 1);
    EXPECT_TRUE(logged("android: SDL's video did not start")) << "one line says why";
    EXPECT_EQ(engine::Application::getInstance(), nullptr) << "no game was started";
}

} // namespace
