// The swing, the parts found on entering the stage, the grip and the collision triangle.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "claw_fixture.h"

namespace {

class ClawSwingTest : public rigtest::RigTest {};

class ClawStartAngleTest : public rigtest::RigTest, public ::testing::WithParamInterface<long> {};

// The expected angle and direction are worked out by repeating the draws that swing() makes, in
// the same order: direction first, then sign, then size. A change in the order or number of draws
// in swing() must be mirrored here.
TEST_P(ClawStartAngleTest, StartsFromTheDrawnWholeAngleAndTurnsTheDrawnWay)
{
    ClawNode* claw = stageClaw({window().width / 2, 300});

    srand48(GetParam());
    const bool towardsNegative = lrand48() % 2 == 1;
    const long sign = lrand48() % 2 == 0 ? 1 : -1;
    // The size runs from 0 to 74, so the start angle stays strictly between the two ends at -75
    // and 75.
    const long degrees = sign * (lrand48() % 75);

    claw->stopAllActions();  // the swing begun on entering the stage
    // The draws above have moved the generator on, so it is seeded again to hand swing() the same
    // three numbers.
    srand48(GetParam());
    claw->swing();
    EXPECT_EQ(claw->getState(), ClawNode::SCAN);
    EXPECT_EQ(claw->getRotation(), static_cast<float>(degrees));
    EXPECT_EQ(claw->getSwingDirection(), towardsNegative);

    // The pause lasts 0.125 s, so after 0.1 s the angle must still be exactly the drawn one.
    runFor(0.1);
    EXPECT_EQ(claw->getRotation(), static_cast<float>(degrees)) << "a short pause before it moves";
    // Now 0.4 s have passed, 0.275 s of them in motion: about 23.6 degrees at full rate. A claw
    // that starts at 60 and turns towards 75 has only 15 degrees left, hence the smaller of the
    // two below.
    runFor(0.3);
    const float turned = claw->getRotation() - static_cast<float>(degrees);
    if (towardsNegative) EXPECT_LT(turned, 0);
    else EXPECT_GT(turned, 0);
    // 85.7 degrees a second (unless the end came first), give or take the frame the swing starts in.
    EXPECT_NEAR(std::fabs(turned), std::fmin(0.275f * 85.714f, std::fabs((towardsNegative ? -75.0f : 75.0f) - degrees)), 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClawStartAngleTest, ::testing::Values(1L, 2L, 3L, 7L, 11L, 42L, 1234L, 99999L));

TEST_F(ClawSwingTest, SwingsBetweenTheTwoEndsInOneAndThreeQuarterSecondsWithAPauseAtEach)
{
    ClawNode* claw = stageClaw({window().width / 2, 300});
    claw->stopAllActions();
    srand48(5);
    float lowest = 0, highest = 0;
    claw->swing();
    // The first leg starts from a drawn angle, so its length varies and only an upper limit is
    // checked. It brings the claw to a known end, from which a whole sweep can be timed.
    const double reachedEnd = secondsUntil([&] {
        lowest = std::fmin(lowest, claw->getRotation());
        highest = std::fmax(highest, claw->getRotation());
        return claw->getRotation() == 75.0f || claw->getRotation() == -75.0f;
    });
    ASSERT_LT(reachedEnd, 5);
    const float end = claw->getRotation();
    // From one end to the other is 150 degrees, which in 1.75 s gives the 85.7 degrees a second
    // used elsewhere. The wait also covers the 0.125 s pause at the end just reached.
    const double sweep = secondsUntil([&] {
        lowest = std::fmin(lowest, claw->getRotation());
        highest = std::fmax(highest, claw->getRotation());
        return claw->getRotation() == -end;
    });
    EXPECT_NEAR(sweep, 0.125 + 1.75, rigtest::kFrameSlack);
    runFor(6);
    EXPECT_GE(lowest, -75);
    EXPECT_LE(highest, 75);
}

// The playing loop swings the claw again on every "resume-after-pull-notification"; a dynamite
// stick landing after the claw is home posts a second one, sooner or later after the first.
class ClawSwingAgainTest : public rigtest::RigTest, public ::testing::WithParamInterface<double> {};

TEST_P(ClawSwingAgainTest, ASecondSwingReplacesTheFirstAndKeepsTheNormalRate)
{
    ClawNode* claw = stageClaw({window().width / 2, 300});
    srand48(9);
    // Entering the stage has already begun a swing, so this call replaces one too.
    claw->swing();
    runFor(GetParam());
    claw->swing();
    EXPECT_EQ(claw->numberOfRunningActions(), 1u) << "one swing, not two fighting";

    const float mostPerFrame = 85.714f / 60 + 0.01f;
    // Read after the second swing() call, so that the jump to its newly drawn start angle is not
    // counted as a step.
    float previous = claw->getRotation();
    float biggestStep = 0, lowest = previous, highest = previous;
    std::size_t mostActions = 0;
    // Six seconds suffice for both ends: the first leg takes less than 1.875 s with its pause, and
    // two further sweeps of 1.875 s each end by 5.625 s.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        step();
        const float now = claw->getRotation();
        biggestStep = std::fmax(biggestStep, std::fabs(now - previous));
        lowest = std::fmin(lowest, now);
        highest = std::fmax(highest, now);
        mostActions = std::max(mostActions, claw->numberOfRunningActions());
        previous = now;
    }
    EXPECT_LE(biggestStep, mostPerFrame) << "no jumps: at most 85.7 degrees a second";
    EXPECT_EQ(lowest, -75.0f) << "it still reaches both ends";
    EXPECT_EQ(highest, 75.0f);
    EXPECT_EQ(mostActions, 1u);
    EXPECT_EQ(claw->getState(), ClawNode::SCAN);
}

// The gaps 0 and 0.05 fall within the opening pause, and 1.9 is longer than a pause plus a full
// sweep, so by then the first leg is over.
INSTANTIATE_TEST_SUITE_P(Gaps, ClawSwingAgainTest, ::testing::Values(0.0, 0.05, 0.3, 1.0, 1.9));

TEST_F(ClawSwingTest, EnteringTheStageSortsTheParts)
{
    ClawNode* claw = stageClaw({window().width / 2, 300});
    ASSERT_NE(claw->getLeftClawSpr(), nullptr);
    ASSERT_NE(claw->getRightClawSpr(), nullptr);
    ASSERT_NE(claw->getRope(), nullptr);
    ASSERT_NE(claw->getFrontPart(), nullptr);
    // The rope lies lowest and the front part on top, with the left half over the right one.
    EXPECT_EQ(claw->getLeftClawSpr()->getZOrder(), 10);
    EXPECT_EQ(claw->getRightClawSpr()->getZOrder(), 1);
    EXPECT_EQ(claw->getRope()->getZOrder(), -1);
    EXPECT_EQ(claw->getFrontPart()->getZOrder(), 11);
    EXPECT_EQ(claw->getState(), ClawNode::SCAN) << "it swings from entering the stage";
    EXPECT_GT(claw->numberOfRunningActions(), 0u);
    EXPECT_EQ(claw->getHome(), engine::Vec2(window().width / 2, 300)) << "start() took the pivot in the world";
}

TEST_F(ClawSwingTest, AClawWithoutPartsStillSwingsShootsAndComesBack)
{
    // The tree is built by hand because this claw must enter the stage with no children at all.
    scene_ = engine::Scene::create();
    stand_ = engine::Node::create();
    stand_->setPosition(window().width / 2, 200);
    scene_->addChild(stand_.get());
    claw_ = ClawNode::create();
    stand_->addChild(claw_.get());
    runScene(scene_.get());
    EXPECT_TRUE(logged("no part with tag 17"));
    claw_->start();
    claw_->grip();
    aim(0);
    claw_->dig();
    // With nothing to catch, the shot has to run out and report the miss before the claw returns
    // and reports the end of the pull.
    ASSERT_GT(secondsUntilPosted("miss-dig-notification"), 0);
    ASSERT_GT(secondsUntilPosted("finish-pull"), 0);
}

TEST_F(ClawSwingTest, GripClosesTheHalvesAndDegripOpensThem)
{
    ClawNode* claw = stageClaw({window().width / 2, 300});
    claw->grip();
    runFor(0.15);
    EXPECT_FLOAT_EQ(claw->getLeftClawSpr()->getRotation(), -20);
    EXPECT_FLOAT_EQ(claw->getRightClawSpr()->getRotation(), 20);
    claw->degrip();
    runFor(0.15);
    EXPECT_FLOAT_EQ(claw->getLeftClawSpr()->getRotation(), 0);
    EXPECT_FLOAT_EQ(claw->getRightClawSpr()->getRotation(), 0);
}

TEST_F(ClawSwingTest, TheCollisionTriangleIsTheClawsMouthInTheWorld)
{
    ClawNode* claw = stageClaw({200, 300});
    EXPECT_EQ(ClawNode::getNumberPolygonPoints(), 3);

    // With the claw upright, its origin is at (200 + 10, 300 - 50) = (210, 250), so the first
    // corner lies at offset (1, -10) and the third is 5 above the origin.
    aim(0);
    claw->setPosition(10, -50);
    engine::Vec2* points = claw->getCollisionPolygon();
    EXPECT_EQ(points, ClawNode::points) << "one shared buffer";
    EXPECT_NEAR(points[0].x, 211, 1e-4);
    EXPECT_NEAR(points[0].y, 240, 1e-4);
    EXPECT_NEAR(points[1].x, 229, 1e-4);
    EXPECT_NEAR(points[2].y, 255, 1e-4);

    // Turned half round about its origin, the mouth points up.
    claw->setRotation(180);
    // The corners are worked out on each call, so they must be asked for again after the turn.
    // Offset (1, -10) becomes (-1, 10), which puts the first corner at (209, 260).
    points = claw->getCollisionPolygon();
    EXPECT_NEAR(points[0].x, 209, 1e-3);
    EXPECT_NEAR(points[0].y, 260, 1e-3);
    EXPECT_NEAR(points[2].x, 200, 1e-3);
    EXPECT_NEAR(points[2].y, 245, 1e-3);
}

} // namespace
