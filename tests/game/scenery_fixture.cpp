/*
 * Puts the level's landscapes on a running stage at a chosen window size, background mode and time
 * of day. SetUp runs prepare() once, and it has to run again after an engine reset, before the
 * next stage is shown. Showing a stage fixes window, mode and clock first, because the landscapes
 * settle their look from these as they enter. The stage it leaves behind is where landscape() then
 * looks up the day or night sprite.
 */
#include "scenery_fixture.h"

#include <vector>

#include "Classes/app/GameApplication.h"
#include "Classes/core/GameConfig.h"
#include "Classes/state/QVPersistence.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "foundation/SceneFileUtils.h"

namespace scenerytest {

void SceneryTest::SetUp()
{
    GameTest::SetUp();
    prepare();
}

void SceneryTest::prepare()
{
    std::vector<std::string> paths(config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
    engine::FileUtils::getInstance().setSearchPaths(paths);
    GameApplication().registerLoaders();
    // A failed assertion leaves prepare() but not its caller, so a missing sheet is reported and
    // the test goes on without it.
    for (const char* sheet : {"level-sheet.plist", "scenery-sheet.plist"})
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet)) << sheet;
}

StageLayer* SceneryTest::showLandscapes(const std::string& layoutName, int mode, int hour, int minute, int widthPixels, int heightPixels)
{
    engine::Director& director = engine::Director::getInstance();
    director.setFrameSize({static_cast<float>(widthPixels), static_cast<float>(heightPixels)});
    director.setDesignResolutionSize(config::kDesignWidth, config::kDesignHeight, engine::ResolutionPolicy::FixedHeight);
    QVPersistence::sharedInstance()->setBackgroundMode(mode);
    // The manual clock starts at 12:00 UTC; the local hour follows it when no override is set.
    clock.setHourOverride(-1);
    // The clock can run forward but not back, so an earlier time is reached on the next day. For
    // 5:59 on a fresh clock, 21540 - 43200 = -21660, and a day added gives 64740 seconds ahead.
    const double wanted = hour * 3600.0 + minute * 60.0, current = 12 * 3600.0 + now();
    double ahead = wanted - current;
    while (ahead < 0) ahead += 24 * 3600.0;
    advanceClock(ahead);

    engine::Scene* scene = engine::Scene::create();
    stage = StageLayer::create();
    stage->cover = engine::Sprite::createWithSpriteFrameName("opaque-canvas.png");
    stage->cover->setScaleX(stage->coverScaleX);
    stage->cover->setScaleY(100);
    stage->cover->setPosition(director.getWinSize().width / 2, 160);
    stage->addChild(stage->cover.get(), 1);
    scene->addChild(stage);
    runScene(scene);
    stage->layout = nembrisk::SceneFileUtils::sharedUtils()->openNode(layoutName.c_str());
    // The stage is already running with its cover at this point, so after a null result
    // landscape() finds no layout and gives null too.
    if (!stage->layout) return nullptr;
    stage->addChild(stage->layout.get(), -1);  // the landscapes enter with it, as in a level
    step();
    return stage;
}

BackgroundSprite* SceneryTest::landscape(bool night) const
{
    // A missing holder or a sprite of another class also gives null, so tests can ask for a
    // landscape that a layout leaves out.
    if (!stage || !stage->layout) return nullptr;
    engine::Node* holder = stage->layout->getChildByTag(night ? BackgroundSprite::kNightHolderTag : BackgroundSprite::kDayHolderTag);
    return holder ? dynamic_cast<BackgroundSprite*>(holder->getChildByTag(night ? BackgroundSprite::kNightBackgroundTag
                                                                                : BackgroundSprite::kDayBackgroundTag))
                  : nullptr;
}

} // namespace scenerytest
