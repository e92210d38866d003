// Touch and back-key dispatch: targeted before standard, priorities, claiming and swallowing,
// changes during a dispatch, layers turned off.
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// A layer that writes what it receives; in one-by-one mode it claims touches when `claims` is set.
class ProbeLayer : public Layer {
public:
    // The layer comes back with touch already on, so a test that needs it off has to turn it off
    // itself. claims matters in one-by-one mode only, as touchesBegan does not look at it.
    static ProbeLayer* create(const std::string& name, Journal* journal, TouchMode mode, int priority = 0,
                              bool claims = true, bool swallows = true)
    {
        auto* layer = createAutoreleased<ProbeLayer>();
        layer->name = name;
        layer->journal = journal;
        layer->claims = claims;
        layer->setTouchMode(mode);
        layer->setTouchPriority(priority);
        layer->setSwallowsTouches(swallows);
        // Comes last, so that the layer is turned on with its final mode, priority and swallowing.
        layer->setTouchEnabled(true);
        return layer;
    }
    bool touchBegan(Touch*) override
    {
        journal->push_back(name + " began");
        if (onBegan) onBegan();
        // The return value is the claim: a layer that answers false hears nothing of this touch's
        // end.
        return claims;
    }
    void touchEnded(Touch*) override { journal->push_back(name + " ended"); }
    void touchesBegan(const TouchSet& touches) override
    {
        // Records how many touches came in one call, which one-by-one mode has no need for.
        journal->push_back(name + " began x" + std::to_string(touches.size()));
        if (onBegan) onBegan();
    }
    void touchesEnded(const TouchSet&) override { journal->push_back(name + " ended"); }
    void keyBackClicked() override
    {
        journal->push_back(name + " back");
        if (onBack) onBack();
    }

    std::string name;
    Journal* journal = nullptr;
    bool claims = true;
    // The hooks run inside the dispatch, after the entry is written, and let a test change
    // handlers at that moment. An empty hook is skipped.
    std::function<void()> onBegan;
    std::function<void()> onBack;
};

class TouchTest : public enginetest::EngineTest {
protected:
    Scene* scene = nullptr;
    Journal journal;
    // Every test starts with an empty scene already running, so a layer given to add() goes onto
    // the stage at once.
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = runScene(Scene::create());
    }
    // The scene keeps the layer alive; the pointer returned is not an owner.
    ProbeLayer* add(const std::string& name, TouchMode mode, int priority = 0, bool claims = true, bool swallows = true)
    {
        auto* layer = ProbeLayer::create(name, &journal, mode, priority, claims, swallows);
        scene->addChild(layer);
        return layer;
    }
};

TEST_F(TouchTest, TargetedHandlersGoFirstByPriorityAndASwallowingClaimStopsTheRest)
{
    // -500 is the lowest number here and still does not put this layer first: priorities are
    // compared only within one kind of handler, and targeted ones go ahead of standard ones.
    add("standard", TouchMode::AllAtOnce, -500);
    add("late", TouchMode::OneByOne, 10);
    // Added after "late" but asked before it, since -128 comes before 0 and 10.
    add("early", TouchMode::OneByOne, -128, /*claims*/ false);
    add("claimer", TouchMode::OneByOne, 0);
    tap({10, 10});
    step();
    // "early" declines, "claimer" claims and swallows: "late" and the standard layer see nothing,
    // and the end goes only to the one that claimed the touch.
    EXPECT_EQ(journal, (Journal{"early began", "claimer began", "claimer ended"}));
}

TEST_F(TouchTest, ANonSwallowingClaimLetsTheTouchGoOn)
{
    add("standard", TouchMode::AllAtOnce);
    add("watcher", TouchMode::OneByOne, -10, true, /*swallows*/ false);
    tap({10, 10});
    step();
    // The watcher claimed the touch and so gets its end too, while the standard layer gets the
    // same touch as a set of one. The targeted layer goes first in both phases.
    EXPECT_EQ(journal, (Journal{"watcher began", "standard began x1", "watcher ended", "standard ended"}));
}

TEST_F(TouchTest, EqualPrioritiesKeepTheOrderOfRegistration)
{
    add("first", TouchMode::AllAtOnce, 0);
    add("second", TouchMode::AllAtOnce, 0);
    // The touch is never lifted, so the journal holds nothing but the two beginnings.
    touchDown({1, 1});
    step();
    EXPECT_EQ(journal, (Journal{"first began x1", "second began x1"}));
}

TEST_F(TouchTest, HandlersAddedOrRemovedDuringADispatchTakeEffectAfterIt)
{
    ProbeLayer* first = add("first", TouchMode::AllAtOnce, 0);
    ProbeLayer* second = add("second", TouchMode::AllAtOnce, 1);
    // Made without add() so that its touch can be turned off before it enters the scene.
    ProbeLayer* added = ProbeLayer::create("added", &journal, TouchMode::AllAtOnce, 2);
    added->setTouchEnabled(false);
    scene->addChild(added);
    // Runs in the middle of the first dispatch: "second" is turned off before its turn and "added"
    // is turned on. Neither change may show in the touch being delivered.
    first->onBegan = [&] {
        second->setTouchEnabled(false);
        added->setTouchEnabled(true);
        first->onBegan = nullptr;
    };
    touchDown({1, 1});
    step();
    EXPECT_EQ(journal, (Journal{"first began x1", "second began x1"}));
    journal.clear();
    // The end of the old touch and the beginning of a new one are both delivered by the one step
    // below.
    touchUp({1, 1});
    touchDown({2, 2}, 1);
    step();
    // "added" is told of the end of a touch whose beginning it never got, since standard handlers
    // are not tied to single touches. "second" is out by now.
    EXPECT_EQ(journal, (Journal{"first ended", "added ended", "first began x1", "added began x1"}));
}

TEST_F(TouchTest, ALayerRemovedFromTheStageDuringItsOwnTouchStaysAliveUntilTheDispatchEnds)
{
    ProbeLayer* layer = add("doomed", TouchMode::OneByOne);
    // Takes the layer off the scene from inside its own touchBegan, which still reads claims after
    // the hook returns. The object therefore has to outlive the scene's reference.
    layer->onBegan = [&] { layer->removeFromParent(); };
    touchDown({1, 1});
    step();  // the sanitizer build catches a use after free here
    EXPECT_EQ(journal, (Journal{"doomed began"}));
}

TEST_F(TouchTest, LayersWithTouchOffGetNothingAndRemoveAllEmptiesBothLists)
{
    ProbeLayer* off = add("off", TouchMode::AllAtOnce);
    off->setTouchEnabled(false);
    // Declines the claim, so it would not shield the standard layer: if either list kept its
    // handler, the tap would leave an entry.
    add("targeted", TouchMode::OneByOne, 0, false);
    add("standard", TouchMode::AllAtOnce);
    Director::getInstance().getTouchDispatcher().removeAllDelegates();
    tap({1, 1});
    step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(TouchTest, TurningTouchesOffOnEveryLayerOfATreeSilencesNestedLayers)
{
    ProbeLayer* outer = add("outer", TouchMode::AllAtOnce);
    auto* inner = ProbeLayer::create("inner", &journal, TouchMode::OneByOne, -128, false);
    outer->addChild(inner);
    // Touch is a switch of each layer's own, so the nested layer is turned off by name and not
    // through its parent.
    for (Layer* layer : {static_cast<Layer*>(outer), static_cast<Layer*>(inner)}) layer->setTouchEnabled(false);
    tap({1, 1});
    step();
    EXPECT_TRUE(journal.empty());
    for (Layer* layer : {static_cast<Layer*>(outer), static_cast<Layer*>(inner)}) layer->setTouchEnabled(true);
    touchDown({1, 1});
    step();
    // The inner layer goes first because it is targeted, and as it declines the claim the touch
    // still reaches the outer one.
    EXPECT_EQ(journal, (Journal{"inner began", "outer began x1"}));
}

TEST_F(TouchTest, BackKeyReachesEveryLayerThatEnabledIt)
{
    ProbeLayer* a = add("a", TouchMode::AllAtOnce);
    ProbeLayer* b = add("b", TouchMode::AllAtOnce);
    // Never turns its keypad on, so it must not appear in the journal although it is on the same
    // stage.
    add("silent", TouchMode::AllAtOnce);
    a->setKeypadEnabled(true);
    b->setKeypadEnabled(true);
    // Turns b off while the first press is being delivered; a stands ahead of b, so b has not had
    // its turn yet.
    a->onBack = [&] { b->setKeypadEnabled(false); };
    pressBack();
    step();
    EXPECT_EQ(journal, (Journal{"a back", "b back"})) << "a removal during the dispatch takes effect after it";
    journal.clear();
    pressBack();
    step();
    // By the second press the removal has taken hold and only a is left.
    EXPECT_EQ(journal, (Journal{"a back"}));
}

} // namespace
