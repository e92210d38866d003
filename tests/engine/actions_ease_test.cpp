// Eases: the curves against their formulas (values worked out by hand from them), and eases
// driving real actions under the director.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct CurveCase {
    const char* name;
    std::function<float(float)> curve;
    float t;
    float expected;
};

// Elastic out, period p: 2^(-10t) · sin((t - p/4) · 2π/p) + 1; elastic in: 1 - out(1 - t).
// Back in: t² · ((s + 1) · t - s), s = 1.70158; back out: 1 - in(1 - t).
// In-out: in over the first half, out over the second.
const std::vector<CurveCase>& curveCases()
{
    using namespace easing;
    static const std::vector<CurveCase> cases = {
        {"elasticOut", [](float t) { return elasticOut(t, 0.3f); }, 0.10f, 1.250000f},
        {"elasticOut", [](float t) { return elasticOut(t, 0.3f); }, 0.25f, 0.911612f},
        {"elasticOut", [](float t) { return elasticOut(t, 0.3f); }, 0.50f, 1.015625f},
        {"elasticOut", [](float t) { return elasticOut(t, 0.3f); }, 0.90f, 0.998047f},
        {"elasticOut p=0.45", [](float t) { return elasticOut(t, 0.45f); }, 0.25f, 1.166116f},
        {"elasticIn", [](float t) { return elasticIn(t, 0.3f); }, 0.10f, 0.001953f},
        {"elasticIn", [](float t) { return elasticIn(t, 0.3f); }, 0.50f, -0.015625f},
        {"elasticIn", [](float t) { return elasticIn(t, 0.3f); }, 0.75f, 0.088388f},
        {"elasticIn", [](float t) { return elasticIn(t, 0.3f); }, 0.90f, -0.250000f},
        {"elasticInOut", [](float t) { return elasticInOut(t, 0.3f); }, 0.25f, -0.007812f},
        {"elasticInOut", [](float t) { return elasticInOut(t, 0.3f); }, 0.75f, 1.007812f},
        {"backIn", backIn, 0.10f, -0.014314f},
        {"backIn", backIn, 0.50f, -0.087698f},
        {"backIn", backIn, 0.90f, 0.591172f},
        {"backOut", backOut, 0.10f, 0.408828f},
        {"backOut", backOut, 0.50f, 1.087697f},
        {"backOut", backOut, 0.75f, 1.064137f},
        {"backInOut", backInOut, 0.25f, -0.043849f},
        {"backInOut", backInOut, 0.90f, 1.023225f},
        {"sineIn", sineIn, 0.50f, 0.292893f},
        {"sineOut", sineOut, 0.50f, 0.707107f},
        {"sineInOut", sineInOut, 0.25f, 0.146447f},
        {"rateIn 2", [](float t) { return rateIn(t, 2); }, 0.50f, 0.25f},
        {"rateOut 2", [](float t) { return rateOut(t, 2); }, 0.25f, 0.5f},
        {"rateInOut 2", [](float t) { return rateInOut(t, 2); }, 0.25f, 0.125f},
        {"rateInOut 2", [](float t) { return rateInOut(t, 2); }, 0.75f, 0.875f},
    };
    return cases;
}

TEST(ActionsEaseCurves, MatchTheirFormulas)
{
    for (const CurveCase& c : curveCases()) {
        EXPECT_NEAR(c.curve(c.t), c.expected, 2e-6f) << c.name << " at " << c.t;
    }
}

TEST(ActionsEaseCurves, StartAtZeroAndEndAtOne)
{
    for (const CurveCase& c : curveCases()) {
        EXPECT_NEAR(c.curve(0), 0, 1e-6f) << c.name;
        EXPECT_NEAR(c.curve(1), 1, 1e-6f) << c.name;
    }
}

class ActionsEase : public enginetest::StageTest {};

TEST_F(ActionsEase, DrivesItsInnerActionThroughTheCurve)
{
    // 1 s, so frame k is t = k/60. Back in dips below the start half-way; elastic out overshoots
    // the end, which a "to" action must follow rather than snap to.
    auto* back = Node::create();
    auto* elastic = Node::create();
    scene->addChild(back);
    scene->addChild(elastic);
    back->runAction(EaseBackIn::create(MoveTo::create(1, {100, 0})));
    elastic->runAction(EaseElasticOut::create(MoveTo::create(1, {100, 0})));  // default period 0.3
    step(31);  // the first step and 30 frames: t = 0.5
    EXPECT_NEAR(back->getPositionX(), 100 * -0.087698f, 1e-3f);
    EXPECT_NEAR(elastic->getPositionX(), 100 * 1.015625f, 1e-3f);
    step(30);
    EXPECT_FLOAT_EQ(back->getPositionX(), 100);
    EXPECT_FLOAT_EQ(elastic->getPositionX(), 100);
    EXPECT_EQ(back->numberOfRunningActions() + elastic->numberOfRunningActions(), 0u);
}

TEST_F(ActionsEase, EaseInsideASequenceAndARepeatKeepsTheirTiming)
{
    // Each round: an eased 0.1 s move, then 0.05 s still. Two rounds end at 0.3 s, frame 18.
    node->runAction(Repeat::create(
        Sequence::create({EaseSineInOut::create(MoveBy::create(0.1f, {10, 0})), DelayTime::create(0.05f)}), 2));
    step(4);  // t = 0.05: half-way through the first eased move
    EXPECT_NEAR(node->getPositionX(), 5, 1e-3f);
    step(15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsEase, ReverseIsTheMirroredEaseAroundTheReversedAction)
{
    auto* in = EaseElasticIn::create(MoveBy::create(1, {10, 0}), 0.45f);
    auto* out = dynamic_cast<EaseElasticOut*>(in->reverse());
    ASSERT_NE(out, nullptr);
    EXPECT_FLOAT_EQ(out->getPeriod(), 0.45f);
    EXPECT_NE(dynamic_cast<MoveBy*>(out->getInnerAction()), nullptr);
    EXPECT_NE(dynamic_cast<EaseBackIn*>(EaseBackOut::create(DelayTime::create(1))->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<EaseBackInOut*>(EaseBackInOut::create(DelayTime::create(1))->reverse()), nullptr);

    // Played forward then back, the move ends where it began.
    node->setPosition(5, 5);
    node->runAction(Sequence::create({in, out}));
    step(121);
    EXPECT_TRUE(node->getPosition().fuzzyEquals({5, 5}, 1e-4f));
}

TEST_F(ActionsEase, WithoutAnActionOrAReverseThereIsNoEase)
{
    EXPECT_EQ(EaseElasticOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    EXPECT_EQ(logLines().size(), 2u);
    clearLog();
    EXPECT_EQ(EaseBackOut::create(MoveTo::create(1, {1, 1}))->reverse(), nullptr);
    EXPECT_EQ(countLogged("MoveTo has no reverse"), 1u);
}

} // namespace
