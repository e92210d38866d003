// What the tween and instant actions do to a node: the values on the way and at the end, the
// reverses and copies.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Puts tween and instant actions on a node and compares what the node holds after a chosen number
// of frames with values worked out beforehand. A frame is 1/60 s and the first step only brings
// progress 0, so a 0.1 s action needs seven steps to finish. The table-driven tests reuse one
// node, so each case sets its own start value and its action ends before the next case begins. The
// tests for missing reverses and null parts run no action; they look at the returned pointer and
// at the number of log lines.
class ActionsTween : public enginetest::StageTest {};

// Angles in degrees. halfWay is the raw value the node holds on the way, not folded back into one
// turn, so it can lie beyond 360 or below -170.
struct RotateCase {
    float start;
    float target;
    float halfWay;  // the shortest turn, half done
};

TEST_F(ActionsTween, RotateToTurnsTheShortestWayAndEndsOnTheAngle)
{
    // The turn is the difference folded into [-180, 180), added to the raw start. From 720 to 90
    // the fold leaves +90, so half-way is 720 + 45 = 765; from -170 to 170 the difference of 340
    // becomes -20, so half-way is -180.
    const RotateCase cases[] = {
        {350, 10, 360},   // +20 through 0
        {10, 350, 0},     // -20 through 0
        {0, 90, 45},
        {-170, 170, -180},
        {720, 90, 765},   // whole turns at the start cost nothing
        {0, 180, -90},    // half a turn: [-180, 180) picks -180
    };
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.target));
        node->setRotation(c.start);
        // 2 frames: progress 0, 0.5, then 1.
        node->runAction(RotateTo::create(2 / 60.0f, c.target));
        // Progress 0 must leave the start angle as it was set: 720 has to stay 720, not become 0.
        step();
        EXPECT_FLOAT_EQ(node->getRotation(), c.start);
        step();
        EXPECT_NEAR(node->getRotation(), c.halfWay, 1e-3);
        step();
        // The end is the target itself, not start plus turn: 720 + 90 would leave 810, and 0 - 180
        // would leave -180 where 180 is asked for.
        EXPECT_FLOAT_EQ(node->getRotation(), c.target);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

// The four changes run side by side in one spawn, then their reverses do. Each touches a different
// property, so they can be checked together after the same step.
TEST_F(ActionsTween, ByActionsChangeTheStartValueAndTheirReverseUndoesIt)
{
    node->setPosition(10, 20);
    node->setScale(2);
    node->setRotation(30);
    node->setColor({100, 100, 100});
    auto* change = Spawn::create({MoveBy::create(0.1f, {30, -10}), ScaleBy::create(0.1f, 1.5f),
                                  RotateBy::create(0.1f, 45), TintBy::create(0.1f, 50, -20, 200)});
    ASSERT_NE(change, nullptr);
    // The reverse is made before anything has run, so it can only come from the amounts of change,
    // not from start values read off the node.
    auto* undo = change->reverse();
    ASSERT_NE(undo, nullptr);
    node->runAction(Sequence::create({change, undo}));

    step(7);  // the first step and 6 frames: 0.1 s
    EXPECT_TRUE(node->getPosition().fuzzyEquals({40, 10}, 1e-4f));
    EXPECT_FLOAT_EQ(node->getScaleX(), 3);
    EXPECT_FLOAT_EQ(node->getRotation(), 75);
    EXPECT_EQ(node->getColor(), (Color3B{150, 80, 255}));  // blue clamps at 255

    // Six steps are enough here, not seven: the undo starts in the very frame the change ends, so
    // it has no separate first step at progress 0.
    step(6);
    EXPECT_TRUE(node->getPosition().fuzzyEquals({10, 20}, 1e-4f));
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2);
    EXPECT_FLOAT_EQ(node->getRotation(), 30);
    // The reverse subtracts the change from the clamped colour.
    EXPECT_EQ(node->getColor(), (Color3B{100, 100, 55}));
}

// The action comes from a factory, so each case builds its own just before running it. firstStep
// is kept apart from startOpacity because FadeIn and FadeOut ignore the opacity they find: from
// 200, a FadeIn shows 0 at once.
struct OpacityCase {
    const char* name;
    std::function<Action*()> make;  // 0.1 s long
    uint8_t startOpacity;
    uint8_t firstStep;
    uint8_t halfWay;
    uint8_t end;
};

TEST_F(ActionsTween, FadesGoFromTheirStartToTheirEnd)
{
    // Half of 255 is 127.5 and 128 is expected, so the opacity is rounded, not cut off. FadeTo
    // from 255 to 55 is half-way at 255 - 100 = 155.
    const std::vector<OpacityCase> cases = {
        {"FadeIn from any opacity", [] { return FadeIn::create(0.1f); }, 200, 0, 128, 255},
        {"FadeOut from any opacity", [] { return FadeOut::create(0.1f); }, 10, 255, 128, 0},
        {"FadeTo from the current opacity", [] { return FadeTo::create(0.1f, 55); }, 255, 255, 155, 55},
        {"FadeIn reversed is a FadeOut", [] { return FadeIn::create(0.1f)->reverse(); }, 255, 255, 128, 0},
    };
    for (const OpacityCase& c : cases) {
        SCOPED_TRACE(c.name);
        node->setOpacity(c.startOpacity);
        node->runAction(c.make());
        step();
        EXPECT_EQ(node->getOpacity(), c.firstStep);
        step(3);
        EXPECT_EQ(node->getOpacity(), c.halfWay);
        step(3);
        EXPECT_EQ(node->getOpacity(), c.end);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

// One channel rises, one stays and one falls. Four steps are 0.05 s, half the time: 0 to 200 gives
// 100, 100 stays, and 255 to 55 gives 155.
TEST_F(ActionsTween, TintToBlendsEachChannelFromTheStartColour)
{
    node->setColor({0, 100, 255});
    node->runAction(TintTo::create(0.1f, 200, 100, 55));
    step(4);
    EXPECT_EQ(node->getColor(), (Color3B{100, 100, 155}));
    step(3);
    EXPECT_EQ(node->getColor(), (Color3B{200, 100, 55}));
}

// The reverse is asked of actions that were never started, so the refusal does not depend on a
// target.
TEST_F(ActionsTween, ActionsToAFixedEndHaveNoReverseAndSaySo)
{
    // The first member is also the start of the expected log line, so its text must match the
    // message exactly. A ScaleBy is undone by the inverse factor, and a factor of 0 has none.
    const std::vector<std::pair<const char*, FiniteTimeAction*>> cases = {
        {"MoveTo", MoveTo::create(1, {1, 1})},     {"ScaleTo", ScaleTo::create(1, 2)},
        {"RotateTo", RotateTo::create(1, 90)},     {"FadeTo", FadeTo::create(1, 9)},
        {"TintTo", TintTo::create(1, 1, 2, 3)},    {"RemoveSelf", RemoveSelf::create()},
        {"ScaleBy to zero", ScaleBy::create(1, 0)},
    };
    for (const auto& [name, action] : cases) {
        SCOPED_TRACE(name);
        clearLog();
        EXPECT_EQ(action->reverse(), nullptr);
        EXPECT_EQ(countLogged(std::string(name) + " has no reverse"), 1u);
    }
    // A sequence with such a part has no reverse either, and the part's line is the only one.
    clearLog();
    auto* sequence = Sequence::create({DelayTime::create(1), MoveTo::create(1, {1, 1})});
    EXPECT_EQ(sequence->reverse(), nullptr);
    EXPECT_EQ(logLines().size(), 1u);
}

// One null is enough to refuse the whole composite, whether it comes after a good part or before
// one. The four calls share one count, so each has to log a single line.
TEST_F(ActionsTween, NullPartsMakeNoCompositeAndSaySo)
{
    EXPECT_EQ(Sequence::create({DelayTime::create(1), nullptr}), nullptr);
    EXPECT_EQ(Spawn::createWithTwoActions(nullptr, DelayTime::create(1)), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(logLines().size(), 4u);
}

TEST_F(ActionsTween, BlinkShowsInTheSecondHalfOfEachSliceAndRestoresAtTheEnd)
{
    // Two blinks a second: slices of 0.5, visible when fmod(t, 0.5) > 0.25.
    node->runAction(Blink::create(1, 2));
    // The numbers are steps to add, not totals: 1, 19, 34 and 49 steps in all. At t = 0.55 the
    // remainder is 0.05, so the node is hidden; at 0.8 it is 0.3, so it shows.
    const std::pair<int, bool> checkpoints[] = {
        {1, false},   // frame 0, t = 0
        {18, true},   // frame 18, t = 0.3
        {15, false},  // frame 33, t = 0.55
        {15, true},   // frame 48, t = 0.8
    };
    for (const auto& [frames, visible] : checkpoints) {
        step(frames);
        EXPECT_EQ(node->isVisible(), visible) << "after " << frames << " more frames";
    }
    step(12);  // frame 60: t = 1 hides, then the stop puts back the visibility from before
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTween, VisibilityAndPlaceActAtTheirStep)
{
    // In each case `after` is the opposite of `before`, so an action that did nothing would fail.
    struct VisibilityCase {
        const char* name;
        std::function<Action*()> make;
        bool before;
        bool after;
    };
    const std::vector<VisibilityCase> cases = {
        {"Show", [] { return Show::create(); }, false, true},
        {"Hide", [] { return Hide::create(); }, true, false},
        {"Show reversed", [] { return Show::create()->reverse(); }, true, false},
        {"Hide reversed", [] { return Hide::create()->reverse(); }, false, true},
        {"Toggle from shown", [] { return ToggleVisibility::create(); }, true, false},
        {"Toggle from hidden", [] { return ToggleVisibility::create(); }, false, true},
    };
    for (const VisibilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        node->setVisible(c.before);
        node->runAction(c.make());
        step();
        EXPECT_EQ(node->isVisible(), c.after);
    }
    // A Place has no earlier position to go back to; its reverse puts the node at the same point.
    node->runAction(Place::create({3, 4})->reverse());
    step();
    EXPECT_EQ(node->getPosition(), Vec2(3, 4));
}

TEST_F(ActionsTween, FlipsActOnSpritesOnly)
{
    auto* sprite = Sprite::create();
    scene->addChild(sprite);
    sprite->runAction(Sequence::create({FlipX::create(true), FlipY::create(true)}));
    node->runAction(Sequence::create({FlipX::create(true), FlipY::create(true)}));  // a plain node: nothing
    // One step covers both flips, since a sequence of instants lasts 0 s. It also has to get
    // through the flips on the node that is no sprite.
    step();
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_TRUE(sprite->isFlipY());
    // The reverse of a flip sets the opposite value, so FlipX(true) turns into FlipX(false).
    sprite->runAction(FlipX::create(true)->reverse());
    step();
    EXPECT_FALSE(sprite->isFlipX());
}

// The copy is taken while the original is in its second move, when progress and start positions
// are already set. Had it taken over any of that, it would not begin at (100, 0) with its first
// move.
TEST_F(ActionsTween, CopyOfARunningActionStartsFreshOnItsOwnTarget)
{
    auto* other = Node::create();
    scene->addChild(other);
    other->setPosition(100, 0);
    auto* move = Sequence::create({MoveBy::create(0.1f, {60, 0}), MoveBy::create(0.1f, {0, 60})});
    node->runAction(move);
    step(9);  // 0.133 s: into the second part
    other->runAction(move->clone());
    step();
    EXPECT_TRUE(other->getPosition().fuzzyEquals({100, 0}, 1e-4f));  // its own first step: progress 0
    // This is frame 9 of the original, 0.15 s: the first move is complete and the second is half
    // done, hence (60, 30).
    EXPECT_TRUE(node->getPosition().fuzzyEquals({60, 30}, 1e-3f));
    // Twelve more frames give the copy its full 0.2 s: (100, 0) plus (60, 60). The original ended
    // earlier and must stay where it stopped.
    step(12);
    EXPECT_TRUE(other->getPosition().fuzzyEquals({160, 60}, 1e-4f));
    EXPECT_TRUE(node->getPosition().fuzzyEquals({60, 60}, 1e-4f));
}

} // namespace
