// The dynamite pool: a row of sticks every 10 units, its last stick handed to the throw.
#include <SDL.h>

#include "Classes/rig/DynamitePoolNode.h"
#include "Classes/state/Level.h"
#include "GameFixture.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

// Tests the row of dynamite sticks with a single picture in the frame cache and the shared Level
// holding the count. SetUp() registers the picture and puts a new pool into a running scene. add()
// appends a stick as a child of the pool; a throw first asks getLast() for the stick and then
// calls removeLast(), which detaches it and lowers the count in Level.
class DynamitePoolTest : public gametest::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The cache keeps the frame, and it the texture, until the fixture resets it.
        engine::Texture2D* texture =
            engine::Texture2D::createWithSurface(SDL_CreateRGBSurfaceWithFormat(0, 12, 30, 32, SDL_PIXELFORMAT_RGBA32), "dynamite");
        stickFrame_ = engine::SpriteFrame::create(texture);
        // The pool finds its picture by this name, so it has to be registered before the first
        // add().
        engine::SpriteFrameCache::getInstance().addSpriteFrame(stickFrame_, "dynamite.png");
        scene_ = engine::Scene::create();
        pool_ = DynamitePoolNode::create();
        pool_->setPosition(400, 290);
        scene_->addChild(pool_.get());
        runScene(scene_.get());
    }

    void TearDown() override
    {
        // Both references go before the base class resets the engine state they depend on.
        pool_ = nullptr;
        scene_ = nullptr;
        GameTest::TearDown();
    }

    // Not owned: the cache keeps it alive, so it must not be used once the frame is removed there.
    engine::SpriteFrame* stickFrame_ = nullptr;
    engine::RefPtr<engine::Scene> scene_;
    engine::RefPtr<DynamitePoolNode> pool_;
};

TEST_F(DynamitePoolTest, SticksSitInARowEveryTenUnits)
{
    for (int i = 0; i < 3; ++i) pool_->add();
    ASSERT_EQ(pool_->getStickCount(), 3u);
    ASSERT_EQ(pool_->getChildrenCount(), 3u);
    const float expected[] = {0, 10, 20};
    for (int i = 0; i < 3; ++i) {
        auto* stick = static_cast<engine::Sprite*>(pool_->getChildren()[i]);
        EXPECT_FLOAT_EQ(stick->getPositionX(), expected[i]) << i;
        EXPECT_FLOAT_EQ(stick->getScaleX(), 0.35f);
        EXPECT_FLOAT_EQ(stick->getRotation(), 20);
        EXPECT_TRUE(stick->isFrameDisplayed(stickFrame_));
    }
    EXPECT_EQ(pool_->getLast(), pool_->getChildren()[2]);
}

TEST_F(DynamitePoolTest, AThrowTakesTheLastStickAndTheOthersStayPut)
{
    Level::sharedLevel()->setDynamiteCount(3);
    for (int i = 0; i < 3; ++i) pool_->add();

    engine::Sprite* thrown = pool_->getLast();
    // The pool lets go of the stick here, so the pointer has to be fetched beforehand and given a
    // new parent within the same frame.
    pool_->removeLast();
    EXPECT_EQ(Level::sharedLevel()->getDynamiteCount(), 2);
    ASSERT_EQ(pool_->getStickCount(), 2u);
    EXPECT_EQ(thrown->getParent(), nullptr);
    // The throw flies the stick it took across the scene in the same frame.
    scene_->addChild(thrown);
    EXPECT_EQ(thrown->getParent(), scene_.get());
    EXPECT_FLOAT_EQ(pool_->getLast()->getPositionX(), 10);
    EXPECT_FLOAT_EQ(static_cast<engine::Sprite*>(pool_->getChildren()[0])->getPositionX(), 0);

    // A stick won from a bag lands at the end of the row again.
    pool_->add();
    // The position follows from the number of sticks left: two stand at 0 and 10, so the next goes
    // to 20.
    EXPECT_FLOAT_EQ(pool_->getLast()->getPositionX(), 20);
}

TEST_F(DynamitePoolTest, AnEmptyPoolHasNothingToThrow)
{
    Level::sharedLevel()->setDynamiteCount(0);
    EXPECT_EQ(pool_->getLast(), nullptr);
    // With no stick to take, the count must stay at 0 and not drop to -1.
    pool_->removeLast();
    EXPECT_EQ(Level::sharedLevel()->getDynamiteCount(), 0);
}

TEST_F(DynamitePoolTest, TheTouchAreaLiesAroundThePool)
{
    const engine::Rect area = pool_->getRect();
    // Measured from the pool's position (400, 290): 20 to the left and 30 down give (380, 260),
    // and the area reaches to (480, 320).
    EXPECT_EQ(area.origin, engine::Vec2(380, 260));
    EXPECT_EQ(area.size, engine::Size(100, 60));
}

TEST_F(DynamitePoolTest, AMissingPictureIsLoggedAndTheStickStillCounts)
{
    // Undoes the registration from SetUp(), so the lookup in add() fails while the pool itself is
    // intact.
    engine::SpriteFrameCache::getInstance().removeSpriteFrameByName("dynamite.png");
    pool_->add();
    EXPECT_TRUE(logged("no sprite frame dynamite.png"));
    EXPECT_EQ(pool_->getStickCount(), 1u);
}

} // namespace
