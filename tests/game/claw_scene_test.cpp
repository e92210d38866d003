// The whole catch on a plain scene, driven by taps: the claw swings, a tap shoots it, it grips a
// gold nugget and reels it in. The test layer plays the part of the playing loop: a touch low
// enough shoots, and each frame of the shot tests the claw's triangle against the level's objects.
#include <cmath>
#include <cstdlib>

#include "Classes/core/GameConfig.h"
#include "Classes/objects/GoldSprite.h"
#include "Classes/app/SplashScenes.h"
#include "engine/base/Value.h"
#include "engine/events/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "rig_fixture.h"

namespace {

// What the playing loop does with touches and the shot, and no more.
class PlayingLoopStandIn : public engine::Layer {
public:
    static PlayingLoopStandIn* create(MiningMachineNode* winch)
    {
        PlayingLoopStandIn* layer = engine::createAutoreleased<PlayingLoopStandIn>();
        layer->winch_ = winch;
        layer->setTouchEnabled(true);
        return layer;
    }

    void onEnter() override
    {
        engine::Layer::onEnter();
        scheduleUpdate();
        engine::NotificationCenter::getInstance().addObserver(this, "finish-pull", [this](engine::Ref*) {
            if (LevelObject* object = winch_->getClawNode()->getPulledLevelObjSpr()) broughtUp = object;
        });
    }

    void onExit() override
    {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        engine::Layer::onExit();
    }

    void touchesBegan(const engine::TouchSet& touches) override
    {
        for (engine::Touch* touch : touches) {
            if (touch->getLocation().y <= 250 && winch_->getClawNode()->getState() == ClawNode::SCAN) winch_->dig();
        }
    }

    void update(float) override
    {
        ClawNode* claw = winch_->getClawNode();
        if (claw->getState() != ClawNode::DIG || Level::sharedLevel()->getObjects()->count() == 0) return;
        auto* first = static_cast<LevelObject*>(Level::sharedLevel()->getObjects()->objectAtIndex(0));
        LevelObject* hit = first->polygonCollide(claw->getCollisionPolygon(), ClawNode::getNumberPolygonPoints());
        if (!hit) return;
        const engine::RefPtr<LevelObject> held(hit);
        hit->removeFromParentAndCleanup(false);
        winch_->pull(hit);
    }

    LevelObject* broughtUp = nullptr;

private:
    MiningMachineNode* winch_ = nullptr;
};

class ClawSceneTest : public rigtest::WinchTest {
protected:
    void SetUp() override
    {
        WinchTest::SetUp();
        std::vector<std::string> paths{dataDir()};
        paths.insert(paths.end(), config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
        engine::FileUtils::getInstance().setSearchPaths(paths);
        GameSplashScene::loadSpriteSheets();
    }

    void TearDown() override
    {
        // The nuggets share their animations for a level; the level is over.
        GoldSprite::setSparklingAnimation0(nullptr);
        GoldSprite::setSparklingAnimation1(nullptr);
        GoldSprite::setPulledSparklingAnimation0(nullptr);
        GoldSprite::setPulledSparklingAnimation1(nullptr);
        WinchTest::TearDown();
    }
};

TEST_F(ClawSceneTest, ATapShootsTheSwingingClawWhichCatchesTheNuggetBelowAndReelsItIn)
{
    srand48(3);
    stageWinch();
    GoldSprite* nugget = GoldSprite::create();
    nugget->onAssignCustomProperty(nugget, "size", 3);
    nugget->setPosition(window().width / 2, kPivotY - 180);
    scene_->addChild(nugget);
    PlayingLoopStandIn* loop = PlayingLoopStandIn::create(winch_.get());
    scene_->addChild(loop);
    step();

    // Tap while the swing passes straight down.
    ASSERT_LT(secondsUntil([&] { return std::fabs(claw_->getRotation()) < 1.5f; }), 5);
    tap({window().width / 2, 100});
    step();
    ASSERT_EQ(claw_->getState(), ClawNode::DIG) << "the tap shot the claw";
    EXPECT_EQ(pose(), "miner-dig");

    ASSERT_LT(secondsUntil([&] { return claw_->getState() != ClawNode::DIG; }), 3);
    EXPECT_EQ(claw_->getState(), ClawNode::PULL);
    EXPECT_EQ(claw_->getPulledLevelObjSpr(), nugget);
    EXPECT_EQ(nugget->getParent(), claw_.get());
    EXPECT_EQ(pose(), "miner-pull-heavy") << "weight 9 without strength";

    const double back = secondsUntilPosted("finish-pull");
    ASSERT_GT(back, 0);
    EXPECT_EQ(loop->broughtUp, nugget);
    EXPECT_EQ(countPosted("miss-dig-notification"), 0u);
    EXPECT_EQ(countPosted("finish-pull"), 1u);
    EXPECT_EQ(claw_->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(claw_->getState(), ClawNode::WAIT);

    // A tap while the claw waits does nothing: the playing loop swings it again first.
    tap({window().width / 2, 100});
    step();
    EXPECT_EQ(claw_->getState(), ClawNode::WAIT);
}

TEST_F(ClawSceneTest, ATapHighUpDoesNotShoot)
{
    stageWinch();
    scene_->addChild(PlayingLoopStandIn::create(winch_.get()));
    step();
    tap({window().width / 2, 260});
    step(2);
    EXPECT_EQ(claw_->getState(), ClawNode::SCAN);
}

} // namespace
