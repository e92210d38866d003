// The level's 60-second clock: what it shows second by second, the last-ten-seconds warning, the
// end of play and its kind, and the time that must not count (dialogs, the background).
#include "Classes/level/LSPlayerPlayingAction.h"
#include "Classes/level/LevelScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "engine/audio/NullAudioPlayer.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Application.h"
#include "engine/scene/Label.h"
#include "foundation/DialogDirector.h"
#include "level_fixture.h"

#include <algorithm>

namespace leveltest {
namespace {

// Posted when play ends, with the kind of ending as its integer object.
constexpr const char* kEndOfPlay = "pause-dialog-action";

class LevelClockTest : public LevelTest {
protected:
    // Only the layout is prepared here. Each test that needs the clock running calls
    // startTheClock() itself, since one of them does so twice and another works on bare numbers.
    void SetUp() override
    {
        LevelTest::SetUp();
        writeLayout("1a", object("StoneSprite", 100, 60, R"("frame": "stone-0.png")"));
    }

    // Runs frames until the wall clock reads `seconds` after the second T the level clock started at.
    void runUntilClock(double seconds)
    {
        // startLevelMoment__ is an absolute second while now() counts from kEpoch, so the epoch is
        // taken off. Started at kEpoch + 7, a request for 1.05 runs to 8.05 and stops at the first
        // frame that reaches it.
        const double target = static_cast<double>(startLevelMoment__ - kEpoch) + seconds;
        while (now() < target) step();
    }

    // The level starts at T, a whole wall-clock second: the intro is made to end on one.
    void startTheClock()
    {
        startLevel("1a");
        // The long stretch is run in one go and the last half second frame by frame, so the helper
        // stops on the very frame that clears the intro flag.
        runFor(kIntroSeconds - 0.5);
        while (bitwise__ & PLAY_INTRO_RUNNING) step();
        // A failed assertion in a helper leaves only the helper; the test that called it goes on.
        ASSERT_GT(startLevelMoment__, kEpoch);
        ASSERT_LT(startLevelMoment__, kEpoch + 100) << "the intro has started the clock";
    }

    static constexpr int64_t kEpoch = engine::ManualClock::kDefaultEpoch;
};

TEST_F(LevelClockTest, TheClockShowsSixtyThenCountsDownAndTheLevelEndsInItsSixtyFirstSecond)
{
    startTheClock();
    // One more frame, so that play has had a chance to write the time before it is read.
    step();
    EXPECT_EQ(timeShown(), "60") << "at the start";
    // The label shows 60 less the whole seconds passed. Each pair of looks lies 0.05 s before and
    // after a change, and 0 stays up from 60 s until 61 s.
    runUntilClock(0.95);
    EXPECT_EQ(timeShown(), "60") << "just before the first second has passed";
    runUntilClock(1.05);
    EXPECT_EQ(timeShown(), "59");
    runUntilClock(50.05);
    EXPECT_EQ(timeShown(), "10");
    runUntilClock(60.05);
    EXPECT_EQ(timeShown(), "0");
    runUntilClock(60.95);
    EXPECT_EQ(countPosted(kEndOfPlay), 0u) << "still the last second";
    runUntilClock(61.05);
    EXPECT_EQ(countPosted(kEndOfPlay), 1u) << "the level ends once 61 s have passed";
    runFor(2);
    EXPECT_EQ(countPosted(kEndOfPlay), 1u) << "and only once";
}

TEST_F(LevelClockTest, TheWarningStartsOnceWithTenSecondsLeftAndStopsWithThePlay)
{
    startTheClock();
    runUntilClock(49.9);
    EXPECT_FALSE(bitwise__ & PLAY_LAST_TEN_SECONDS);
    runUntilClock(50.05);
    EXPECT_TRUE(bitwise__ & PLAY_LAST_TEN_SECONDS);
    runUntilClock(50.9);
    const auto& calls = recordedAudio().calls();
    // Only calls with the flag set are counted, so the same sound played without it would not pass
    // for the ticking loop.
    const auto ticks = std::count_if(calls.begin(), calls.end(), [](const engine::AudioCall& call) {
        return call.name == "playEffect" && call.file == "last-10s-sound.wav" && call.flag;
    });
    EXPECT_EQ(ticks, 1) << "the ticking loop starts once";
    EXPECT_GT(level()->getTimeLabel()->numberOfRunningActions(), 0u) << "the time blinks";
    runUntilClock(61.1);
    EXPECT_FALSE(bitwise__ & PLAY_LAST_TEN_SECONDS);
    EXPECT_EQ(level()->getTimeLabel()->numberOfRunningActions(), 0u) << "the blink stops where it is";
}

// The money held when time runs out and the kind of ending it must bring.
struct EndCase {
    float money;
    int kind;
};

TEST_F(LevelClockTest, MoneyAtTheGoalPassesTheLevelAndHalfADollarShortIsGameOver)
{
    for (const EndCase& c : {EndCase{650, COMPLETION_LEVEL_PASSED}, EndCase{649.5f, COMPLETION_GAME_OVER}}) {
        // Both passes share one record of notifications; clearing it keeps the first pass's ending
        // from standing in for the second's.
        clearPosted();
        startTheClock();
        Level* state = Level::sharedLevel();
        // changeMoney takes a difference, so subtracting what is there makes the total exactly
        // c.money.
        state->changeMoney(c.money - state->getMoney());
        ASSERT_EQ(state->getGoal(), 650);
        runUntilClock(61.1);
        EXPECT_EQ(lastPostedInteger(kEndOfPlay), c.kind) << "money " << c.money;
    }
}

TEST_F(LevelClockTest, TimeInThePauseDialogDoesNotCount)
{
    startTheClock();
    // Half-way through a second, so a few frames more or less around the dialog do not change the
    // reading: 60 less 20 is 40.
    runUntilClock(20.5);
    EXPECT_EQ(timeShown(), "40");
    level()->onPauseButtonClickListener(nullptr, 0);
    step();
    ASSERT_TRUE(dialogVisibility__) << "the pause dialog is up";
    runFor(25);
    level()->onPauseButtonClickListener(nullptr, 0);  // closes it
    runFor(1.2);
    ASSERT_FALSE(dialogVisibility__);
    EXPECT_EQ(timeShown(), "40") << "25 s in the dialog (and its slide) leave the clock where it was";
}

TEST_F(LevelClockTest, TimeInTheBackgroundDoesNotCount)
{
    startTheClock();
    runUntilClock(20.5);
    engine::Application* app = engine::Application::getInstance();
    ASSERT_NE(app, nullptr);
    app->applicationDidEnterBackground();
    // Moves the time without running a frame. 100 s is longer than a whole level, so if it counted
    // the level would be over.
    advanceClock(100);
    app->applicationWillEnterForeground();
    step();
    EXPECT_EQ(timeShown(), "40");
    // 20.5 s played before and 1 s now make 21 whole seconds, hence 39.
    runFor(1);
    EXPECT_EQ(timeShown(), "39");
}

TEST_F(LevelClockTest, ATimeOutBehindADialogWaitsForTheDialogToClose)
{
    startTheClock();
    runUntilClock(59.5);
    level()->onPauseButtonClickListener(nullptr, 0);
    // 59.5 s and these 5 s lie beyond the 61 s at which play would end, so only the dialog holds
    // the ending back.
    runFor(5);
    EXPECT_EQ(countPosted(kEndOfPlay), 0u);
    level()->onPauseButtonClickListener(nullptr, 0);
    // About 1.5 s of play are left once the dialog has gone, which fits within the 4 s limit along
    // with its slide.
    EXPECT_GT(secondsUntilPosted(kEndOfPlay, 4), 0) << "the level ends after the dialog, with its time added";
}

TEST_F(LevelClockTest, TheClockReadsSixtyFourBitSecondsPastTwoThousandThirtyEight)
{
    // The start lies just above what a signed 32-bit integer can hold, so a cut to 32 bits on the
    // way would show up here. 61 s after it the result is -1, the first value below zero and the
    // point at which play ends.
    const int64_t pastLowWord = (int64_t{1} << 31) + 5;
    EXPECT_EQ(LSPlayerPlayingAction::remainingSeconds(pastLowWord, pastLowWord + 1), 59);
    EXPECT_EQ(LSPlayerPlayingAction::remainingSeconds(pastLowWord, pastLowWord + 61), -1);
    EXPECT_EQ(LSPlayerPlayingAction::remainingSeconds(1767268800, 1767268850), 10) << "the same result today";
}

} // namespace
} // namespace leveltest
