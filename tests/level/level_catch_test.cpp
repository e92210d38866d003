// A catch brought home: what a treasure bag gives, the money paid and booked per kind, the
// lifetime counters and achievement reports, the money flight's count-up, the goal sign, and a
// thrown stick's blast.
#include <map>
#include <type_traits>
#include <vector>

#include "Classes/level/LSReceivingLevelObjectAction.h"
#include "Classes/level/LSThrowingDynamiteAction.h"
#include "Classes/level/LevelScene.h"
#include "Classes/objects/GemSprite.h"
#include "Classes/objects/GoldSprite.h"
#include "Classes/objects/MouseSprite.h"
#include "Classes/objects/StoneSprite.h"
#include "Classes/objects/TNTSprite.h"
#include "Classes/objects/TreasureBagSprite.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/rig/ClawNode.h"
#include "Classes/rig/MinerSprite.h"
#include "Classes/rig/MiningMachineNode.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVPersistence.h"
#include "Classes/state/Statistics.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "level_fixture.h"

namespace leveltest {
namespace {

// What the observer saw of one achievement report. Equality compares type and value together, so a
// report of the right type with another value does not count as a match.
struct Report {
    ACHIEVEMENT_TYPE type;
    int value;
    bool operator==(const Report&) const = default;
};

class LevelCatchTest : public LevelTest {
protected:
    // The layout is on disk before the level opens it, and the observer listens from before the
    // start. The claw's own actions are stopped so that only the catches a test hands over move
    // things along.
    void SetUp() override
    {
        LevelTest::SetUp();
        writeLayout("1a", object("StoneSprite", 40, 40, R"("frame": "stone-0.png")"));
        ProjectUtils::setAchievementObserver([this](ACHIEVEMENT_TYPE type, int value, SHOP_ITEM_TYPE) { reports.push_back({type, value}); });
        startPlaying("1a");
        level()->getClawNode()->stopAllActions();
        state = Level::sharedLevel();
    }

    // Builds a level object with at most one custom property set. The compile-time check lets
    // types that are no MemberVariableAssigner through; for those a given property is ignored
    // without a word.
    template <class T>
    T* make(const char* property = nullptr, int value = 0)
    {
        T* object = T::create();
        if constexpr (std::is_base_of_v<engine::MemberVariableAssigner, T>) {
            if (property) object->onAssignCustomProperty(object, property, value);
        }
        return object;
    }

    // Hangs `object` on the claw as a finished pull leaves it, resolves the catch and lets the
    // money fly and count; the claw is free again afterwards.
    void receive(LevelObject* object, double seconds = 3)
    {
        ClawNode* claw = level()->getClawNode();
        claw->addChild(object, 5);
        // The catch has to be known in three places before the action runs: as the claw's child,
        // as the claw's pulled object and as the action's own.
        claw->setPulledLevelObjSpr(object);
        LSReceivingLevelObjectAction* action = LSReceivingLevelObjectAction::create();
        action->setMiningMachineNode(level()->getMiningMachineNode());
        action->setMinerSprite(level()->getMinerSprite());
        action->setPulledLvlObjSpr(object);
        action->setClawNode(claw);
        engine::Director::getInstance().getRunningScene()->runAction(action);
        runFor(seconds);
        claw->stopAllActions();
    }

    std::string pose() const { return level()->getMinerSprite()->getSkeleton()->getCurrentAnimationName(0); }
    int booked(LEVEL_OBJECT kind) const { return Statistics::sharedInstance()->getMoneyStats()[kind]; }
    std::size_t reported(Report report) const { return static_cast<std::size_t>(std::count(reports.begin(), reports.end(), report)); }

    std::vector<Report> reports;
    Level* state = nullptr;
};

// A seed after which a bag's first draw gives the 800 (the sixth of six outcomes).
long seedForTheBagsTopPrize()
{
    // Tries seeds from 1 upwards until the first draw modulo 6 is 5. The search itself uses up
    // that draw, so the caller has to seed again with the result to get it back.
    for (long seed = 1;; ++seed) {
        srand48(seed);
        if (lrand48() % 6 == 5) return seed;
    }
}

TEST_F(LevelCatchTest, ABagWithTheTopPrizePaysEightHundredBooksItAsABagAndCheersTheMiner)
{
    // The bag must make the first draw after this seeding; a draw by anything else in between
    // would change the prize.
    srand48(seedForTheBagsTopPrize());
    receive(make<TreasureBagSprite>());
    EXPECT_EQ(state->getMoney(), 800);
    EXPECT_EQ(reported({ACHIEVEMENT_SPECIAL, 2}), 1u);
    EXPECT_EQ(booked(LEVEL_OBJECT_TREASURE_BAG), 800);
    EXPECT_EQ(pose(), "miner-happy");
    EXPECT_EQ(countPosted("flying-money-notification"), 1u);
    EXPECT_EQ(level()->getMoneyLabel()->getString(), "800") << "the read-out has counted up";
}

TEST_F(LevelCatchTest, ABagWithAStickAddsItToThePoolWithoutMoneyAndThenFreesTheClaw)
{
    long seed = 1;
    for (;; ++seed) {
        srand48(seed);
        if (lrand48() % 6 == 4) break;  // the fifth outcome: dynamite
    }
    // The loop has already taken the first draw of this seed, so seeding again rewinds the
    // sequence for the bag.
    srand48(seed);
    // The two looks, at 0.5 s and at 1 s, lie on either side of the landing at 0.8 s.
    receive(make<TreasureBagSprite>(), 0.5);
    EXPECT_EQ(state->getDynamiteCount(), 1) << "counted at once";
    EXPECT_EQ(countPosted("resume-after-pull-notification"), 0u) << "the stick is still flying";
    runFor(0.5);
    EXPECT_EQ(countPosted("resume-after-pull-notification"), 1u) << "it landed after 0.8 s";
    EXPECT_EQ(countPosted("flying-money-notification"), 0u);
    EXPECT_EQ(state->getMoney(), 0);
    EXPECT_EQ(reported({ACHIEVEMENT_SPECIAL, 4}), 1u);
}

TEST_F(LevelCatchTest, AMouseWithADiamondBooksTwoForTheMouseAndTheRestForDiamondsButCountsAsNeither)
{
    // With the polish the diamond pays 900, where a gem without it pays 600 in the tests below.
    // The mouse itself adds 2, hence 902 in all, booked under two kinds.
    state->setBitwise(state->getBitwise() | BIT_DIAMOND_POLISH);
    receive(make<MouseSprite>("type", MouseSprite::kTypeWithDiamond));
    EXPECT_EQ(state->getMoney(), 902);
    EXPECT_EQ(booked(LEVEL_OBJECT_MOUSE), 2);
    EXPECT_EQ(booked(LEVEL_OBJECT_DIAMOND), 900);
    QVPersistence* counters = QVPersistence::sharedInstance();
    EXPECT_EQ(counters->getGoldCounter(), 0);
    EXPECT_EQ(counters->getDiamondCounter(), 0);
    EXPECT_EQ(counters->getDiamondWithBoosterCounter(), 0);
    EXPECT_EQ(pose(), "miner-happy");
}

TEST_F(LevelCatchTest, ADiamondAdvancesTheBoosterCounterOnlyWithThePolish)
{
    QVPersistence* counters = QVPersistence::sharedInstance();
    // The book goes in first as a booster that is not the polish: the first gem must move the
    // plain diamond counter alone. The polish is then added to it, and the second gem moves the
    // booster counter from 0 to 1.
    state->setBitwise(state->getBitwise() | BIT_ROCK_BOOK);
    receive(make<GemSprite>());
    EXPECT_EQ(counters->getDiamondCounter(), 1);
    EXPECT_EQ(counters->getDiamondWithBoosterCounter(), 0) << "the book does nothing for diamonds";
    state->setBitwise(state->getBitwise() | BIT_DIAMOND_POLISH);
    receive(make<GemSprite>());
    EXPECT_EQ(counters->getDiamondWithBoosterCounter(), 1);
}

TEST_F(LevelCatchTest, FiveValuableCatchesInARowEarnTheirAchievementAndAStoneBetweenResetsTheRun)
{
    // Five valuables in a fixed order, with the stone after the second one if asked for. The run
    // then counts 1, 2, back to 0, and 1, 2, 3, so it never reaches five.
    auto fiveValuables = [&](bool stoneInTheMiddle) {
        receive(make<GoldSprite>("size", 3));
        receive(make<GemSprite>());
        if (stoneInTheMiddle) receive(make<StoneSprite>());
        receive(make<GemSprite>());
        receive(make<GemSprite>());
        receive(make<GemSprite>());
    };
    fiveValuables(true);
    EXPECT_EQ(reported({ACHIEVEMENT_FIVE_VALUABLE_THINGS, 1}), 0u);
    // The first round leaves 3 on the counter. Carried over, it would reach five on the second
    // catch of the next round and the counter would not end at 0.
    QVPersistence::sharedInstance()->setFiveValuableThingsCounter(0);
    fiveValuables(false);
    EXPECT_EQ(reported({ACHIEVEMENT_FIVE_VALUABLE_THINGS, 1}), 1u);
    EXPECT_EQ(QVPersistence::sharedInstance()->getFiveValuableThingsCounter(), 0);
}

TEST_F(LevelCatchTest, MoneyPastFiveThousandReportsItAndLandingOnAThresholdReportsNothing)
{
    // 4990 and a gem of 600 make 5590. The report carries the threshold passed, 5000, and not the
    // new total.
    state->changeMoney(4990);
    receive(make<GemSprite>());
    EXPECT_EQ(reported({ACHIEVEMENT_MONEY, 5000}), 1u);
    reports.clear();
    // changeMoney takes a difference, so this brings the money to 24400 whatever it was, and the
    // gem's 600 lands exactly on 25000. The reports are cleared first, so the 5000 from above is
    // not seen again.
    state->changeMoney(25000 - 600 - state->getMoney());
    receive(make<GemSprite>());
    EXPECT_EQ(state->getMoney(), 25000);
    for (const Report& report : reports) EXPECT_NE(report.type, ACHIEVEMENT_MONEY) << report.value;
}

TEST_F(LevelCatchTest, TheGoalSignShowsOnTheCatchThatReachesTheGoalAndNotAgain)
{
    // Gold of size 0 is worth 50. With a goal of 650 the money goes 550, 600, 650, so the second
    // catch meets the goal exactly, and that is enough for the sign. The third goes past it and
    // must stay silent, as the announced bit is set by then.
    state->changeMoney(state->getGoal() - 100);
    receive(make<GoldSprite>("size", 0));
    EXPECT_EQ(countLogged("Pass level goal!!!"), 0u) << "50 short";
    receive(make<GoldSprite>("size", 0));
    EXPECT_EQ(countLogged("Pass level goal!!!"), 1u);
    EXPECT_TRUE(state->getBitwise() & BIT_GOAL_ANNOUNCED);
    receive(make<GoldSprite>("size", 1));
    EXPECT_EQ(countLogged("Pass level goal!!!"), 1u);
}

TEST_F(LevelCatchTest, SmallCatchesCountUpSlowlyAndBigOnesQuickly)
{
    const struct {
        bool gem;
        double countSeconds;
    } cases[] = {{true, 1.2}, {false, 0.45}};  // 600 × 0.002; 50 × 0.009
    for (const auto& c : cases) {
        const float before = state->getMoney();
        // The reference keeps the catch alive for the whole pass, whatever the level does with it
        // once it has been received.
        const engine::RefPtr<LevelObject> caught(c.gem ? static_cast<LevelObject*>(make<GemSprite>()) : make<GoldSprite>("size", 0));
        const float value = caught->getValue();
        // No waiting here: the action is only started, so that the flight can be timed from its
        // beginning.
        receive(caught.get(), 0);
        // The resume notification marks the end of the flight and the start of the count-up. The
        // helper gives -1 if it is not posted within 3 s, which the assertion below catches.
        const double flight = secondsUntilPosted("resume-after-pull-notification", 3);
        ASSERT_GT(flight, 0);
        const std::string total = std::to_string(static_cast<int>(before + value));
        // The looks fall 0.1 s before and 0.1 s after the expected end: at 1.1 s and 1.3 s for the
        // gem, at 0.35 s and 0.55 s for the gold.
        runFor(c.countSeconds - 0.1);
        EXPECT_NE(level()->getMoneyLabel()->getString(), total) << "still counting";
        runFor(0.2);
        EXPECT_EQ(level()->getMoneyLabel()->getString(), total) << "done after " << c.countSeconds << " s";
        // The claw was told to resume after receive() had already stopped it, so it is stopped
        // once more before the next pass.
        level()->getClawNode()->stopAllActions();
    }
}

TEST_F(LevelCatchTest, AStickBlowsUpWhatLiesWithinThirtyAndSetsOffATntThere)
{
    engine::Node* field = level()->getLevelNode();
    const engine::Vec2 blast(200, 120);
    StoneSprite* near = make<StoneSprite>();
    // The distances separate the two blasts. The stone at -90 is out of the stick's reach but 70
    // from the barrel, so only the barrel's blast can take it.
    near->setPosition(blast + engine::Vec2(29, 0));
    StoneSprite* far = make<StoneSprite>();
    far->setPosition(blast + engine::Vec2(0, 30));
    TNTSprite* barrel = make<TNTSprite>();
    barrel->setPosition(blast + engine::Vec2(-20, 0));
    StoneSprite* nearTheBarrel = make<StoneSprite>();
    nearTheBarrel->setPosition(blast + engine::Vec2(-90, 0));
    for (engine::Node* node : std::vector<engine::Node*>{near, far, barrel, nearTheBarrel}) field->addChild(node);

    engine::Sprite* stick = engine::Sprite::create();
    stick->setPosition(blast);
    level()->addChild(stick);
    // The action is never run on a node, so this reference is what holds it. The blow-up is called
    // directly, which skips the throw and puts the blast exactly where the stick lies.
    engine::RefPtr<LSThrowingDynamiteAction> thrown(LSThrowingDynamiteAction::create());
    thrown->finishDynamiteBlowUp(stick);
    EXPECT_FALSE(near->isVisible()) << "29 from the blast";
    // This has to be checked before any time passes: the stone is about 36 from the barrel, well
    // within the barrel's reach of 100.
    EXPECT_TRUE(far->isVisible()) << "30 from the blast is outside";
    EXPECT_TRUE(barrel->isBlowed()) << "the barrel within 30 goes off";
    EXPECT_EQ(stick->getParent(), nullptr) << "the stick is gone";
    runFor(2);
    EXPECT_FALSE(nearTheBarrel->isVisible()) << "the barrel's own blast reaches 100";
}

} // namespace
} // namespace leveltest
