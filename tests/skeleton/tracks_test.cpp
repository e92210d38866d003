// Queued animations: when each starts, and with how much of its time already gone. "grow"
// scales the mover by 1 + t/2 in x, which tells how far into it the track is.
#include "skeleton/SkeletonTestSupport.h"

using engine::SkeletonAnimation;

namespace {

constexpr float kTolerance = 1e-4f;

class SkeletonTracksTest : public skeletontest::SkeletonTest {
protected:
    // Inverts the scale formula: a scaleX of 1.05 means 0.1 s into "grow". It reads 0 both before
    // "grow" starts and at its first instant, so the tests check the animation name as well.
    float growTime(SkeletonAnimation* node) { return (node->findBone("mover").scaleX() - 1) * 2; }
};

struct QueueCase {
    const char* what;
    const char* first;  // set on track 0 first; null for an empty track
    bool firstLoops;
    float delay;         // of "grow", queued after it
    float startsAt;      // when "grow" should start
};

// "turn" lasts one second, so the delays resolve against an end at 1: -0.25 gives 0.75, and 0
// gives 1 whether or not it loops. Positive delays ignore that end and count from the entry's
// start.
const QueueCase kQueue[] = {
    {"a positive delay counts from the start of the previous entry", "turn", false, 0.3f, 0.3f},
    {"a positive delay may cut the previous entry short", "turn", true, 0.6f, 0.6f},
    {"zero starts when the previous animation ends", "turn", false, 0, 1},
    {"zero after a looping entry plays one cycle", "turn", true, 0, 1},
    {"a negative delay starts that much before the end", "turn", false, -0.25f, 0.75f},
    {"on an empty track the delay counts from now", nullptr, false, 0.5f, 0.5f},
    {"on an empty track a delay of zero starts at once", nullptr, false, 0, 0},
};

TEST_F(SkeletonTracksTest, QueuedAnimationStartsAfterItsDelay)
{
    for (const QueueCase& c : kQueue) {
        SkeletonAnimation* node = hero();
        if (c.first) node->setAnimation(0, c.first, c.firstLoops);
        node->addAnimation(0, "grow", false, c.delay);
        // A start at 0 has no moment before it, and the subtraction would give a negative step, so
        // that case goes straight to the second half with a step of 0.1 s.
        if (c.startsAt > 0.05f) {
            node->update(c.startsAt - 0.05f);
            // A null first entry stands for an empty track, whose current name is the empty
            // string.
            EXPECT_EQ(node->getCurrentAnimationName(0), c.first ? c.first : "") << c.what;
            EXPECT_NEAR(node->findBone("mover").scaleX(), 1, kTolerance) << c.what;
        }
        node->update(c.startsAt > 0.05f ? 0.15f : 0.1f);
        EXPECT_EQ(node->getCurrentAnimationName(0), "grow") << c.what;
        // The switch keeps the frame's leftover time.
        EXPECT_NEAR(growTime(node), 0.1f, kTolerance) << c.what;
    }
}

// One update has to pass two switches, at 1 s and at 1.5 s, and hand the remaining 0.1 s to the
// last entry. Stopping after one switch would leave "short" current.
TEST_F(SkeletonTracksTest, SeveralQueuedEntriesFollowInOneLongStep)
{
    SkeletonAnimation* node = hero();
    node->setAnimation(0, "turn", false);     // 1 s
    node->addAnimation(0, "short", false, 0);  // 0.5 s, from 1
    node->addAnimation(0, "grow", false, 0);   // from 1.5
    node->update(1.6f);
    EXPECT_EQ(node->getCurrentAnimationName(0), "grow");
    EXPECT_NEAR(growTime(node), 0.1f, kTolerance);
}

// "short" ended 1.5 s before "grow" is queued. The new entry must not be given that idle time:
// after the next step it is 0.1 s in, not 1.6 s.
TEST_F(SkeletonTracksTest, QueuingAfterAnEntryThatHasEndedStartsNow)
{
    SkeletonAnimation* node = hero();
    node->setAnimation(0, "short", false);
    node->update(2);
    node->addAnimation(0, "grow", false, 0);
    node->update(0.1f);
    EXPECT_EQ(node->getCurrentAnimationName(0), "grow");
    EXPECT_NEAR(growTime(node), 0.1f, kTolerance);
}

// "grow" was due at 0.5 s, yet three seconds later the mover still has its setup scale and holds
// the last position of "hop", so the queued entry never ran.
TEST_F(SkeletonTracksTest, SetAnimationReplacesWhatWasQueued)
{
    SkeletonAnimation* node = hero();
    node->setAnimation(0, "turn", false);
    node->addAnimation(0, "grow", false, 0.5f);
    node->update(0.25f);
    node->setAnimation(0, "hop", false);
    node->update(3);
    EXPECT_EQ(node->getCurrentAnimationName(0), "hop");
    EXPECT_NEAR(node->findBone("mover").scaleX(), 1, kTolerance);
    EXPECT_NEAR(node->findBone("mover").x(), 20, kTolerance);
}

// Track 1 is empty when "grow" is queued, so its delay counts from now and takes no notice of the
// loop on track 0. An unused track reports an empty name.
TEST_F(SkeletonTracksTest, TracksQueueIndependently)
{
    SkeletonAnimation* node = hero();
    node->setAnimation(0, "turn", true);
    node->addAnimation(1, "grow", false, 0.5f);
    node->update(0.6f);
    EXPECT_EQ(node->getCurrentAnimationName(0), "turn");
    EXPECT_EQ(node->getCurrentAnimationName(1), "grow");
    EXPECT_NEAR(growTime(node), 0.1f, kTolerance);
    EXPECT_EQ(node->getCurrentAnimationName(7), "");
}

TEST_F(SkeletonTracksTest, UnknownNamesAndTracksAreLoggedAndChangeNothing)
{
    SkeletonAnimation* node = hero();
    node->setAnimation(0, "turn", true);
    node->addAnimation(0, "grow", false, 0.5f);
    // Drops the lines logged so far, so that the total below counts just the four rejected calls.
    clearLog();

    node->setAnimation(0, "cartwheel", true);
    EXPECT_EQ(countLogged("no animation named 'cartwheel'"), 1u);
    node->addAnimation(0, "somersault", true, 0);
    EXPECT_EQ(countLogged("no animation named 'somersault'"), 1u);
    node->setAnimation(-1, "turn", true);
    // kMaxTracks is the first index past the valid range, and -1 above is the last one before it.
    node->addAnimation(SkeletonAnimation::kMaxTracks, "turn", true, 0);
    EXPECT_EQ(countLogged("is outside 0.."), 2u);
    EXPECT_EQ(logLines().size(), 4u);

    // The rejected calls must leave both the playing entry and its queue alone: "grow", queued
    // before them, still takes over at 0.5 s.
    EXPECT_EQ(node->getCurrentAnimationName(0), "turn");
    node->update(0.6f);
    EXPECT_EQ(node->getCurrentAnimationName(0), "grow");
}

} // namespace
