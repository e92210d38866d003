// The bot's foresight of a running mouse: straight on along its beat, a stand and a turn at the
// end, and nothing foreseen before it has been seen to move.
#include <gtest/gtest.h>

#include "desktop/MouseWatch.h"

namespace {

using desktop::MouseWatch;

// A made-up identity: the watch only compares the pointer.
LevelObject* const kMouse = reinterpret_cast<LevelObject*>(0x10);
constexpr float kFrame = 1.0f / 60;

// Shows the watch a mouse that starts at `start` and walks `frames` frames at `speed`.
void walk(MouseWatch& watch, float start, float speed, int frames)
{
    for (int i = 0; i <= frames; ++i) watch.see(kMouse, {start + speed * kFrame * i, 50}, 1, kFrame);
}

TEST(MouseWatch, AMouseNeverSeenToMoveIsForeseenWhereItStands)
{
    MouseWatch watch;
    watch.see(kMouse, {100, 50}, 1, kFrame);
    watch.see(kMouse, {100, 50}, 1, kFrame);
    EXPECT_EQ(watch.predict(kMouse, 2).x, 0) << "its beat is not known yet";
}

TEST(MouseWatch, AWalkingMouseGoesOnUntilTheEndOfItsBeatThenStandsAndTurns)
{
    struct Case {
        float speed;      // its first walk
        float seconds;    // ahead
        float expected;   // displacement
    };
    // Seen 1 s into its walk: 45 walked, 135 to go (3 s) before the end.
    const Case cases[] = {
        {45, 1, 45},                            // straight on
        {45, 3, 135},                           // just at the end
        {45, 3 + MouseWatch::kStand, 135},      // standing there
        {45, 3 + MouseWatch::kStand + 1, 90},   // and back 45
        {-45, 2, -90},                          // the same to the left
        {-45, 3 + MouseWatch::kStand + 2, -45},
    };
    for (const Case& c : cases) {
        MouseWatch watch;
        walk(watch, 300, c.speed, 60);
        EXPECT_NEAR(watch.predict(kMouse, c.seconds).x, c.expected, 0.5f) << "speed " << c.speed << ", " << c.seconds << " s ahead";
    }
}

TEST(MouseWatch, ANewLevelForgetsItsMice)
{
    MouseWatch watch;
    walk(watch, 300, 45, 60);
    watch.clear();
    EXPECT_EQ(watch.predict(kMouse, 1).x, 0);
}

} // namespace
