// The maker's small utilities: clock, base64, child collection and frame lists.

#include <cstdio>
#include <string>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"
#include "foundation/Utils.h"
#include "support/EngineFixture.h"

namespace {

using nembrisk::Utils;

class UtilsTest : public enginetest::StageTest {};

// The difference can be exactly 1000 because the reading follows the clock that advanceClock
// moves. Only the difference is checked, so the clock may start at any value.
TEST_F(UtilsTest, MillisecondReadingsOneSecondApartDifferByAThousand)
{
    const int64_t before = Utils::getMilisecondTime();
    advanceClock(1.0);
    EXPECT_EQ(Utils::getMilisecondTime() - before, 1000);
}

// Builds the long Base64 input: 66 copies of the group eHh4 decode to 198 bytes and the closing
// eHg= adds two, which makes 200. Zero times gives an empty string.
std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

struct Base64Case {
    std::string encoded;
    std::string decoded;
};

class Base64Test : public UtilsTest, public ::testing::WithParamInterface<Base64Case> {};

TEST_P(Base64Test, DecodesToTheTextUpToItsFirstZero)
{
    // getString is compared as a whole std::string, so bytes kept after an embedded zero would
    // fail the case: YWIAY2Q= holds a, b, zero, c, d and must read as ab.
    EXPECT_EQ(Utils::b64Decode(GetParam().encoded.c_str())->getString(), GetParam().decoded);
}

INSTANTIATE_TEST_SUITE_P(Utils, Base64Test, ::testing::Values(
    Base64Case{"", ""},
    Base64Case{"TQ==", "M"},
    Base64Case{"TWE=", "Ma"},
    Base64Case{"TWFu", "Man"},
    Base64Case{"wqkgMjAyNiBOZW1icmlzaw==", "\xC2\xA9 2026 Nembrisk"},
    // An embedded zero ends the text, as a C string would.
    Base64Case{"YWIAY2Q=", "ab"},
    // 200 decoded bytes: more than a fixed 128-byte block could hold.
    Base64Case{repeated("eHh4", 66) + "eHg=", std::string(200, 'x')}));

TEST_F(UtilsTest, ChildrenAreCollectedInPreOrderWithoutTheExcludedSubtree)
{
    engine::Node* root = engine::Node::create();
    engine::Node* a = engine::Node::create();
    engine::Node* a1 = engine::Node::create();
    engine::Node* dialog = engine::Node::create();
    engine::Node* d1 = engine::Node::create();
    engine::Node* b = engine::Node::create();
    root->addChild(a);
    a->addChild(a1);
    root->addChild(dialog);
    dialog->addChild(d1);
    // b is added after the excluded dialog, so the test also shows that the walk goes on to later
    // siblings once it has skipped a subtree.
    root->addChild(b);

    // The root itself is not collected, and leaving out dialog leaves out d1 too. Six nodes
    // therefore give three entries: a, its child a1, then b.
    engine::Array* nodes = Utils::getChildrenRecursively(root, dialog);
    ASSERT_EQ(nodes->count(), 3u);
    EXPECT_EQ(nodes->objectAtIndex(0), a);
    EXPECT_EQ(nodes->objectAtIndex(1), a1);
    EXPECT_EQ(nodes->objectAtIndex(2), b);
    // A childless node gives an empty array rather than null, and a null exclusion is accepted.
    EXPECT_EQ(Utils::getChildrenRecursively(a1, nullptr)->count(), 0u);
}

class FramesArrayTest : public UtilsTest {
protected:
    static void addFrames(const char* format, int count) { enginetest::addStandInFrames(format, count, 8); }
    // The tests compare pointers with this lookup, so the array must hold the cache's own frame
    // objects, not copies.
    engine::SpriteFrame* frame(const char* name) { return engine::SpriteFrameCache::getInstance().spriteFrameByName(name); }
};

TEST_F(FramesArrayTest, FramesRunUpOrDownFromStart)
{
    addFrames("mouse-%d.png", 8);
    addFrames("owl-eye-%d.png", 9);

    engine::Array* up = Utils::createFramesArray("mouse-%d.png", 8, 0, false);
    ASSERT_EQ(up->count(), 8u);
    EXPECT_EQ(up->objectAtIndex(0), frame("mouse-0.png"));
    EXPECT_EQ(up->objectAtIndex(7), frame("mouse-7.png"));

    // Nine frames from start 0 are numbered 0 to 8. Reversed, the list begins at owl-eye-8 and
    // ends at owl-eye-0.
    engine::Array* down = Utils::createFramesArray("owl-eye-%d.png", 9, 0, true);
    ASSERT_EQ(down->count(), 9u);
    EXPECT_EQ(down->objectAtIndex(0), frame("owl-eye-8.png"));
    EXPECT_EQ(down->objectAtIndex(8), frame("owl-eye-0.png"));
}

TEST_F(FramesArrayTest, AMissingFrameIsLoggedAndSkipped)
{
    addFrames("cave-%d.png", 2);
    // Three frames are asked for but only numbers 0 and 1 exist. Counting down, number 2 is missed
    // first, so cave-1 moves to index 0 and no empty slot is left.
    engine::Array* frames = Utils::createFramesArray("cave-%d.png", 3, 0, true);
    ASSERT_EQ(frames->count(), 2u);
    EXPECT_EQ(frames->objectAtIndex(0), frame("cave-1.png"));
    EXPECT_TRUE(logged("no sprite frame named cave-2.png"));
}

} // namespace
