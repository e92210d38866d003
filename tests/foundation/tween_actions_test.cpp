// The counting label and the content-size tweens: values at given progress, and the counting
// label run by the engine over its whole duration.
#include <functional>
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "foundation/actions/ChangingContentSize.h"
#include "foundation/actions/ScoreFromTo.h"
#include "support/EngineFixture.h"

namespace {

using nembrisk::ChangingContentSizeBy;
using nembrisk::ChangingContentSizeTo;
using nembrisk::ScoreFromTo;

class TweenActionsTest : public enginetest::StageTest {
protected:
    // The label is put in the scene so that the engine steps the actions run on it, which the test
    // that counts through frames relies on.
    engine::Label* label()
    {
        engine::Label* text = engine::Label::create("", "fonts/arial.ttf", 12);
        scene->addChild(text);
        return text;
    }
};

// ---- ScoreFromTo ------------------------------------------------------------------------

struct ScoreCase {
    int from;
    int to;
    // Progress as handed to update(), from 0 at the start to 1 at the end, not seconds.
    float t;
    std::string shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the case with it when a test
// fails.
void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.from << " to " << c.to << " at " << c.t; }

class ScoreFromToAt : public TweenActionsTest, public ::testing::WithParamInterface<ScoreCase> {};

// Drives the action by hand, without frames: startWithTarget() gives it the label, then one
// update() sets the text. The duration of 1 has no effect on the value shown.
TEST_P(ScoreFromToAt, ShowsTheTruncatedValue)
{
    engine::Label* text = label();
    ScoreFromTo* count = ScoreFromTo::create(1, GetParam().from, GetParam().to);
    count->startWithTarget(text);
    count->update(GetParam().t);
    EXPECT_EQ(text->getString(), GetParam().shown);
}

// Counting down works the same way: 600 to 100 at 0.25 is 600 - 500 * 0.25 = 475.
INSTANTIATE_TEST_SUITE_P(ScoreFromTo, ScoreFromToAt, ::testing::Values(
    ScoreCase{100, 600, 0, "100"},
    ScoreCase{100, 600, 0.5f, "350"},
    ScoreCase{100, 600, 1, "600"},
    ScoreCase{0, 7, 0.5f, "3"},       // 3.5 truncated
    ScoreCase{600, 100, 0.25f, "475"},
    ScoreCase{-7, 0, 0.5f, "-3"}));   // toward zero, not down

TEST_F(TweenActionsTest, FixedStepTimeCountsFiveHundredInOneSecond)
{
    engine::Label* text = label();
    // The duration follows from the distance: 500 counts of 0.002 s each make 1 s, which is 60
    // frames after the first step.
    ScoreFromTo* count = ScoreFromTo::createWithFixedStepTime(0.002f, 100, 600);
    EXPECT_FLOAT_EQ(count->getDuration(), 1.0f);
    text->runAction(count);

    step();  // the first step shows the start
    EXPECT_EQ(text->getString(), "100");
    // 30 of 60 frames is halfway: 100 + 500 * 0.5 = 350.
    step(30);
    EXPECT_EQ(text->getString(), "350");
    // Now at 59 of 60 frames, so the action must still be there; the next step shows the end value
    // and removes it in the same frame.
    step(29);
    EXPECT_EQ(text->numberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(text->getString(), "600");
    EXPECT_EQ(text->numberOfRunningActions(), 0u);
}

TEST_F(TweenActionsTest, ScoreOnANodeThatIsNoLabelDoesNothing)
{
    node->runAction(ScoreFromTo::create(1, 0, 10));
    // Longer than the 1 s duration, so the action has run out and been removed even though it had
    // no text to set.
    runFor(1.1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(TweenActionsTest, ScoreCopyKeepsAndReverseSwapsTheEnds)
{
    ScoreFromTo* count = ScoreFromTo::create(1.5f, 20, 80);
    ScoreFromTo* copy = count->clone();
    ScoreFromTo* back = count->reverse();
    EXPECT_EQ(copy->getDuration(), 1.5f);
    EXPECT_EQ(copy->getFrom(), 20);
    EXPECT_EQ(copy->getTo(), 80);
    EXPECT_EQ(back->getDuration(), 1.5f);
    EXPECT_EQ(back->getFrom(), 80);
    EXPECT_EQ(back->getTo(), 20);
}

// ---- content size ---------------------------------------------------------------------------

struct SizeCase {
    std::string name;
    // A factory, so that the action is created inside the running test and not when the cases are
    // registered.
    std::function<engine::ActionInterval*()> make;
    engine::Size startSize;
    float t;
    engine::Size expected;
    float duration;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class ContentSizeAt : public TweenActionsTest, public ::testing::WithParamInterface<SizeCase> {};

// The start size has to be set before startWithTarget(), since the tween works from the size the
// node has then.
TEST_P(ContentSizeAt, SetsTheTweenedSize)
{
    node->setContentSize(GetParam().startSize);
    engine::ActionInterval* tween = GetParam().make();
    EXPECT_EQ(tween->getDuration(), GetParam().duration);
    tween->startWithTarget(node);
    tween->update(GetParam().t);
    EXPECT_EQ(node->getContentSize(), GetParam().expected);
}

// "To" ends at the given size from any start, while "By" adds to the start: halfway through (40,
// -20), 100 x 100 becomes 120 x 90. Its reverse negates the change, giving 60 x 120 at the end.
INSTANTIATE_TEST_SUITE_P(ContentSize, ContentSizeAt, ::testing::Values(
    SizeCase{"ToHalfway", [] { return ChangingContentSizeTo::create(2, {200, 100}); }, {100, 100}, 0.5f, {150, 100}, 2},
    SizeCase{"ToFromAnotherStart", [] { return ChangingContentSizeTo::create(2, {200, 100}); }, {40, 300}, 1, {200, 100},
             2},
    SizeCase{"ToCopy", [] { return ChangingContentSizeTo::create(3, {200, 100})->clone(); }, {50, 50}, 1, {200, 100}, 3},
    SizeCase{"ByHalfway", [] { return ChangingContentSizeBy::create(2, {40, -20}); }, {100, 100}, 0.5f, {120, 90}, 2},
    SizeCase{"ByCopy", [] { return ChangingContentSizeBy::create(2, {40, -20})->clone(); }, {100, 100}, 1, {140, 80}, 2},
    SizeCase{"ByReverse", [] { return ChangingContentSizeBy::create(2, {40, -20})->reverse(); }, {100, 100}, 1,
             {60, 120}, 2}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

// update() is called without startWithTarget(), so there is no node to change; each call must
// return without logging anything.
TEST_F(TweenActionsTest, TweensWithoutATargetDoNothing)
{
    ScoreFromTo::create(1, 0, 10)->update(0.5f);
    ChangingContentSizeBy::create(1, {10, 10})->update(0.5f);
    ChangingContentSizeTo::create(1, {10, 10})->update(0.5f);
    EXPECT_TRUE(logLines().empty());
}

} // namespace
