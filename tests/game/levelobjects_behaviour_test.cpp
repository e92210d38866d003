// What objects do on their own: sparkling, the mouse's patrol, the TNT blast and its chain, and the
// treasure bag's draws.
#include <ostream>
#include <set>
#include <string>

#include "levelobjects_fixture.h"

namespace {

using gametest::LevelObjectTest;
using gametest::TestClaw;

class ObjectBehaviourTest : public LevelObjectTest {
protected:
    // Whether the sprite showed a frame other than `resting` at some frame within `seconds`.
    bool showsOtherFrameWithin(engine::Sprite* sprite, const char* resting, double seconds)
    {
        for (double t = 0; t < seconds; t += kFrame) {
            step();
            if (!shows(sprite, resting)) return true;
        }
        return false;
    }
    // The very frame of the cache (the generated frames all look alike).
    static bool shows(const engine::Sprite* sprite, const char* name) { return sprite->displayFrame() == frame(name); }
    TestClaw* claw()
    {
        auto* node = TestClaw::create();
        stage->addChild(node);
        return node;
    }
};

// resting is the frame shown between sparkles; the two flags say whether another frame must turn
// up within one second, first in the ground and then on the claw.
struct SparkleCase {
    int size;
    const char* resting;
    bool inGround;
    bool whenCaught;
};

// GoogleTest finds this by argument type and prints it for a failing case in place of the raw
// bytes of the struct.
void PrintTo(const SparkleCase& c, std::ostream* out) { *out << "gold of size " << c.size; }

class GoldSparkling : public ObjectBehaviourTest, public ::testing::WithParamInterface<SparkleCase> {};

TEST_P(GoldSparkling, SparklesBySize)
{
    const SparkleCase& c = GetParam();
    GoldSprite* gold = place(make<GoldSprite>({{"size", c.size}}, c.resting), {100, 100});
    // The pause after a sparkle is at most 7 s; one sparkle takes 1.4 s.
    EXPECT_EQ(showsOtherFrameWithin(gold, c.resting, 1.0), c.inGround);

    TestClaw* hook = claw();
    // Taken off the stage without cleanup, so actions started in the ground are not dropped by the
    // move; the resting frame checked next is then the work of stickClaw(). The gold hangs from
    // the claw before that call.
    gold->removeFromParentAndCleanup(false);
    hook->addChild(gold);
    gold->stickClaw(hook);
    EXPECT_TRUE(shows(gold, c.resting)) << "caught gold first shows its resting frame";
    EXPECT_EQ(showsOtherFrameWithin(gold, c.resting, 1.0), c.whenCaught);
    // Ten seconds outlast the longest pause and a whole sparkle, 7 + 1.4 = 8.4 s, so a pulled
    // sparkle has ended before the last look.
    runFor(10);
    EXPECT_TRUE(shows(gold, c.resting)) << "after the pulled sparkle it rests again, and stays";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GoldSparkling,
                         ::testing::Values(SparkleCase{0, "gold-1-0.png", false, false}, SparkleCase{1, "gold-0-0.png", true, false},
                                           SparkleCase{2, "gold-1-0.png", true, true}, SparkleCase{3, "gold-0-0.png", true, true}),
                         [](const ::testing::TestParamInfo<SparkleCase>& info) { return "Size" + std::to_string(info.param.size); });

TEST_F(ObjectBehaviourTest, OddAndEvenNuggetsShareTheirOwnAnimations)
{
    place(make<GoldSprite>({{"size", 1}}, "gold-0-0.png"), {0, 0});
    // Animations are shared by the class and built when a nugget first needs them, so a lone
    // nugget of size 1 fills slot 1 and leaves slot 0 null. That holds only if the test before
    // dropped its animations.
    EXPECT_NE(GoldSprite::getSparklingAnimation1(), nullptr);
    EXPECT_EQ(GoldSprite::getSparklingAnimation0(), nullptr);
    engine::Animation* odd = GoldSprite::getSparklingAnimation1();
    place(make<GoldSprite>({{"size", 3}}, "gold-0-0.png"), {0, 0});
    place(make<GoldSprite>({{"size", 2}}, "gold-1-0.png"), {0, 0});
    EXPECT_EQ(GoldSprite::getSparklingAnimation1(), odd);
    ASSERT_NE(GoldSprite::getSparklingAnimation0(), nullptr);
    // Mind the digits: slot 0 serves even sizes and holds the gold-1 frames.
    EXPECT_EQ(GoldSprite::getSparklingAnimation0()->getFrames().front().get(), frame("gold-1-0.png"));
    EXPECT_EQ(GoldSprite::getPulledSparklingAnimation0()->getFrames().back().get(), frame("pulled-gold-1-6.png"));
    EXPECT_FLOAT_EQ(GoldSprite::getSparklingAnimation0()->getDuration(), 7 * 0.2f);
}

TEST_F(ObjectBehaviourTest, ADiamondSparklesInTheGroundAndOnceWhenCaught)
{
    GemSprite* diamond = place(make<GemSprite>({}, "diamond-0.png"), {100, 100});
    EXPECT_TRUE(showsOtherFrameWithin(diamond, "diamond-0.png", 1.0));
    TestClaw* hook = claw();
    diamond->removeFromParentAndCleanup(false);
    hook->addChild(diamond);
    diamond->stickClaw(hook);
    step();
    EXPECT_TRUE(shows(diamond, "pulled-diamond-0.png"));
}

TEST_F(ObjectBehaviourTest, AMouseStartingLeftRunsLeftPausesAndComesBack)
{
    MouseSprite* mouse = place(make<MouseSprite>({{"startDir", MouseSprite::kRunLeft}}, "mouse-0.png"), {300, 50});
    const float pause = mouse->getPauseTime();
    ASSERT_GE(pause, 0.5f);
    ASSERT_LE(pause, 0.9f);

    // The run covers 180 units in 4 s, 45 per second, so after 2 s the mouse is near 300 - 90 =
    // 210. The tolerance absorbs the size of a frame step.
    runFor(2);
    EXPECT_NEAR(mouse->getPositionX(), 210, 2);
    EXPECT_FALSE(mouse->isFlipX()) << "the first run keeps the picture as it is";
    runFor(2.05);
    EXPECT_FLOAT_EQ(mouse->getPositionX(), 120);
    // The clock is at 4.05 s, just after the arrival. The direction already names the next run,
    // although the pause has yet to pass.
    EXPECT_EQ(mouse->getStartDir(), MouseSprite::kRunRight);
    EXPECT_FALSE(mouse->isFlipX());
    // This ends 0.05 s before the pause does: 4.05 + pause - 0.1 against 4 + pause. The 4.1 s
    // below then end at 8.05 + pause, 0.05 s after the run back.
    runFor(pause - 0.1);
    EXPECT_FLOAT_EQ(mouse->getPositionX(), 120) << "it stands still for the pause";
    runFor(4.1);
    EXPECT_FLOAT_EQ(mouse->getPositionX(), 300);
    EXPECT_EQ(mouse->getStartDir(), MouseSprite::kRunLeft);
    EXPECT_TRUE(mouse->isFlipX()) << "turning left mirrors it";
    EXPECT_FLOAT_EQ(mouse->getPositionY(), 50);
}

TEST_F(ObjectBehaviourTest, AMouseOnTheClawOnlyRuns)
{
    TestClaw* hook = claw();
    // The mouse enters the scene already hanging from a claw and must not start its patrol. The 5
    // s below are longer than the 4 s a full run takes, so a patrol would show in its position.
    MouseSprite* mouse = place(make<MouseSprite>({{"type", 0}}, "mouse-0.png"), {30, 40}, hook);
    EXPECT_TRUE(showsOtherFrameWithin(mouse, "mouse-0.png", 0.5)) << "its legs keep running";
    runFor(5);
    EXPECT_FLOAT_EQ(mouse->getPositionX(), 30);
}

TEST_F(ObjectBehaviourTest, ADiamondMouseCaughtSparklesAndRestsOnItsDiamondFrame)
{
    MouseSprite* mouse = place(make<MouseSprite>({{"type", 1}}, "gem-mouse-0.png"), {30, 40});
    TestClaw* hook = claw();
    mouse->removeFromParentAndCleanup(false);
    hook->addChild(mouse);
    mouse->stickClaw(hook);
    step();
    EXPECT_TRUE(shows(mouse, "pulled-gem-mouse-0.png"));
    runFor(1);
    EXPECT_TRUE(shows(mouse, "gem-mouse-0.png"));
}

class BlastTest : public ObjectBehaviourTest {
protected:
    // Explosions are added to the layer given to blowUp(), here the stage, so a direct child that
    // is not a LevelObject counts as one. A claw on the stage would be counted as well.
    std::size_t explosionsShown() const
    {
        std::size_t count = 0;
        for (engine::Node* child : stage->getChildren()) count += dynamic_cast<LevelObject*>(child) ? 0 : 1;
        return count;
    }
};

TEST_F(BlastTest, AChainOfBarrelsSpreadsAndStopsShortOfOneHundred)
{
    // The blast reaches objects less than 100 away. atHundred is 100 from the first barrel and
    // about 128 from the second, hundredFromSecond is 180 and 100 away, so both must survive,
    // while nearSecond can be hit through the second barrel alone.
    TNTSprite* first = place(make<TNTSprite>(), {100, 100});
    TNTSprite* second = place(make<TNTSprite>(), {180, 100});     // 80 from the first
    SkullSprite* nearSecond = place(make<SkullSprite>(), {250, 100});  // 150 from the first, 70 from the second
    StoneSprite* atHundred = place(make<StoneSprite>(), {100, 200});   // exactly 100 from the first
    BoneSprite* hundredFromSecond = place(make<BoneSprite>(), {280, 100});
    GemSprite* alreadyHidden = place(make<GemSprite>(), {120, 100});
    alreadyHidden->setVisible(false);
    recordedAudio().clearCalls();

    first->blowUp(stage);
    EXPECT_TRUE(first->isBlowed());
    EXPECT_TRUE(shows(first, "TNT-fragment.png"));
    EXPECT_EQ(explosionsShown(), 1u);

    // A blast takes effect when its explosion ends, at about 0.36 s, and the second barrel goes
    // off then. At 0.4 s that second explosion is under way; by 0.8 s it has ended too, at about
    // 0.72 s.
    runFor(0.4);  // the explosion plays 9 × 0.04 s
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(second->isBlowed()) << "a barrel in the blast explodes in turn";
    EXPECT_TRUE(nearSecond->isVisible()) << "the second blast is still playing";
    EXPECT_TRUE(first->isVisible()) << "the exploding barrel does not hide itself";

    runFor(0.4);
    EXPECT_FALSE(nearSecond->isVisible());
    EXPECT_FALSE(first->isVisible()) << "the second barrel's blast reaches the first";
    EXPECT_TRUE(atHundred->isVisible());
    EXPECT_TRUE(hundredFromSecond->isVisible());
    EXPECT_EQ(explosionsShown(), 0u) << "explosions leave the layer when done";
    // The barrels reach each other, so if a barrel already blown could blow again, the pair would
    // go on setting each other off and the count would pass 2. clearCalls() above keeps earlier
    // sounds out of it.
    EXPECT_EQ(recordedAudio().countCalls("playEffect"), 2u) << "each barrel explodes once";
    EXPECT_EQ(Level::sharedLevel()->getObjects()->count(), 6u) << "blown objects stay in the list";
}

TEST_F(BlastTest, EnteringTheStageArmsABarrelAgain)
{
    TNTSprite* barrel = place(make<TNTSprite>(), {100, 100});
    barrel->blowUp(stage);
    runFor(0.5);
    barrel->removeFromParentAndCleanup(false);
    stage->addChild(barrel);
    EXPECT_FALSE(barrel->isBlowed());
}

TEST_F(ObjectBehaviourTest, ABagWeighsAnythingFromNineDownToMinusFive)
{
    TreasureBagSprite* bag = place(make<TreasureBagSprite>(), {0, 0});
    std::set<float> seen;
    // getWeight() draws anew at each call. 2000 draws are expected to bring up all 14 allowed
    // values, -5 to 9 without 0.
    for (int i = 0; i < 2000; ++i) seen.insert(bag->getWeight());
    std::set<float> expected;
    for (int w = -5; w <= 9; ++w) {
        if (w != 0) expected.insert(static_cast<float>(w));
    }
    EXPECT_EQ(seen, expected);
}

struct ContentCase {
    const char* name;
    bool clover;
    int sticks;
    // Every possible result is one of these; each of them comes up in enough draws.
    std::set<std::string> outcomes;
};

void PrintTo(const ContentCase& c, std::ostream* out) { *out << c.name; }

class BagContent : public ObjectBehaviourTest, public ::testing::WithParamInterface<ContentCase> {};

std::string outcomeOf(int item, bool clover)
{
    // The first match wins: without a clover 150 is named money100-199 though it also lies in the
    // wide band, and 250 falls through to money1-600. An unexpected number keeps its value in the
    // name, so the failing set shows it.
    if (item == TreasureBagSprite::kItemDynamite) return "dynamite";
    if (item == TreasureBagSprite::kItemStrength) return "strength";
    if (item == 700 || item == 800) return std::to_string(item);
    if (clover) return item >= 300 && item <= 599 ? "money300-599" : "bad " + std::to_string(item);
    if (item >= 100 && item <= 199) return "money100-199";
    return item >= 2 && item <= 600 ? "money1-600" : "bad " + std::to_string(item);
}

TEST_P(BagContent, FollowsTheCloverAndTheSticksHeld)
{
    const ContentCase& c = GetParam();
    Level::sharedLevel()->setBitwise(c.clover ? BIT_LUCKY_CLOVER : 0);
    Level::sharedLevel()->setDynamiteCount(c.sticks);
    TreasureBagSprite* bag = make<TreasureBagSprite>();
    std::set<std::string> seen;
    for (int i = 0; i < 3000; ++i) seen.insert(outcomeOf(bag->randomItem(), c.clover));
    if (!c.clover && c.sticks > 3) {
        // Small money in the 100 to 199 band is also in the 1 to 600 band.
        seen.erase("money100-199");
        EXPECT_EQ(seen, (std::set<std::string>{"money1-600", "strength", "800"}));
    } else {
        EXPECT_EQ(seen, c.outcomes);
    }
}

// Dynamite comes up with three sticks and no longer with four; under a clover, money from 300 to
// 599 then takes its place. The fixed sum is 700 with a clover and 800 without. NoCloverFourSticks
// leaves its outcomes empty because the test body has its own set for it.
INSTANTIATE_TEST_SUITE_P(
    Luck, BagContent,
    ::testing::Values(ContentCase{"NoCloverThreeSticks", false, 3, {"money1-600", "money100-199", "strength", "dynamite", "800"}},
                      ContentCase{"NoCloverFourSticks", false, 4, {}},
                      ContentCase{"CloverThreeSticks", true, 3, {"strength", "dynamite", "700"}},
                      ContentCase{"CloverFourSticks", true, 4, {"strength", "money300-599", "700"}}),
    [](const ::testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

} // namespace
