// The scheduler and the action manager keep each node's entries in the node (their places in the
// lists, which move as others come and go) and only mark what is removed, sweeping it out later: the order in which updates, timers and actions run must be what removing at once
// gave, whoever comes and goes, in a pass or outside it, one at a time or by the hundred.
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/CallbackActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Writes its name on every update, timer firing and action step.
class Named : public Node {
public:
    std::string name;
    std::vector<std::string>* journal = nullptr;
    void update(float) override { journal->push_back(name); }
    void fireEveryFrame(const std::string& key)
    {
        schedule(key, [this](float) { journal->push_back(name); }, 0, kRepeatForever, 0);
    }
};

// An action that never ends and writes its target's name at each step.
class NamingAction : public ActionInterval {
public:
    static NamingAction* create(std::vector<std::string>* journal)
    {
        auto* action = new NamingAction();
        action->initWithDuration(1e6f);
        action->journal_ = journal;
        action->autorelease();
        return action;
    }
    void update(float) override { journal_->push_back(static_cast<Named*>(getTarget())->name); }
    NamingAction* clone() const override { return create(journal_); }
    NamingAction* reverse() const override { return clone(); }

private:
    std::vector<std::string>* journal_ = nullptr;
};

// An action that never ends and writes its own label at each step.
class LabelledAction : public ActionInterval {
public:
    static LabelledAction* create(std::vector<std::string>* journal, std::string label)
    {
        auto* action = new LabelledAction();
        action->initWithDuration(1e6f);
        action->journal_ = journal;
        action->label_ = std::move(label);
        action->autorelease();
        return action;
    }
    void update(float) override { journal_->push_back(label_); }
    LabelledAction* clone() const override { return create(journal_, label_); }
    LabelledAction* reverse() const override { return clone(); }

private:
    std::vector<std::string>* journal_ = nullptr;
    std::string label_;
};

class ScheduleOrderTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = runScene(Scene::create());
    }
    // The name comes in as a string and is moved in (GCC 12 at -O3 warns on assigning a literal).
    Named* make(std::string name)
    {
        auto* node = createAutoreleased<Named>();
        node->name = std::move(name);
        node->journal = &journal;
        scene->addChild(node);
        return node;
    }
    std::vector<std::string> oneFrame()
    {
        journal.clear();
        step();
        return journal;
    }

    Scene* scene = nullptr;
    std::vector<std::string> journal;
};

using Names = std::vector<std::string>;

TEST_F(ScheduleOrderTest, AnUpdateUnscheduledAndScheduledAgainRunsAfterThoseScheduledMeanwhile)
{
    Named* a = make("a");
    Named* b = make("b");
    a->scheduleUpdate();
    b->scheduleUpdate();
    EXPECT_EQ(oneFrame(), (Names{"a", "b"}));
    a->unscheduleUpdate();
    Named* c = make("c");
    c->scheduleUpdate();
    a->scheduleUpdate();
    EXPECT_EQ(oneFrame(), (Names{"b", "c", "a"}));
}

TEST_F(ScheduleOrderTest, ATimerTargetEmptiedOutsideThePassRejoinsAtTheEndButKeepsItsPlaceInsideIt)
{
    Named* a = make("a");
    Named* b = make("b");
    a->fireEveryFrame("tick");
    b->fireEveryFrame("tick");
    EXPECT_EQ(oneFrame(), (Names{"a", "b"}));

    // Outside the pass: a's last timer goes, so a leaves the order and comes back after b.
    a->unschedule("tick");
    a->fireEveryFrame("tock");
    EXPECT_EQ(oneFrame(), (Names{"b", "a"}));

    // Inside the pass: b drops every timer it has for a new one, and keeps its place before a.
    b->schedule("swap", [b](float) {
        b->journal->push_back("swap");
        b->unschedule("tick");
        b->unschedule("swap");
        b->fireEveryFrame("tock");
    }, 0, kRepeatForever, 0);
    EXPECT_EQ(oneFrame(), (Names{"b", "swap", "a"}));
    EXPECT_EQ(oneFrame(), (Names{"b", "a"})) << "the new timer starts with the next frame, in b's old place";
}

TEST_F(ScheduleOrderTest, HundredsComingAndGoingLeaveTheRestInTheirOrder)
{
    std::vector<Named*> nodes;
    for (int i = 0; i < 300; ++i) {
        Named* node = make(std::to_string(i));
        node->scheduleUpdate();
        node->fireEveryFrame("tick");
        node->runAction(NamingAction::create(&journal));
        nodes.push_back(node);
    }
    step();
    // Two of every three go (more than are left: the marked entries are swept out on the way).
    Names kept;
    for (int i = 0; i < 300; ++i) {
        if (i % 3 == 0) {
            kept.push_back(std::to_string(i));
            continue;
        }
        nodes[static_cast<std::size_t>(i)]->unscheduleUpdate();
        nodes[static_cast<std::size_t>(i)]->unschedule("tick");
        nodes[static_cast<std::size_t>(i)]->stopAllActions();
    }
    // Then some come back: they join at the end, in the order they came back.
    for (int i : {299, 1, 151}) {
        Named* node = nodes[static_cast<std::size_t>(i)];
        node->scheduleUpdate();
        node->fireEveryFrame("tick");
        node->runAction(NamingAction::create(&journal));
    }
    Names once = kept;
    for (const char* back : {"299", "1", "151"}) once.push_back(back);
    Names expected = once;                                     // the actions
    expected.insert(expected.end(), once.begin(), once.end());  // the updates
    expected.insert(expected.end(), once.begin(), once.end());  // the timers
    EXPECT_EQ(oneFrame(), expected);
}

TEST_F(ScheduleOrderTest, ATargetWhoseActionsAllStoppedStepsAfterTargetsThatGotActionsMeanwhile)
{
    Named* a = make("a");
    Named* b = make("b");
    a->runAction(NamingAction::create(&journal));
    b->runAction(NamingAction::create(&journal));
    EXPECT_EQ(oneFrame(), (Names{"a", "b"}));
    a->stopAllActions();
    Named* c = make("c");
    c->runAction(NamingAction::create(&journal));
    a->runAction(NamingAction::create(&journal));
    EXPECT_EQ(oneFrame(), (Names{"b", "c", "a"}));
    EXPECT_EQ(a->numberOfRunningActions(), 1u);
}

TEST_F(ScheduleOrderTest, UpdatesPlacedOutOfOrderAreStillTheOnesTheirNodesUnschedule)
{
    // A lower priority goes in before the others, moving their places in the list: unscheduling any of
    // them afterwards must remove that one, not whichever was at its old place.
    Named* a = make("a");
    Named* b = make("b");
    Named* c = make("c");
    for (Named* node : {a, b, c}) node->scheduleUpdate();
    Named* first = make("first");
    first->scheduleUpdateWithPriority(-5);
    EXPECT_EQ(oneFrame(), (Names{"first", "a", "b", "c"}));
    b->unscheduleUpdate();
    EXPECT_EQ(oneFrame(), (Names{"first", "a", "c"}));
    c->scheduleUpdateWithPriority(-10);  // re-sorted: c moves to the front
    a->unscheduleUpdate();
    EXPECT_EQ(oneFrame(), (Names{"c", "first"}));
    first->removeFromParentAndCleanup(true);
    b->scheduleUpdate();
    EXPECT_EQ(oneFrame(), (Names{"c", "b"}));
}

TEST_F(ScheduleOrderTest, ANodesManyActionsStepInTheOrderTheyWereRunWhicheverAreStopped)
{
    // More actions than a node keeps beside it, stopped from the middle, by tag and by action, outside
    // the pass and from inside it: the rest step in the order they were run, and new ones after them.
    Named* before = make("before");  // its actions step before a's
    before->runAction(LabelledAction::create(&journal, "b"));
    Named* a = make("a");
    std::vector<Action*> actions;
    for (const char* label : {"1", "2", "3", "4", "5", "6"}) {
        Action* action = LabelledAction::create(&journal, label);
        action->setTag(label[0] - '0');
        actions.push_back(a->runAction(action));
    }
    EXPECT_EQ(oneFrame(), (Names{"b", "1", "2", "3", "4", "5", "6"}));
    a->stopAction(actions[1]);
    a->stopActionByTag(5);
    EXPECT_EQ(oneFrame(), (Names{"b", "1", "3", "4", "6"}));
    EXPECT_EQ(a->numberOfRunningActions(), 4u);
    // From inside the pass, before a's turn: two of a's are skipped at once.
    before->runAction(CallFunc::create([&] {
        a->stopAction(actions[2]);
        a->stopAction(actions[0]);
    }));
    EXPECT_EQ(oneFrame(), (Names{"b", "4", "6"}));
    a->runAction(LabelledAction::create(&journal, "7"));
    EXPECT_EQ(oneFrame(), (Names{"b", "4", "6", "7"}));
    EXPECT_EQ(a->getActionByTag(4), actions[3]);
    EXPECT_EQ(a->getActionByTag(3), nullptr);
    EXPECT_EQ(a->numberOfRunningActions(), 3u);
    a->stopAllActions();
    EXPECT_EQ(oneFrame(), Names{"b"});
    EXPECT_EQ(a->numberOfRunningActions(), 0u);
}

} // namespace
