// When actions run: the first step, the frame time, sequences and repeats walking their parts
// exactly in time. Frames are 1/60 s; "frame k" counts steps after the first step (frame 0), so an
// action reaches time T on frame ceil(T × 60).
#include <cmath>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// An interval action that writes down each progress it gets and the frame it got it in.
class ProgressProbe : public ActionInterval {
public:
    struct Sample {
        long frame;
        float progress;
    };

    static ProgressProbe* create(float duration, std::vector<Sample>* samples)
    {
        auto* probe = createAutoreleased<ProgressProbe>(duration);
        probe->samples_ = samples;
        return probe;
    }
    bool init(float duration) { return initWithDuration(duration); }
    void update(float progress) override
    {
        samples_->push_back({static_cast<long>(Director::getInstance().getTotalFrames()), progress});
    }
    ProgressProbe* clone() const override { return create(duration_, samples_); }
    ProgressProbe* reverse() const override { return clone(); }

private:
    std::vector<Sample>* samples_ = nullptr;
};

class ActionsTiming : public enginetest::StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        samples.reserve(256);
        firedFrames.reserve(64);
    }

    // Runs `action` and steps its first frame; frame numbers below count from this one.
    void runAndStepFirstFrame(Action* action)
    {
        firstFrame = frameNow() + 1;  // the frame counter moves on as the frame starts
        node->runAction(action);
        step();
    }
    long frameNow() const { return static_cast<long>(Director::getInstance().getTotalFrames()); }
    long framesSinceFirst() const { return frameNow() - firstFrame; }

    // A call-back that writes down the frame (since the first) it fired in.
    CallFunc* recordFrame()
    {
        return CallFunc::create([this] { firedFrames.push_back(framesSinceFirst()); });
    }

    long firstFrame = 0;
    std::vector<ProgressProbe::Sample> samples;
    std::vector<long> firedFrames;
};

TEST_F(ActionsTiming, IntervalActionGetsProgressZeroFirstThenFrameTime)
{
    // 0.1 s is 6 frames: progress 0 on the first step, then k/6, done at frame 6.
    runAndStepFirstFrame(ProgressProbe::create(0.1f, &samples));
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].progress, 0.0f);

    step(6);
    ASSERT_EQ(samples.size(), 7u);
    for (std::size_t k = 0; k < samples.size(); ++k) {
        EXPECT_NEAR(samples[k].progress, k / 6.0f, 1e-5f) << "frame " << k;
        EXPECT_EQ(samples[k].frame - firstFrame, static_cast<long>(k));
    }
    EXPECT_EQ(samples.back().progress, 1.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTiming, ZeroSecondFadeCompletesAtItsFirstStep)
{
    node->setOpacity(255);
    runAndStepFirstFrame(FadeTo::create(0, 40));
    EXPECT_EQ(node->getOpacity(), 40);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTiming, InstantActionRunAloneActsOnTheNextFrame)
{
    int calls = 0;
    node->runAction(CallFunc::create([&] { ++calls; }));
    node->runAction(Place::create({7, 9}));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));

    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition(), Vec2(7, 9));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTiming, SequenceStartsItsSecondPartInTheFrameItsFirstEnds)
{
    // The delay ends at 0.125 s, inside frame 8 (8/60 = 0.1333 s). The probe starts in that same
    // frame with the 0.0083 s left over: progress 0.0083 / 0.1 = 0.0833, not 0 one frame later.
    runAndStepFirstFrame(Sequence::create({DelayTime::create(0.125f), ProgressProbe::create(0.1f, &samples)}));
    step(7);
    EXPECT_TRUE(samples.empty());
    step();
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].frame - firstFrame, 8);
    EXPECT_NEAR(samples[0].progress, (8 / 60.0 - 0.125) / 0.1, 1e-4);

    // 0.225 s in total: the probe's last update, progress 1, lands on frame ceil(13.5) = 14.
    step(6);
    EXPECT_EQ(samples.back().frame - firstFrame, 14);
    EXPECT_EQ(samples.back().progress, 1.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTiming, InstantPartsRunInTheFrameTheSequenceReachesThem)
{
    // 0.05 s = 3 frames. Two call-backs in a row both fire on frame 3; the last on frame 6.
    runAndStepFirstFrame(Sequence::create({DelayTime::create(0.05f), recordFrame(), recordFrame(),
                                           DelayTime::create(0.05f), recordFrame()}));
    step(10);
    EXPECT_EQ(firedFrames, (std::vector<long>{3, 3, 6}));

    // A sequence of instants only lasts 0 s: all of it runs at its first step.
    firedFrames.clear();
    runAndStepFirstFrame(Sequence::create({recordFrame(), Show::create(), recordFrame()}));
    EXPECT_EQ(firedFrames, (std::vector<long>{0, 0}));
}

TEST_F(ActionsTiming, DelayThenRotationReachesItsAngleOnTheExactFrame)
{
    // 0.125 s, then 60° at 85.714°/s (0.7 s): the angle is reached at 0.825 s, on frame
    // ceil(0.825 × 60) = ceil(49.5) = 50. A sequence that started the rotation a frame after the
    // delay ended (frame 9, progress 0) would reach it only on frame 51.
    const float angle = 60;
    const float speed = 85.714f;
    const long expectedFrame = static_cast<long>(std::ceil((0.125 + angle / speed) * 60));
    ASSERT_EQ(expectedFrame, 50);
    runAndStepFirstFrame(Sequence::create({DelayTime::create(0.125f), RotateBy::create(angle / speed, angle),
                                           recordFrame(), DelayTime::create(1)}));
    step(static_cast<int>(expectedFrame) - 1);
    EXPECT_LT(node->getRotation(), angle - 0.5f);
    EXPECT_TRUE(firedFrames.empty());
    step();
    EXPECT_FLOAT_EQ(node->getRotation(), angle);
    EXPECT_EQ(firedFrames, (std::vector<long>{expectedFrame}));
}

TEST_F(ActionsTiming, RepeatRestartsItsActionExactlyAtEachBoundary)
{
    // Rounds of 0.125 s = 7.5 frames end at frames ceil(7.5) = 8, 15, ceil(22.5) = 23; the repeat
    // is done on the last. Restarting from progress 0 a frame late would give 8, 16, 24.
    runAndStepFirstFrame(Repeat::create(Sequence::create({DelayTime::create(0.125f), recordFrame()}), 3));
    step(40);
    EXPECT_EQ(firedFrames, (std::vector<long>{8, 15, 23}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTiming, RepeatOfMoveByMovesOnFromWhereEachRoundEnded)
{
    runAndStepFirstFrame(Repeat::create(MoveBy::create(0.1f, {10, 0}), 3));
    step(3);  // half-way through round one
    EXPECT_NEAR(node->getPositionX(), 5, 1e-3);
    step(12);  // 0.25 s: half-way through round three
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    step(3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTiming, RepeatForeverCarriesLeftoverTimeAndNeverEnds)
{
    // Same rounds as above, forever: 8, 15, 23, 30, 38 …
    runAndStepFirstFrame(RepeatForever::create(Sequence::create({DelayTime::create(0.125f), recordFrame()})));
    step(38);
    EXPECT_EQ(firedFrames, (std::vector<long>{8, 15, 23, 30, 38}));
    step(600);
    EXPECT_EQ(firedFrames.size(), 5u + 80u);  // 10 s more at 8 rounds a second
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionsTiming, SpawnFinishesTheShorterPartOnceAtItsEnd)
{
    // The probe lasts 0.05 s (3 frames) of a 0.1 s spawn: progress 0, 1/3, 2/3, 1 and no more.
    runAndStepFirstFrame(Spawn::create({ProgressProbe::create(0.05f, &samples), MoveBy::create(0.1f, {60, 0})}));
    step(6);
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_EQ(samples.back().progress, 1.0f);
    EXPECT_EQ(samples.back().frame - firstFrame, 3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTiming, StoppingASequenceStopsItsRunningPart)
{
    // The blink (2 blinks a second) hides the node in the first quarter of each half second;
    // stopping the sequence stops the blink, which shows the node again.
    runAndStepFirstFrame(Sequence::create({Blink::create(1, 2), recordFrame()}));
    step(3);
    ASSERT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
    step(60);
    EXPECT_TRUE(firedFrames.empty());
}

} // namespace
