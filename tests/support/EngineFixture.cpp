#include "support/EngineFixture.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
// Module resets: one include and one call per module that keeps process-wide state.
// [reset-includes]
#include "engine/text/TextModule.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/assets/AssetCaches.h"
#include "engine/storage/SettingsStore.h"
#include "engine/events/NotificationCenter.h"
#include "engine/audio/AudioPlayer.h"

namespace enginetest {

using namespace engine;

void resetEngineState()
{
    Director::getInstance().reset();
    // [reset-calls]
    text::uninstall();
    SkeletonDataCache::getInstance().removeAll();
    NodeLoaderLibrary::resetSharedLibrary();
    removeAllAssetCaches();
    SettingsStore::getInstance().reset();
    NotificationCenter::getInstance().reset();
    AudioPlayer::setShared(nullptr);
    // Drained last, so that objects the resets above left to the pool are released before a leak
    // count is taken.
    AutoreleasePool::current().drain();
}

void EngineTest::SetUp()
{
    Clock::setCurrent(&clock);
    setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    resetEngineState();
    // Installed after the reset, so notifications posted while old state is torn down do not enter
    // this test's record.
    NotificationCenter::getInstance().setPostListener([this](std::string_view name, Ref* object) {
        posted_.push_back({std::string(name), object});
    });

    Director& director = Director::getInstance();
    director.setLayoutAspectRange(0, 0);
    director.setFrameSize({1136, 640});
    director.setDesignResolutionSize(480, 320, ResolutionPolicy::FixedHeight);
    director.setContentScaleFactor(4.0f);
    director.setAnimationInterval(1.0 / 60);
    director.setRenderer(&renderer);

    FileUtils& files = FileUtils::getInstance();
    files.setResourceRoot(QZ_RESOURCE_DIR);
    files.setSearchPaths({});

    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised tests have slashes in their names, which would otherwise split the directory
    // name into nested paths.
    std::replace(name.begin(), name.end(), '/', '_');
    // The process id keeps test programs running at the same time out of each other's files.
    dataDir_ = (std::filesystem::temp_directory_path() / ("qz-test-" + std::to_string(::getpid()) + "-" + name)).string();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    files.setWritablePath(dataDir_);

    // Counted at the end of the setup, so objects the setup itself leaves alive are not blamed on
    // the test.
    liveObjectsAtStart_ = Ref::liveObjectCount();
}

void EngineTest::TearDown()
{
    resetEngineState();
    posted_.clear();  // after the reset: scenes leaving the stage may still post
    if (checkLeaks) {
        EXPECT_EQ(Ref::liveObjectCount(), liveObjectsAtStart_) << "engine objects leaked by this test";
    }
    // The sink captures this fixture and the clock is its member, so both are detached before the
    // fixture is destroyed.
    setLogSink({});
    Clock::setCurrent(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

void EngineTest::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // Time moves before the loop runs, so each frame already sees its new time.
        clock.advance(1.0 / 60);
        Director::getInstance().mainLoop(kFrame);
    }
}

// Rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20.
void EngineTest::runFor(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }

// Both phases are queued with no frame between them; a test that needs frames during the press
// calls touchDown and touchUp itself.
void EngineTest::tap(Vec2 point)
{
    touchDown(point);
    touchUp(point);
}

void EngineTest::touchDown(Vec2 point, int id)
{
    Director::getInstance().getTouchDispatcher().queueTouch(TouchPhase::Began, id, point);
}

void EngineTest::touchMove(Vec2 point, int id)
{
    Director::getInstance().getTouchDispatcher().queueTouch(TouchPhase::Moved, id, point);
}

void EngineTest::touchUp(Vec2 point, int id)
{
    Director::getInstance().getTouchDispatcher().queueTouch(TouchPhase::Ended, id, point);
}

void EngineTest::pressBack() { Director::getInstance().getKeypadDispatcher().queueBack(); }

Scene* EngineTest::runScene(Scene* scene)
{
    Director::getInstance().runWithScene(scene);
    step();
    return scene;
}

bool EngineTest::logged(const std::string& text) const { return countLogged(text) > 0; }

std::size_t EngineTest::countLogged(const std::string& text) const
{
    return static_cast<std::size_t>(std::count_if(logLines_.begin(), logLines_.end(),
                                                  [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

} // namespace enginetest

namespace enginetest {

// The base setup must come first, since it resets the director that is about to run the scene. The
// scene and node are made after the base has counted live objects, so they must be gone again once
// the teardown has reset the engine.
void StageTest::SetUp()
{
    EngineTest::SetUp();
    scene = runScene(Scene::create());
    node = Node::create();
    scene->addChild(node);
}

std::size_t EngineTest::countPosted(const std::string& name) const
{
    return static_cast<std::size_t>(
        std::count_if(posted_.begin(), posted_.end(), [&](const Posted& p) { return p.name == name; }));
}

// Searches from the newest notification back. Null means either that none of this name was posted
// or that it carried no object; countPosted tells the two apart.
engine::Ref* EngineTest::lastPostedObject(const std::string& name) const
{
    for (auto it = posted_.rbegin(); it != posted_.rend(); ++it) {
        if (it->name == name) return it->object.get();
    }
    return nullptr;
}

namespace {
Texture2D* blankTexture(int pixels)
{
    return Texture2D::createWithSurface(SDL_CreateRGBSurfaceWithFormat(0, pixels, pixels, 32, SDL_PIXELFORMAT_RGBA32), "stand-in frames");
}
} // namespace

void addStandInFrame(const std::string& name, int pixels)
{
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create(blankTexture(pixels)), name);
}

// All the frames share one blank texture. `format` must take a single int, numbered from 0:
// "walk%d.png" with a count of 3 registers walk0.png to walk2.png. Names longer than 127
// characters are cut off.
void addStandInFrames(const char* format, int count, int pixels)
{
    Texture2D* texture = blankTexture(pixels);
    char name[128];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, format, i);
        SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create(texture), name);
    }
}

} // namespace enginetest
