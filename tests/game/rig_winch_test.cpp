// The winch: driving in and out, shooting, and hanging a catch on the claw.
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "rig_fixture.h"

namespace {

using rigtest::kFrameSlack;
using rigtest::ScriptedCatch;

// The timed catch is shared by the tests below: the longer the claw runs out before the pull, the
// longer its way home, so tests that check the time of return fix this delay.
class WinchTest : public rigtest::WinchTest {
protected:
    // Shoots straight down and, `secondsOut` later, hangs `object` on the claw.
    void catchAfter(ScriptedCatch* object, double secondsOut)
    {
        // Callers may pass a catch they have just created and hold nowhere else. This reference
        // keeps it alive over the frames run before the pull, after which the claw is its parent.
        const engine::RefPtr<ScriptedCatch> held(object);  // lying in the level meanwhile
        aim(0);
        winch_->dig();
        runFor(secondsOut);
        winch_->pull(object);
    }
};

TEST_F(WinchTest, AppearDrivesToTheMiddleInOneAndAHalfSeconds)
{
    MiningMachineNode* winch = stageWinch();
    winch->setVisible(false);
    // Starts hidden and 70 beyond the right edge, so both the showing and the drive have to come
    // from appear().
    winch->setPosition(window().width + 70, kPivotY);
    winch->appear();
    EXPECT_TRUE(winch->isVisible());
    EXPECT_EQ(pose(), "miner-appear");
    runFor(1.5 + kFrameSlack);
    EXPECT_EQ(winch->getPosition(), engine::Vec2(window().width / 2, kPivotY));
}

TEST_F(WinchTest, DigPosesTheMinerAndShootsTheClaw)
{
    stageWinch();
    winch_->dig();
    EXPECT_EQ(pose(), "miner-dig");
    EXPECT_EQ(claw_->getState(), ClawNode::DIG);
}

struct PullPose {
    float weight;
    float strength;
    const char* pose;
};

class WinchPullPoseTest : public WinchTest, public ::testing::WithParamInterface<PullPose> {};

TEST_P(WinchPullPoseTest, TheMinerStrainsFromSevenAboveTheStrength)
{
    const PullPose c = GetParam();
    strength(c.strength);
    stageWinch();
    catchAfter(ScriptedCatch::create({c.weight}), 0.5);
    EXPECT_EQ(pose(), c.pose);
}

// The rule is weight minus strength, heavy from 7 up: 9 - 0 = 9 and 23 - 16 = 7 are heavy, 9 - 7 =
// 2 and 6.5 - 0 are light. The pairs at 7 and 6.5 pin the edge, and a negative weight counts as
// light.
INSTANTIATE_TEST_SUITE_P(Weights, WinchPullPoseTest,
                         ::testing::Values(PullPose{9, 0, "miner-pull-heavy"}, PullPose{9, 7, "miner-pull-light"},
                                           PullPose{7, 0, "miner-pull-heavy"}, PullPose{6.5f, 0, "miner-pull-light"},
                                           PullPose{23, 16, "miner-pull-heavy"}, PullPose{-4, 0, "miner-pull-light"}));

TEST_F(WinchTest, PullHangsTheCatchOnTheGrippingClawAndReelsItIn)
{
    stageWinch();
    engine::RefPtr<ScriptedCatch> nugget = ScriptedCatch::create({9});
    catchAfter(nugget.get(), 1.0);

    EXPECT_EQ(nugget->getParent(), claw_.get());
    EXPECT_EQ(nugget->getZOrder(), 5) << "between the claw's halves";
    EXPECT_EQ(claw_->getPulledLevelObjSpr(), nugget.get());
    EXPECT_EQ(claw_->getState(), ClawNode::PULL);
    EXPECT_EQ(nugget->soundsPlayed, 1);
    EXPECT_EQ(nugget->stuckTo, claw_.get());
    EXPECT_EQ(nugget->weightQuestions, 2) << "once for the pose, once for the pull";

    runFor(0.15);
    EXPECT_FLOAT_EQ(claw_->getLeftClawSpr()->getRotation(), -20);
    EXPECT_FLOAT_EQ(claw_->getRightClawSpr()->getRotation(), 20);
    // The 0.15 s already run for the grip is added back, so 7.2 s counts from the pull. That is
    // nine times the 0.8 s a weight of 1 needs after the same second out, as the two-draw bag
    // below shows.
    EXPECT_NEAR(secondsUntilPosted("finish-pull") + 0.15, 7.2, kFrameSlack);
    EXPECT_EQ(nugget->getParent(), claw_.get()) << "the playing loop takes it off";

    winch_->resumeScan();
    runFor(0.15);
    EXPECT_FLOAT_EQ(claw_->getLeftClawSpr()->getRotation(), 0);
    EXPECT_FLOAT_EQ(claw_->getRightClawSpr()->getRotation(), 0);
}

TEST_F(WinchTest, ACatchStillLyingInTheLevelMovesOntoTheClaw)
{
    stageWinch();
    engine::RefPtr<ScriptedCatch> nugget = ScriptedCatch::create({3});
    // The scene becomes the parent first, so the pull has to take the catch off it before hanging
    // it on the claw. A node has one parent at a time.
    scene_->addChild(nugget.get());
    catchAfter(nugget.get(), 0.5);
    EXPECT_EQ(nugget->getParent(), claw_.get());
    EXPECT_EQ(scene_->getChildrenCount(), 1u) << "only the winch is left on the scene";
}

TEST_F(WinchTest, ABagWhoseSecondDrawIsLightShowsTheHeavyPoseButComesBackFast)
{
    stageWinch();
    // The first draw, 12, is past the limit of 7 and picks the heavy pose. The second, 1, sets the
    // speed, so the claw is home in 0.8 s.
    catchAfter(ScriptedCatch::create({12, 1}), 1.0);
    EXPECT_EQ(pose(), "miner-pull-heavy");
    EXPECT_NEAR(secondsUntilPosted("finish-pull"), 0.8, kFrameSlack);
}

TEST_F(WinchTest, DisappearEndsTouchesAndDrivesOffToTheRight)
{
    MiningMachineNode* winch = stageWinch();
    engine::Layer* touchLayer = engine::Layer::create();
    touchLayer->setTouchEnabled(true);
    scene_->addChild(touchLayer);
    step();
    ASSERT_TRUE(engine::Director::getInstance().getTouchDispatcher().hasDelegate(touchLayer));

    winch->disappear();
    EXPECT_FALSE(engine::Director::getInstance().getTouchDispatcher().hasDelegate(touchLayer));
    EXPECT_EQ(pose(), "miner-disappear");
    // Two checks split the drive: after 0.6 s the winch has not moved, and within 3.2 s and a
    // little slack altogether it stands 80 beyond the right edge.
    runFor(0.6);
    EXPECT_EQ(winch->getPosition(), engine::Vec2(window().width / 2, kPivotY)) << "it waits a moment";
    runFor(2.6 + kFrameSlack);
    EXPECT_EQ(winch->getPosition(), engine::Vec2(window().width + 80, kPivotY));
}

TEST_F(WinchTest, AtTheEndAClawRunningOutHidesItsCatchAndComesBackInHalfASecond)
{
    stageWinch();
    engine::RefPtr<ScriptedCatch> nugget = ScriptedCatch::create({9});
    // The catch is hung on by hand because pull() would switch the claw to PULL, and this case
    // needs one that still counts as running out when the end comes.
    claw_->addChild(nugget.get(), 5);
    claw_->setPulledLevelObjSpr(nugget.get());
    aim(0);
    claw_->dig();
    runFor(0.5);

    winch_->disappear();
    EXPECT_FALSE(nugget->isVisible());
    EXPECT_EQ(claw_->getPulledLevelObjSpr(), nullptr);
    EXPECT_EQ(claw_->getState(), ClawNode::PULL);
    // With the catch gone its weight of 9 no longer slows the claw, which returns in a fixed half
    // second.
    EXPECT_NEAR(secondsUntilPosted("finish-pull"), 0.5, kFrameSlack);
    EXPECT_EQ(claw_->getPosition(), engine::Vec2(0, 0));
}

TEST_F(WinchTest, AtTheEndAClawReelingInDropsItsCatchOffTheScreen)
{
    stageWinch();
    engine::RefPtr<ScriptedCatch> nugget = ScriptedCatch::create({9});
    catchAfter(nugget.get(), 1.0);
    runFor(0.5);
    // Read before disappear(), because afterwards the catch has another parent and its position is
    // measured from there. The new parent is the scene, whose coordinates match the world's here,
    // so the two can be compared directly.
    const engine::Vec2 world = claw_->convertToWorldSpace(nugget->getPosition());

    winch_->disappear();
    EXPECT_EQ(nugget->getParent(), scene_.get()) << "on the winch's parent";
    EXPECT_EQ(nugget->getPosition(), world) << "where it hung";
    EXPECT_TRUE(nugget->isVisible());
    EXPECT_EQ(claw_->getPulledLevelObjSpr(), nullptr);
    runFor(0.75 + kFrameSlack);
    // The fall covers one window height in 0.75 s, enough to leave the screen from wherever the
    // catch hung.
    EXPECT_NEAR(nugget->getPositionY(), world.y - window().height, 1e-3);
    EXPECT_EQ(countPosted("finish-pull"), 1u) << "the claw came home in half a second meanwhile";
    EXPECT_EQ(claw_->getPosition(), engine::Vec2(0, 0));
}

} // namespace
