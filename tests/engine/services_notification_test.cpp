// The notification centre: synchronous, ordered delivery that survives observers changing the
// observer list while a post runs.
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/events/NotificationCenter.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Registers small callbacks with the shared NotificationCenter, posts names to it and compares the
// labels collected in calls with the expected sequence. Delivery is synchronous, so the vector is
// complete as soon as postNotification returns. Several cases remove or add registrations from
// inside a callback, to pin down what the running post, an enclosing post and the next post each
// see. The exact observer counts require that a test starts with no registrations left in the
// centre.
class NotificationTest : public enginetest::EngineTest {
protected:
    NotificationCenter& center = NotificationCenter::getInstance();
    // Targets only identify registrations; any engine object will do.
    RefPtr<Integer> a = Integer::create(1);
    RefPtr<Integer> b = Integer::create(2);
    RefPtr<Integer> c = Integer::create(3);
    RefPtr<Integer> d = Integer::create(4);
    std::vector<std::string> calls;

    // An observer that only notes that it ran.
    void observe(Ref* target, const std::string& name, const std::string& label, Ref* sender = nullptr)
    {
        // The label is captured by value because the callback runs after observe has returned,
        // when the reference parameter may no longer be valid. A null sender means no filter.
        center.addObserver(target, name, [this, label](Ref*) { calls.push_back(label); }, sender);
    }
};

TEST_F(NotificationTest, ObserversRunInOrderAfterTheListenerAndGetTheBoxedObjectUntouched)
{
    std::vector<Ref*> received;
    center.setPostListener([&](std::string_view name, Ref* object) {
        calls.push_back("listener:" + std::string(name));
        received.push_back(object);
    });
    // Registering c, a, b rather than a, b, c makes the expected 3, 1, 2 prove registration order
    // and not the order of creation.
    for (Ref* target : {c.get(), a.get(), b.get()}) {
        center.addObserver(target, "gold", [&, target](Ref* object) {
            calls.push_back(std::to_string(static_cast<Integer*>(target)->getValue()));
            received.push_back(object);
        });
    }
    // Same target and name as an existing entry, so the count stays at three and "duplicate" is
    // absent from the calls below.
    center.addObserver(a, "gold", [&](Ref*) { calls.push_back("duplicate"); });  // ignored
    EXPECT_EQ(center.observerCount(), 3u);

    Integer* amount = Integer::create(250);
    center.postNotification("gold", amount);
    EXPECT_EQ(calls, (std::vector<std::string>{"listener:gold", "3", "1", "2"}));
    // One entry from the listener and one from each of three observers, all holding the same
    // pointer.
    ASSERT_EQ(received.size(), 4u);
    for (Ref* object : received) EXPECT_EQ(object, amount);
    EXPECT_EQ(amount->getValue(), 250);
    EXPECT_EQ(amount->getReferenceCount(), 1u) << "the centre neither retains nor releases the object";

    calls.clear();
    center.postNotification("silver");
    EXPECT_EQ(calls, (std::vector<std::string>{"listener:silver"})) << "the listener hears posts nobody observes";
}

TEST_F(NotificationTest, AnObserverRemovingItselfAndALaterOneDuringAPost)
{
    observe(a, "tick", "a");
    center.addObserver(b, "tick", [&](Ref*) {
        calls.push_back("b");
        // The callback goes on using its captures after removing its own registration, so the
        // centre has to keep a running callback alive until it returns.
        center.removeObserver(b, "tick");
        center.removeObserver(c, "tick");
    });
    observe(c, "tick", "c");
    observe(d, "tick", "d");

    center.postNotification("tick");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_FALSE(center.isObserving(b, "tick"));
    EXPECT_FALSE(center.isObserving(c, "tick"));

    calls.clear();
    center.postNotification("tick");
    // The second post shows the two entries are gone for good, not merely skipped during the
    // first.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(center.observerCount(), 2u);
}

TEST_F(NotificationTest, AnObserverAddedDuringAPostWaitsForTheNextPost)
{
    center.addObserver(a, "tick", [&](Ref*) {
        calls.push_back("a");
        observe(b, "tick", "b");  // a second add on later posts is ignored
    });
    observe(c, "tick", "c");

    center.postNotification("tick");
    // The entry for b joins the list while it is being walked, so the walk must not run on into
    // entries added after the post began.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));

    calls.clear();
    center.postNotification("tick");
    // New entries go to the end, which puts b after c although a registered it.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(NotificationTest, RemovingAllObserversOfATargetRemovesEveryRegistration)
{
    for (const char* name : {"tick", "gold", "level-end"}) observe(a, name, std::string("a-") + name);
    observe(b, "gold", "b-gold");

    // The result is the number of registrations removed: one for each of the three names, then
    // zero once none is left.
    EXPECT_EQ(center.removeAllObservers(a), 3);
    EXPECT_EQ(center.removeAllObservers(a), 0);
    for (const char* name : {"tick", "gold", "level-end"}) {
        EXPECT_FALSE(center.isObserving(a, name)) << name;
        center.postNotification(name);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"b-gold"}));

    // Inside a post, the target's later registrations go quiet at once.
    calls.clear();
    int removed = 0;
    center.addObserver(c, "bonus", [&](Ref*) {
        calls.push_back("c-bonus");
        removed = center.removeAllObservers(d);
    });
    observe(d, "bonus", "d-bonus");
    observe(d, "tick", "d-tick");
    center.postNotification("bonus");
    center.postNotification("tick");
    // The two removed are d's "bonus" and "tick" entries, although just "bonus" was being posted.
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"c-bonus"}));
}

TEST_F(NotificationTest, ASenderFilterLetsOnlyThatSendersPostsThrough)
{
    RefPtr<Integer> miner = Integer::create(10);
    RefPtr<Integer> rival = Integer::create(11);
    observe(a, "caught", "filtered", miner);
    observe(b, "caught", "any");

    center.postNotification("caught", miner);
    center.postNotification("caught", rival);
    center.postNotification("caught");
    // The miner's post reaches both observers, while the rival's post and the one without a sender
    // reach just the unfiltered one: 2 + 1 + 1 calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"filtered", "any", "any", "any"}));
}

TEST_F(NotificationTest, NestedPostsDeliverInsideAndRemovalsThereHoldForTheOuterPost)
{
    observe(a, "outer", "a");
    center.addObserver(b, "outer", [&](Ref*) {
        calls.push_back("b-begin");
        center.postNotification("inner");
        calls.push_back("b-end");
    });
    center.addObserver(c, "inner", [&](Ref*) {
        calls.push_back("c");
        center.removeObserver(c, "inner");
        // This removes an entry of the outer post from within the inner one; the outer walk has
        // yet to reach d and must skip it.
        center.removeObserver(d, "outer");
    });
    observe(d, "outer", "d");
    RefPtr<Integer> e = Integer::create(5);
    observe(e, "outer", "e");

    // Had the inner post compacted the list, the outer walk would shift past "e".
    center.postNotification("outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b-begin", "c", "b-end", "e"}));

    calls.clear();
    center.postNotification("outer");
    // The inner post still happens but finds no observer, so nothing stands between "b-begin" and
    // "b-end".
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b-begin", "b-end", "e"}));
    // Five registrations less c and d leave a, b and e.
    EXPECT_EQ(center.observerCount(), 3u);
}

} // namespace
