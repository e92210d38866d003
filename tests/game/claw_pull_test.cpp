// Reeling in: the time grows with the weight above the strength power-up, never below a miss's.
#include "claw_fixture.h"
#include "engine/audio/NullAudioPlayer.h"

namespace {

using rigtest::kFrameSlack;

struct Catch {
    float weight;
    float strength;
    double secondsOut;
    double expectedPull;
};

class ClawPullTimeTest : public rigtest::RigTest, public ::testing::WithParamInterface<Catch> {};

TEST_P(ClawPullTimeTest, TakesTheShotsTimeTimesTheLoadTimesFourFifths)
{
    const Catch c = GetParam();
    strength(c.strength);
    ClawNode* claw = stageClaw({window().width / 2, 300});
    aim(0);
    claw->dig();
    runFor(c.secondsOut);  // caught here, before the bottom
    claw->pullByWeight(engine::Float::create(c.weight));
    EXPECT_EQ(claw->getState(), ClawNode::PULL);
    EXPECT_NEAR(secondsUntilPosted("finish-pull"), c.expectedPull, kFrameSlack);
    EXPECT_EQ(claw->getPosition(), engine::Vec2(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Weights, ClawPullTimeTest,
                         ::testing::Values(Catch{9, 0, 1, 7.2},      // a big nugget, no drink
                                           Catch{9, 7, 1, 1.6},      // the strength drink
                                           Catch{9, 16, 1, 0.8},     // drink and a bag's bonus: as fast as a miss
                                           Catch{20, 16, 0.5, 1.6},  // still heavier than the strength
                                           Catch{2, 16, 1, 0.8},
                                           Catch{-5, 0, 1, 0.8},     // a bag's negative weight counts as 1
                                           Catch{1.5, 0, 1, 1.2}));

TEST_F(ClawPullTimeTest, WithStrengthSixteenEveryCatchComesBackAtTwoHundredTwentyFiveUnitsASecond)
{
    strength(16);
    ClawNode* claw = stageClaw({window().width / 2, 300});
    for (float weight : {1.0f, 9.0f, 16.0f, 17.0f}) {
        aim(0);
        claw->dig();
        runFor(1.0);
        const float distance = claw->getPosition().length();
        claw->pullByWeight(engine::Float::create(weight));
        EXPECT_NEAR(secondsUntilPosted("finish-pull"), distance / 225, 2 * kFrameSlack) << weight;
        claw->swing();
    }
}

TEST_F(ClawPullTimeTest, PullByTimeTakesTheGivenTimeFromWhereverTheClawIs)
{
    ClawNode* claw = stageClaw({window().width / 2, 300});
    aim(20);
    claw->dig();
    runFor(0.7);
    EXPECT_NEAR(claw->calculatePullDuration(), claw->getPosition().length() / 180, 1e-6);
    claw->stopAllActions();
    claw->pullByTime(0.5f);
    EXPECT_NEAR(secondsUntilPosted("finish-pull"), 0.5, kFrameSlack);
    EXPECT_EQ(claw->getPosition(), engine::Vec2(0, 0));
}

TEST_F(ClawPullTimeTest, APullByTimeBeforeAnyPullByWeightStopsNoSound)
{
    ClawNode* claw = stageClaw({window().width / 2, 300});
    aim(0);
    claw->dig();
    runFor(0.5);
    claw->stopAllActions();
    claw->pullByTime(claw->calculatePullDuration() * 0.8f);
    ASSERT_GT(secondsUntilPosted("finish-pull"), 0);
    EXPECT_EQ(recordedAudio().countCalls("stopEffect"), 0u);
    EXPECT_EQ(claw->getState(), ClawNode::WAIT);
}

TEST_F(ClawPullTimeTest, APullReplacedByTheLevelsEndStopsThePullSoundOnce)
{
    ClawNode* claw = stageClaw({window().width / 2, 300});
    aim(0);
    claw->dig();
    runFor(0.5);
    claw->pullByWeight(engine::Float::create(9));
    const unsigned pullSound = claw->getPullSound();
    runFor(0.2);
    claw->stopAllActions();
    claw->pullByTime(0.5f);
    EXPECT_NEAR(secondsUntilPosted("finish-pull"), 0.5, kFrameSlack);
    EXPECT_EQ(countPosted("finish-pull"), 1u) << "the replaced pull never finishes";
    EXPECT_EQ(recordedAudio().countCalls("stopEffect"), 1u);
    EXPECT_FALSE(recordedAudio().isEffectPlaying(pullSound));

    // The next empty pull has no sound of its own to stop.
    claw->swing();
    aim(0);
    claw->dig();
    runFor(0.2);
    claw->stopAllActions();
    claw->pullByTime(0.3f);
    ASSERT_GT(secondsUntilPosted("finish-pull"), 0);
    EXPECT_EQ(recordedAudio().countCalls("stopEffect"), 1u);
}

} // namespace
