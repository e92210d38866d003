// Bone world transforms against hand-worked values. The hero's setup pose: "arm" at (100, 0)
// turned 90° counter-clockwise; its child "hand" 50 along the arm with scaleX 2; "finger" 10
// along the hand (so 20 away, through the hand's scale); "mover" at (10, 20).
#include <cmath>

#include "engine/scene/Scene.h"
#include "skeleton/SkeletonTestSupport.h"

using engine::SkeletonAnimation;
using skeletontest::sameAngle;

namespace {

// One tolerance serves units, degrees and scale factors alike, so the expected values below are
// worked to at least three decimals or are exact.
constexpr float kTolerance = 1e-3f;

class SkeletonPoseTest : public skeletontest::SkeletonTest {};

// The signs are the opposite of the skeleton's own: the arm's 90° counter-clockwise is written as
// -90 here, and an animation that turns it further that way makes the number more negative.
struct BoneExpectation {
    const char* bone;
    float x, y;
    float rotation;  // clockwise, node terms
    float scaleX, scaleY;
};

void expectBone(SkeletonAnimation* node, const BoneExpectation& e, const std::string& context)
{
    const engine::SkeletonBoneView bone = node->findBone(e.bone);
    // ASSERT leaves only this helper, not the test that called it, so a missing bone skips its
    // five checks and the caller goes on to its next expectation.
    ASSERT_TRUE(bone) << e.bone;
    EXPECT_NEAR(bone.x(), e.x, kTolerance) << context << " " << e.bone;
    EXPECT_NEAR(bone.y(), e.y, kTolerance) << context << " " << e.bone;
    // One direction can be written as several numbers, and the table below holds values such as
    // 180 and -270, so rotation is not compared as a plain number.
    EXPECT_TRUE(sameAngle(bone.rotation(), e.rotation, kTolerance)) << context << " " << e.bone;
    EXPECT_NEAR(bone.scaleX(), e.scaleX, kTolerance) << context << " " << e.bone;
    EXPECT_NEAR(bone.scaleY(), e.scaleY, kTolerance) << context << " " << e.bone;
}

// Walks down the chain so that the first failing bone shows where the error enters. The hand's
// scaleX of 2 is also expected in the finger's world scale, while positions move only in y because
// the arm points straight up.
TEST_F(SkeletonPoseTest, SetupPoseChainsParentRotationAndScale)
{
    SkeletonAnimation* node = hero();
    ASSERT_NE(node, nullptr);
    expectBone(node, {"root", 0, 0, 0, 1, 1}, "setup");
    expectBone(node, {"arm", 100, 0, -90, 1, 1}, "setup");
    expectBone(node, {"hand", 100, 50, -90, 2, 1}, "setup");
    expectBone(node, {"finger", 100, 70, -90, 2, 1}, "setup");
    expectBone(node, {"mover", 10, 20, 0, 1, 1}, "setup");
    // An unknown name yields a view that tests false, which is what expectBone relies on before it
    // reads a bone.
    EXPECT_FALSE(node->findBone("tail"));
}

struct TimeCase {
    const char* animation;
    float time;
    BoneExpectation bone;
};

// Sine and cosine of 45°. At 0.5 s of "turn" the arm stands at 135°, so each unit along it moves
// -0.7071 in x and +0.7071 in y. It must stay above kTimes, whose initialisers read it, since
// objects in one file are initialised in order of definition.
const float kHalfRoot2 = std::sqrt(0.5f);

// Keyed angles add to the arm's setup 90°, then change sign. "ease" halfway is 50 of 100°, giving
// -(90 + 50) = -140; "cubic" at 0.5 is 0.125 × 100 = 12.5°, giving -102.5; "wrap" at 0.25 is 170 +
// 5 = 175°, giving -265.
const TimeCase kTimes[] = {
    // Linear: the arm turns from +0° to +90° over its setup 90° in one second.
    {"turn", 0, {"arm", 100, 0, -90, 1, 1}},
    {"turn", 0.5f, {"arm", 100, 0, -135, 1, 1}},
    {"turn", 0.5f, {"hand", 100 - 50 * kHalfRoot2, 50 * kHalfRoot2, -135, 2, 1}},
    {"turn", 0.5f, {"finger", 100 - 70 * kHalfRoot2, 70 * kHalfRoot2, -135, 2, 1}},
    {"turn", 1, {"hand", 50, 0, 180, 2, 1}},
    {"turn", 3, {"hand", 50, 0, 180, 2, 1}},  // not looping: holds its last pose
    // Stepped: the first key holds until the second.
    {"hop", 0.5f, {"mover", 10, 20, 0, 1, 1}},
    {"hop", 0.99f, {"mover", 10, 20, 0, 1, 1}},
    {"hop", 1, {"mover", 20, 40, 0, 1, 1}},
    // Bezier (0.5, 0, 0.5, 1) over 100°: x = 0.248 at t = 0.2, where y = 0.104.
    {"ease", 0.248f, {"arm", 100, 0, -100.4f, 1, 1}},
    {"ease", 0.5f, {"arm", 100, 0, -140, 1, 1}},
    // Bezier (1/3, 0, 2/3, 0): the value is time cubed.
    {"cubic", 0.5f, {"arm", 100, 0, -102.5f, 1, 1}},
    {"cubic", 0.8f, {"arm", 100, 0, -141.2f, 1, 1}},
    // 170° to -170° goes the short way, through 180°.
    {"wrap", 0.5f, {"arm", 100, 0, -(90 + 180), 1, 1}},
    {"wrap", 0.25f, {"arm", 100, 0, -(90 + 175), 1, 1}},
    // Scale keys multiply the setup scale.
    {"grow", 1, {"mover", 10, 20, 0, 1.5f, 2}},
    // Before its first key a timeline leaves the bone alone.
    {"late", 0.25f, {"mover", 10, 20, 0, 1, 1}},
    {"late", 0.75f, {"mover", 16, 20, 0, 1, 1}},
};

TEST_F(SkeletonPoseTest, BonesAtTimesMatchHandWorkedValues)
{
    for (const TimeCase& c : kTimes) {
        SkeletonAnimation* node = hero();
        ASSERT_NE(node, nullptr);
        node->setAnimation(0, c.animation, false);
        // A single update covers the row's whole time, so each row tests a pose at a time and not
        // the sum of many small steps.
        node->update(c.time);
        expectBone(node, c.bone, std::string(c.animation) + " at " + std::to_string(c.time));
    }
}

// Only lengths shrink by the factor: the hand's (100, 50) becomes (25, 12.5), and the mover's
// keyed (20, 40) becomes (5, 10), which shows that timeline offsets are scaled too. Rotation and
// bone scale keep their values.
TEST_F(SkeletonPoseTest, ScaleMultipliesEveryLength)
{
    SkeletonAnimation* node = hero(0.25f);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getContentSize(), engine::Size(40, 30));
    expectBone(node, {"hand", 25, 12.5f, -90, 2, 1}, "setup at 0.25");
    node->setAnimation(0, "hop", false);
    node->update(1);
    expectBone(node, {"mover", 5, 10, 0, 1, 1}, "hop at 0.25");
}

// At 0.5 s "turn" alone gives -135 and "ease" alone -140. Expecting -140 shows that the higher
// track replaces the lower one's angle; adding both turns would give -185. "hop" has not reached
// its second key, so the mover is still in its setup place.
TEST_F(SkeletonPoseTest, HigherTracksOverrideLowerOnes)
{
    SkeletonAnimation* node = hero();
    node->setAnimation(0, "turn", false);
    node->setAnimation(1, "ease", false);
    node->setAnimation(2, "hop", false);
    node->update(0.5f);
    expectBone(node, {"arm", 100, 0, -140, 1, 1}, "ease over turn");
    expectBone(node, {"mover", 10, 20, 0, 1, 1}, "hop beside them");
}

// 1.25 s wraps to 0.25 s of the one-second "turn": 90 + 22.5 = 112.5°. The second update adds
// exactly one cycle and must land on the same angle.
TEST_F(SkeletonPoseTest, LoopingWrapsTimeAndNonLoopingHolds)
{
    SkeletonAnimation* looping = hero();
    looping->setAnimation(0, "turn", true);
    looping->update(1.25f);
    expectBone(looping, {"arm", 100, 0, -112.5f, 1, 1}, "looping at 1.25");
    looping->update(1.0f);
    expectBone(looping, {"arm", 100, 0, -112.5f, 1, 1}, "looping at 2.25");
}

// At scale 2 a step of 0.25 s advances both tracks by 0.5 s, half of "turn" and half of "grow". At
// scale 0 even ten seconds add nothing, and the pose stays where it was instead of falling back to
// setup.
TEST_F(SkeletonPoseTest, TimeScaleSpeedsEveryTrack)
{
    SkeletonAnimation* node = hero();
    node->setAnimation(0, "turn", false);
    node->setAnimation(1, "grow", false);
    node->setTimeScale(2);
    node->update(0.25f);
    expectBone(node, {"arm", 100, 0, -135, 1, 1}, "turn at twice the speed");
    expectBone(node, {"mover", 10, 20, 0, 1.25f, 1.5f}, "grow at twice the speed");
    node->setTimeScale(0);
    node->update(10);
    expectBone(node, {"arm", 100, 0, -135, 1, 1}, "stopped time");
}

TEST_F(SkeletonPoseTest, ClearingTheTracksReturnsToTheSetupPose)
{
    SkeletonAnimation* node = hero();
    node->setAnimation(0, "turn", true);
    node->update(0.5f);
    // No update follows, so clearTracks has to restore the bones by itself for the check below to
    // pass.
    node->clearTracks();
    EXPECT_EQ(node->getCurrentAnimationName(0), "");
    expectBone(node, {"hand", 100, 50, -90, 2, 1}, "cleared");
}

// The node's own position, rotation and scale must not leak into the bone values, which stay equal
// to those of an unmoved node.
TEST_F(SkeletonPoseTest, BonesAreInTheNodesSpaceNotTheWorlds)
{
    SkeletonAnimation* node = hero();
    node->setPosition(300, 200);
    node->setRotation(45);
    node->setScale(3);
    expectBone(node, {"hand", 100, 50, -90, 2, 1}, "moved node");
}

// The 30 frames before addChild must not count. If they did, the arm would have turned for a full
// second and stand at 180° instead of 135°.
TEST_F(SkeletonPoseTest, TimeMovesWithTheFrameLoopOnceOnStage)
{
    engine::Scene* scene = runScene(engine::Scene::create());
    SkeletonAnimation* node = hero();
    node->setAnimation(0, "turn", false);
    step(30);  // off stage: nothing moves
    expectBone(node, {"arm", 100, 0, -90, 1, 1}, "off stage");
    scene->addChild(node);
    step(30);
    expectBone(node, {"arm", 100, 0, -135, 1, 1}, "half a second on stage");
}

} // namespace
