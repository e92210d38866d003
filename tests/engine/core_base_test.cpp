// Reference counting, the autorelease pool, containers and the manual clock.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

using namespace engine;

namespace {

// Checks the engine's base layer by its counts and values: object lifetimes, child order, the
// manual clock, file lookup and log escaping. A new object starts with one reference that belongs
// to the autorelease pool, so the tests step a frame or drain the pool before they read counts
// that should show lasting owners only. Totals of live objects are compared with a number taken
// beforehand, because other objects may exist already. The clock tests use clocks of their own and
// no fixture.
class BaseTest : public enginetest::EngineTest {};

TEST_F(BaseTest, AutoreleasedObjectsLiveUntilTheEndOfTheFrame)
{
    runScene(Scene::create());
    // Taken after the scene is running, so that the scene itself is part of the baseline.
    const long before = Ref::liveObjectCount();
    Integer* box = Integer::create(7);
    EXPECT_EQ(Ref::liveObjectCount(), before + 1);
    EXPECT_EQ(box->getReferenceCount(), 1u);
    step();
    EXPECT_EQ(Ref::liveObjectCount(), before);

    RefPtr<Integer> held = Integer::create(8);
    // Before this step the object has two references, the pool's and the RefPtr's. The end of the
    // frame drops the pool's, which leaves one.
    step();
    EXPECT_EQ(held->getValue(), 8);
    EXPECT_EQ(held->getReferenceCount(), 1u);
}

TEST_F(BaseTest, ContainersHoldReferencesAndReleaseThemOnRemoval)
{
    RefPtr<Array> array = Array::create();
    RefPtr<Dictionary> dictionary = Dictionary::create();
    RefPtr<String> text = String::create("gold");
    // Takes away the pool's references from the three create calls. Without this the count below
    // would be 5 and not 4.
    AutoreleasePool::current().drain();
    array->addObject(text);
    dictionary->setObject(text, "kind");
    dictionary->setObject(text, 41);
    // One reference for the local RefPtr, one for the array and two for the dictionary, which
    // holds the same object under a string key and a number key.
    EXPECT_EQ(text->getReferenceCount(), 4u);
    EXPECT_EQ(dictionary->objectForKeyAs<String>("kind")->getString(), "gold");
    EXPECT_EQ(dictionary->objectForKey(41), text.get());
    // Asking for the wrong type gives null, not a pointer cast to a class that the object is not.
    EXPECT_EQ(dictionary->objectForKeyAs<Integer>("kind"), nullptr);
    array->removeObject(text);
    dictionary->removeAllObjects();
    EXPECT_EQ(text->getReferenceCount(), 1u);
}

TEST_F(BaseTest, ChildrenAreRetainedByTheirParentAndFreedWithIt)
{
    const long before = Ref::liveObjectCount();
    {
        // The inner scope ends the parent's only lasting reference. The child has no owner but the
        // parent, so both must be gone when the scope closes.
        RefPtr<Node> parent = Node::create();
        Node* child = Node::create();
        parent->addChild(child);
        AutoreleasePool::current().drain();
        EXPECT_EQ(child->getReferenceCount(), 1u);
        EXPECT_EQ(child->getParent(), parent.get());
    }
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST_F(BaseTest, ChildrenAreOrderedByZThenByArrival)
{
    RefPtr<Node> parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    parent->addChild(c, 1);
    // b comes first with z -1. a and c share z 1, so the order of adding decides between them.
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, a, c}));
    parent->reorderChild(a, 1);  // re-ordering makes it the latest arrival of its z
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, c, a}));
}

TEST(ManualClockTest, SixtyFramesMakeExactlyOneSecond)
{
    ManualClock clock(1000);
    // A frame is 16,666.67 µs. Cutting each one to whole microseconds would lose 40 µs in a second
    // and rounding each up would gain 20, so an exact result needs the fraction carried over.
    for (int i = 0; i < 60; ++i) clock.advance(1.0 / 60);
    EXPECT_EQ(clock.nowMicroseconds(), 1001 * 1000000LL);
    EXPECT_EQ(clock.nowSeconds(), 1001);
    EXPECT_EQ(clock.nowMilliseconds(), 1001000);
    clock.advance(0.0015);
    // The clock stands at 1,001,001,500 µs, and the half millisecond is cut off, not rounded up.
    EXPECT_EQ(clock.nowMilliseconds(), 1001001);
    clock.setHourOverride(21);
    EXPECT_EQ(clock.localHour(), 21);
}

TEST(ManualClockTest, TheClockHoldsInt64MicrosecondsAndStopsAtItsLatestMomentInsteadOfOverflowing)
{
    // The bound is the int64_t the clock counts in, whatever time_t and long are on the target.
    static_assert(Clock::kLatestWholeSecond == 9223372036854LL);
    // The largest int64_t is 9,223,372,036,854,775,807, so 775,807 µs are left after the latest
    // whole second: 0.7 s fits and 1.0 s does not.
    EXPECT_TRUE(Clock::canAdvance(Clock::kLatestWholeSecond * 1000000, 0.7));
    EXPECT_FALSE(Clock::canAdvance(Clock::kLatestWholeSecond * 1000000, 1.0)) << "a second on overflows";
    EXPECT_TRUE(Clock::canAdvance(ManualClock::kDefaultEpoch * 1000000LL, 9.2e12));
    EXPECT_FALSE(Clock::canAdvance(ManualClock::kDefaultEpoch * 1000000LL, 9.3e12)) << "a script's background 9.3e12";
    // These steps have to be refused before they are turned into an integer, because converting a
    // double that is out of range, infinite or not a number is undefined in C++.
    EXPECT_FALSE(Clock::canAdvance(0, 1e300));
    EXPECT_FALSE(Clock::canAdvance(0, std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(Clock::canAdvance(0, std::nan("")));
    // A moment before zero is refused even when the step is zero.
    EXPECT_FALSE(Clock::canAdvance(-1, 0));

    ManualClock late(Clock::kLatestWholeSecond - 2);
    late.advance(1.5);
    // Two seconds before the bound plus 1.5 s is half a second short of it, and whole seconds are
    // cut, which gives the bound minus one.
    EXPECT_EQ(late.nowSeconds(), Clock::kLatestWholeSecond - 1);
    for (int i = 0; i < 3; ++i) late.advance(9.3e12);
    // The checks fix only the limits, not the exact moment reached: later than the start and never
    // past the last second.
    EXPECT_GT(late.nowMicroseconds(), (Clock::kLatestWholeSecond - 2) * 1000000) << "it does not wrap around";
    EXPECT_LE(late.nowSeconds(), Clock::kLatestWholeSecond);
    late.advance(1.0 / 60);
    EXPECT_LE(late.nowSeconds(), Clock::kLatestWholeSecond);

    ManualClock beyond(Clock::kLatestWholeSecond + 1);
    EXPECT_EQ(beyond.nowSeconds(), Clock::kLatestWholeSecond) << "an epoch it cannot hold starts at the latest one";
}

TEST_F(BaseTest, SearchPathsAreTriedInOrderThenTheRoot)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::path(dataDir()) / "res";
    for (const char* folder : {"first", "second"}) fs::create_directories(root / folder);
    // Both folders hold an a.txt with different text, so the text read tells which search path
    // won.
    std::ofstream(root / "second" / "a.txt") << "second";
    std::ofstream(root / "first" / "a.txt") << "first";
    std::ofstream(root / "b.txt") << "root";
    FileUtils& files = FileUtils::getInstance();
    files.setResourceRoot(root.string());
    files.setSearchPaths({"first", "second"});
    EXPECT_EQ(files.readText("a.txt").value_or(""), "first");
    files.setSearchPaths({"second", "first"});
    EXPECT_EQ(files.readText("a.txt").value_or(""), "second");
    EXPECT_EQ(files.readText("b.txt").value_or(""), "root");
    EXPECT_FALSE(files.readText("missing.txt").has_value());
    // An empty name must not resolve to a folder such as the root.
    EXPECT_EQ(files.fullPathForFilename(""), "");
}

} // namespace

namespace {

TEST_F(BaseTest, LogLinesEscapeBytesThatAreNotPrintableText)
{
    struct Case {
        std::string quoted;
        std::string written;
    };
    // Well-formed text passes unchanged, and each byte that does not is written separately as \x
    // with two capital hex digits. C0 AF is an overlong form of '/', and ED A0 80 would be the
    // surrogate U+D800. C2 85 is well-formed UTF-8 but stands for the control character U+0085, so
    // it is escaped as well.
    const Case cases[] = {
        {"plain text", "plain text"},
        {"caf\xC3\xA9 \xE0\xB8\x97\xE0\xB8\xADง", "caf\xC3\xA9 \xE0\xB8\x97\xE0\xB8\xADง"},  // UTF-8 stays as it is
        {"two\nlines\r\tand a bell\x07", "two\\x0Alines\\x0D\\x09and a bell\\x07"},
        {"cut \xE0\xB8", "cut \\xE0\\xB8"},                 // a character cut short
        {"lone \xBF continuation", "lone \\xBF continuation"},
        {"overlong \xC0\xAF slash", "overlong \\xC0\\xAF slash"},
        {"surrogate \xED\xA0\x80", "surrogate \\xED\\xA0\\x80"},
        {"C1 control \xC2\x85", "C1 control \\xC2\\x85"},
        {"delete \x7F", "delete \\x7F"},
    };
    for (const Case& c : cases) {
        clearLog();
        engine::log("file says '%s'", c.quoted.c_str());
        // A raw line break in the quoted text could have split the message in two; escaped, it
        // stays one line.
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_EQ(logLines()[0], "file says '" + c.written + "'") << "quoting " << c.written;
    }
}

} // namespace
