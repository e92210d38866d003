// Call-back actions: what they are called with, the objects they keep alive, and call-backs that
// end their own sequence or node.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// An object that says when it is destroyed.
class Tracked : public Ref {
public:
    static Tracked* create(bool* alive)
    {
        auto* object = new Tracked();
        object->alive_ = alive;
        *alive = true;
        object->autorelease();
        return object;
    }

private:
    ~Tracked() override { *alive_ = false; }
    bool* alive_ = nullptr;
};

class ActionsCallback : public enginetest::StageTest {};

struct HolderCase {
    const char* name;
    // A call-back action holding `object` that sets `ranWithObjectAlive` when it runs.
    std::function<FiniteTimeAction*(Tracked* object, bool* objectAlive, bool* ranWithObjectAlive)> make;
};

TEST_F(ActionsCallback, KeepsItsObjectsAliveUntilItRunsAndReleasesThemAfter)
{
    const std::vector<HolderCase> cases = {
        {"CallFunc target",
         [](Tracked* object, bool* alive, bool* ran) {
             return CallFunc::create([alive, ran] { *ran = *alive; }, object);
         }},
        {"CallFuncN target",
         [](Tracked* object, bool* alive, bool* ran) {
             return CallFuncN::create([alive, ran](Node*) { *ran = *alive; }, object);
         }},
        {"CallFuncO object",
         [](Tracked* object, bool* alive, bool* ran) {
             return CallFuncO::create([object, alive, ran](Ref* held) { *ran = *alive && held == object; }, object);
         }},
        {"CallFuncO target",
         [](Tracked* object, bool* alive, bool* ran) {
             return CallFuncO::create([alive, ran](Ref*) { *ran = *alive; }, nullptr, object);
         }},
    };
    for (const HolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool alive = false;
        bool ranWithObjectAlive = false;
        // The object's only owner is the autorelease pool, which drains every frame.
        Tracked* object = Tracked::create(&alive);
        node->runAction(Sequence::create({DelayTime::create(0.5f), c.make(object, &alive, &ranWithObjectAlive)}));
        step(30);  // the first step, then 29 frames: the call-back runs on the next, 30 after the first
        EXPECT_TRUE(alive);
        EXPECT_FALSE(ranWithObjectAlive);
        step();
        EXPECT_TRUE(ranWithObjectAlive);
        // The finished sequence goes at the end of that frame, and with it the last reference.
        EXPECT_FALSE(alive);
    }
}

TEST_F(ActionsCallback, NodeAndObjectCallbacksGetWhatTheyName)
{
    Node* calledWith = nullptr;
    Ref* objectGot = nullptr;
    Node* payload = Node::create();
    node->runAction(Sequence::create({CallFuncN::create([&](Node* n) { calledWith = n; }),
                                      CallFuncO::create([&](Ref* o) { objectGot = o; }, payload)}));
    step();
    EXPECT_EQ(calledWith, node);
    EXPECT_EQ(objectGot, payload);
}

TEST_F(ActionsCallback, ACopyCallsTheSameFunctionAndHoldsTheSameObject)
{
    bool alive = false;
    int calls = 0;
    RefPtr<CallFunc> original = CallFunc::create([&] { ++calls; }, Tracked::create(&alive));
    auto* copy = original->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTargetObject(), original->getTargetObject());
    node->runAction(copy);
    node->runAction(original->reverse());
    step();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(alive);  // the copies are gone; the original still holds it
    original.reset();
    EXPECT_FALSE(alive);
}

TEST_F(ActionsCallback, CallbackThatStopsItsOwnSequenceEndsItThere)
{
    int later = 0;
    node->runAction(Sequence::create({CallFunc::create([this] { node->stopAllActions(); }),
                                      CallFunc::create([&] { ++later; }), DelayTime::create(1)}));
    step(70);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsCallback, RemoveSelfTakesTheNodeOffAndEndsItsActions)
{
    bool alive = false;
    int later = 0;
    // The node's own reference is its parent's: removal with clean-up destroys it once the
    // action manager lets go at the end of the frame.
    auto* doomed = Node::create();
    scene->addChild(doomed);
    doomed->setUserObject(Tracked::create(&alive));
    doomed->runAction(Sequence::create({DelayTime::create(0.05f), RemoveSelf::create(),
                                        CallFunc::create([&] { ++later; })}));
    step(3);
    EXPECT_TRUE(alive);
    step();
    EXPECT_EQ(scene->getChildrenCount(), 1u);  // only `node` is left
    EXPECT_FALSE(alive);
    EXPECT_EQ(later, 0);
}

} // namespace
