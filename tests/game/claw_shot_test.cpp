// Shooting the claw: the straight line out, where it stops, the miss, the way back and its sounds.
#include <cmath>

#include "claw_fixture.h"
#include "engine/audio/NullAudioPlayer.h"

namespace {

using rigtest::kFrameSlack;

class ClawShotTest : public rigtest::RigTest {};

TEST_F(ClawShotTest, AStraightShotFromThreeHundredUpGoesToTheBottomAndComesBackInFourFifthsOfTheTime)
{
    // The stage is 300 units high under the claw's home, and positions are relative to that home,
    // so the bottom lies at y = -300.
    ClawNode* claw = stageClaw({window().width / 2, 300});
    aim(0);
    const double shotAt = now();
    claw->dig();
    EXPECT_EQ(claw->getState(), ClawNode::DIG);
    EXPECT_FLOAT_EQ(claw->getDigDuration(), 300.0f / 180);

    const double out = secondsUntilPosted("miss-dig-notification");
    ASSERT_GT(out, 0) << "a shot into nothing must end as a miss";
    EXPECT_NEAR(out, 300.0 / 180, kFrameSlack);
    EXPECT_FLOAT_EQ(claw->getPositionX(), 0) << "straight down: no sideways travel";
    // One unit of tolerance, as the end of the shot is found on a frame and need not fall exactly
    // on -300.
    EXPECT_LE(claw->getPositionY(), -299);
    EXPECT_EQ(claw->getState(), ClawNode::PULL);

    const double missAt = now();
    const double back = secondsUntilPosted("finish-pull");
    // The way back is held against the flight just measured, not the planned one, so a frame of
    // lag on the way out is allowed for: 1.67 s out gives about 1.33 s back.
    EXPECT_NEAR(back, 0.8 * (missAt - shotAt), kFrameSlack);
    EXPECT_EQ(claw->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(claw->getState(), ClawNode::WAIT);
    // Counted only after the claw is home, so a second miss posted on the way back would show here
    // too.
    EXPECT_EQ(countPosted("miss-dig-notification"), 1u);
    EXPECT_FLOAT_EQ(claw->getRope()->getScaleY(), 1) << "the rope is back to its own length";
}

TEST_F(ClawShotTest, TheRopeStretchesWithTheShot)
{
    ClawNode* claw = stageClaw({window().width / 2, 300});
    aim(0);
    claw->dig();
    // One second is less than the 1.67 s the whole shot takes, so the claw is still going down
    // when the rope is measured.
    runFor(1.0);
    // 180 units out after one second, plus at most a frame of lag.
    const float stretched = claw->getRope()->getScaleY() * rigtest::kRopeHeight - rigtest::kRopeHeight;
    EXPECT_NEAR(stretched, -claw->getPositionY(), 3.5f);
    EXPECT_NEAR(stretched, 180, 3.5f);
}

// A shot that leaves by a side. A positive rotation turns the claw clockwise, which points a
// hanging claw to the left, so positive degrees go with side -1.
struct SteepShot {
    float degrees;
    float side;  // -1: ends at the left edge, +1: at the right
};

class ClawSteepShotTest : public rigtest::RigTest, public ::testing::WithParamInterface<SteepShot> {};

TEST_P(ClawSteepShotTest, StopsAtTheSideEdgeWithHalfTheWindowAcross)
{
    const SteepShot shot = GetParam();
    const float halfWidth = window().width / 2;
    ClawNode* claw = stageClaw({halfWidth, 300});
    aim(shot.degrees);
    claw->dig();

    const float angle = shot.degrees / 180 * 3.14159265f;
    // Depth at which the line of the shot meets the side. With 284 units to each side and 70
    // degrees it is 284 / 2.75, about 103, so the path is some 302 units and takes about 1.68 s.
    const float down = halfWidth / std::fabs(std::tan(angle));
    EXPECT_NEAR(claw->getDigDuration(), std::sqrt(halfWidth * halfWidth + down * down) / 180, 1e-4);

    ASSERT_GT(secondsUntilPosted("miss-dig-notification"), 0);
    const engine::Vec2 end = claw->getPosition();
    // Multiplying by the side folds both directions into one check: -284 at the left edge times -1
    // is 284.
    EXPECT_GE(end.x * shot.side, halfWidth - 1) << "the shot reaches the side";
    EXPECT_LT(end.x * shot.side, halfWidth + 1);
    // The slope is compared rather than the height, so a small overshoot along the line does not
    // matter.
    EXPECT_NEAR(end.y / std::fabs(end.x), -down / halfWidth, 1e-3) << "along the claw's angle, not below it";
    EXPECT_GT(end.y, -300) << "well above the bottom";
}

// The flattest angles leave soonest. Even the 55 degree shot meets the side about 199 units down,
// well before the bottom at 300, and so every case here ends at a side.
INSTANTIATE_TEST_SUITE_P(BothSides, ClawSteepShotTest,
                         ::testing::Values(SteepShot{70, -1}, SteepShot{-70, 1}, SteepShot{74, -1}, SteepShot{-55, 1}));

TEST_F(ClawShotTest, AShotThatStaysInsideTheSidesEndsAtTheBottom)
{
    ClawNode* claw = stageClaw({window().width / 2, 300});
    aim(30);  // 173 across out of 284 available
    claw->dig();
    ASSERT_GT(secondsUntilPosted("miss-dig-notification"), 0);
    EXPECT_LE(claw->getPositionY(), -299);
    const float depth = -claw->getPositionY();
    // Sideways travel is worked out from the depth really reached, so that the unit of tolerance
    // above does not spoil the angle check.
    EXPECT_NEAR(claw->getPositionX(), -std::tan(30 / 180.0f * 3.14159265f) * depth, 1.0f) << "down and to the left";
}

TEST_F(ClawShotTest, DigSoundOnceAndAPullSoundThatLoopsUntilTheClawIsHome)
{
    ClawNode* claw = stageClaw({window().width / 2, 200});
    engine::NullAudioPlayer& audio = recordedAudio();
    aim(0);
    claw->dig();
    // No frame has run since the shot, so the sound must come from dig() itself.
    ASSERT_EQ(audio.countCalls("playEffect"), 1u);
    EXPECT_EQ(audio.calls().back().file, "dig.mp3");
    EXPECT_FALSE(audio.calls().back().flag);

    ASSERT_GT(secondsUntilPosted("miss-dig-notification"), 0);
    ASSERT_EQ(audio.calls().back().name, "playEffect");
    EXPECT_EQ(audio.calls().back().file, "pull.wav");
    EXPECT_TRUE(audio.calls().back().flag);
    // Kept now, because later calls to the player change what back() returns.
    const unsigned pullSound = audio.calls().back().id;
    EXPECT_EQ(claw->getPullSound(), pullSound);
    EXPECT_TRUE(audio.isEffectPlaying(pullSound));

    ASSERT_GT(secondsUntilPosted("finish-pull"), 0);
    EXPECT_FALSE(audio.isEffectPlaying(pullSound));
    EXPECT_EQ(audio.countCalls("stopEffect"), 1u);
}

TEST_F(ClawShotTest, OnlyAShootingClawLooksForTheEdges)
{
    ClawNode* claw = stageClaw({window().width / 2, 200});
    aim(0);
    // The bottom is 200 below, so this is 50 units past it; half a second of frames then gives the
    // edge test its chance to fire wrongly.
    claw->setPosition(0, -250);  // beyond the bottom, but not shooting
    runFor(0.5);
    EXPECT_EQ(countPosted("miss-dig-notification"), 0u);
    EXPECT_EQ(claw->getState(), ClawNode::SCAN);
}

TEST_F(ClawShotTest, LeavingTheStageStopsTheClawAndTheRope)
{
    ClawNode* claw = stageClaw({window().width / 2, 300});
    aim(0);
    claw->dig();
    step(10);
    // Without cleanup, the actions have to be stopped by the claw's own leaving of the stage, and
    // the rope's along with it.
    claw->removeFromParentAndCleanup(false);
    EXPECT_EQ(claw->numberOfRunningActions(), 0u);
    EXPECT_EQ(claw->getRope()->numberOfRunningActions(), 0u);
}

} // namespace
