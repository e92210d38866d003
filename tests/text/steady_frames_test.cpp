// Frames where no label changed allocate nothing: drawing a label that shows what it showed last
// frame is a lookup and two quads. A label whose text changes (a clock counting down) is laid out
// again with the buffers of the last layouts, so once they have held texts that size it allocates
// nothing either.
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "TextTestSupport.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
} // namespace

// Counts allocations in this test program while `counting` is set. The replacement pair is
// malloc/free on both sides, which the compiler cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

using namespace engine;
using namespace texttest;

namespace {

class SteadyFramesTest : public TextTest {};

TEST_F(SteadyFramesTest, DrawingUnchangedLabelsAllocatesNothing)
{
    RefPtr<Label> plain = Label::create("Gold: 100", kTitleFont, 16);
    RefPtr<Label> outlined = Label::create("Level 3", kTitleFont, 24);
    outlined->enableOutline(Color3B::black(), 1);
    RefPtr<Label> thai = Label::create("แตะใต้คนงานเหมือง", kThinFont, 12, Size(60, 0));
    Label* labels[] = {plain.get(), outlined.get(), thai.get()};
    for (Label* label : labels) draw(*label);   // warm up: rasterise once

    allocations = 0;
    counting = true;
    for (int frame = 0; frame < 10; ++frame) {
        drawn.beginFrame();
        for (Label* label : labels) {
            label->setString(label->getString());   // the game sets texts every frame; same text, no work
            label->draw(drawn, label->nodeToParentTransform(), 255);
        }
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(drawn.quads.size(), 4u);
}

TEST_F(SteadyFramesTest, ChangedTextsThatFitEarlierLayoutsAllocateNothing)
{
    struct Case {
        const char* what;
        RefPtr<Label> label;
        std::vector<std::string> texts;   // made before counting: a long string is an allocation itself
    };
    std::vector<std::string> seconds;
    for (int second = 60; second >= 0; --second) seconds.push_back(std::to_string(second));
    Case cases[] = {
        {"a clock counting down", Label::create("60", kTitleFont, 14), seconds},
        {"an outlined long line", Label::create("", kTitleFont, 12),
         {"Money goal: $1250 in this level", "Money goal: $650 in this level!!", "Money goal: $9 in the level"}},
        {"wrapped text in two scripts", Label::create("", kThinFont, 12, Size(60, 0)),
         {"แตะใต้คนงานเหมือง to drop the claw", "Tap below the miner แตะใต้คนงาน", "Chạm bên dưới thợ mỏ"}},
    };
    cases[1].label->enableOutline(Color3B::black(), 1);
    for (Case& c : cases) {
        for (const std::string& text : c.texts) {
            c.label->setString(text);   // warm up: each size laid out once (when its size is read)
            c.label->getContentSize();
        }
    }

    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Size firstSize = (c.label->setString(c.texts.front()), c.label->getContentSize());
        allocations = 0;
        counting = true;
        for (int pass = 0; pass < 3; ++pass) {
            for (const std::string& text : c.texts) {
                c.label->setString(text);
                c.label->getContentSize();
            }
        }
        counting = false;
        EXPECT_EQ(allocations.load(), 0) << "laying out texts that fit the buffers";
        c.label->setString(c.texts.front());
        EXPECT_EQ(c.label->getContentSize(), firstSize) << "and measuring them as before";
    }
}

} // namespace
