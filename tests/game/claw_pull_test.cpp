// Reeling in: the time grows with the weight above the strength power-up, never below a miss's.
#include "claw_fixture.h"
#include "engine/actions/CallbackActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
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

// ---- a shot timed in game time -----------------------------------------------------

// As in a level: shot and caught from inside frames (the tap and the playing loop's collision
// test), not between them. The shot lasts the frames begun meanwhile, as the clock tells.
TEST_F(ClawPullTimeTest, AShotFiredAndCaughtInsideFramesLastsTheTimeBetweenThem)
{
    ClawNode* claw = stageClaw({window().width / 2, 300});
    aim(0);
    double firedAt = -1, caughtAt = -1;
    scene_->runAction(engine::Sequence::create({
        engine::CallFunc::create([&] {
            firedAt = now();
            claw->dig();
        }),
        engine::DelayTime::create(1.0f),
        engine::CallFunc::create([&] {
            caughtAt = now();
            claw->pullByWeight(engine::Float::create(9));
        }),
    }));
    ASSERT_LT(secondsUntil([&] { return caughtAt >= 0; }), 2);
    const double expected = (caughtAt - firedAt) * 9 * 0.8;
    EXPECT_NEAR(secondsUntilPosted("finish-pull"), expected, kFrameSlack);
}

enum class HoldStill { ClawPaused, FrameLoopStopped };

struct Pause {
    const char* name;
    HoldStill how;
};

void PrintTo(const Pause& p, std::ostream* os) { *os << p.name; }

class ClawPausedShotTest : public rigtest::RigTest, public ::testing::WithParamInterface<Pause> {
protected:
    // 30 seconds of wall-clock time in which the claw does not move: paused with its parts while
    // frames go on (as under a dialog), or with no frames at all (the game in the background).
    void holdStill()
    {
        constexpr double kSeconds = 30;
        if (GetParam().how == HoldStill::ClawPaused) {
            claw_->pauseSchedulerAndActions();
            claw_->getRope()->pauseSchedulerAndActions();
            runFor(kSeconds);
            claw_->getRope()->resumeSchedulerAndActions();
            claw_->resumeSchedulerAndActions();
        } else {
            engine::Director::getInstance().stopAnimation();
            advanceClock(kSeconds);
            engine::Director::getInstance().startAnimation();
        }
    }

    // A catch of weight 9 one second of play after the shot, with or without the pause in the
    // middle: the seconds it takes to reel in.
    double reelInOfACatch(bool paused)
    {
        aim(0);
        claw_->dig();
        runFor(0.5);
        if (paused) holdStill();
        runFor(0.5);
        claw_->pullByWeight(engine::Float::create(9));
        const double back = secondsUntilPosted("finish-pull", 60);
        claw_->swing();
        return back;
    }
};

TEST_P(ClawPausedShotTest, APauseDuringTheShotDoesNotLengthenTheReelIn)
{
    stageClaw({window().width / 2, 300});
    const double unpaused = reelInOfACatch(false);
    EXPECT_NEAR(unpaused, 7.2, kFrameSlack) << "one second out, weight 9, no strength";
    const double paused = reelInOfACatch(true);
    EXPECT_NEAR(paused, unpaused, 1e-9) << "the 30 s the claw stood still count for nothing";
}

TEST_P(ClawPausedShotTest, APauseDuringAMissedShotDoesNotLengthenTheWayBack)
{
    ClawNode* claw = stageClaw({window().width / 2, 300});
    aim(0);
    claw->dig();
    runFor(0.5);
    holdStill();
    ASSERT_GT(secondsUntilPosted("miss-dig-notification"), 0);
    EXPECT_NEAR(secondsUntilPosted("finish-pull", 60), 0.8 * 300 / 180, 2 * kFrameSlack)
        << "four fifths of the shot's 300 / 180 s of play";
}

INSTANTIATE_TEST_SUITE_P(Pauses, ClawPausedShotTest,
                         ::testing::Values(Pause{"ClawPausedAsUnderADialog", HoldStill::ClawPaused},
                                           Pause{"FrameLoopStoppedAsInTheBackground", HoldStill::FrameLoopStopped}),
                         [](const ::testing::TestParamInfo<Pause>& info) { return std::string(info.param.name); });

} // namespace
