/*
 * Parses short atlas texts held in memory and compares the resulting pages and regions, or the
 * error string, with expected values. One text spans two pages with full and sparse regions,
 * another has Windows line ends, and a table pairs bad texts with their exact messages. Each parse
 * starts from a new SkeletonAtlas and an empty error, so no case depends on another.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonAtlas.h"

using engine::AtlasRegion;
using engine::SkeletonAtlas;

namespace {

// The text opens with a line break, so a leading blank line must be accepted; the later blank line
// ends the first page. The regions differ in what they leave out: "turned" has no orig, offset or
// index, and "bare" has no rotate either.
const char* const kTwoPages = R"(
first.png
size: 64,32
format: RGBA8888
filter: Linear,Linear
repeat: none
plain
  rotate: false
  xy: 2, 4
  size: 10, 12
  orig: 14, 16
  offset: 1, 3
  index: -1
turned
  rotate: 90
  xy: 20, 0
  size: 8, 4
  split: 1, 1, 1, 1

second.png
size: 16,16
filter: Nearest,Nearest
bare
  xy: 0, 0
  size: 5, 6
  index: 3
)";

TEST(SkeletonAtlas, ReadsPagesAndRegions)
{
    SkeletonAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.parse(kTwoPages, error)) << error;
    ASSERT_EQ(atlas.pages().size(), 2u);
    EXPECT_EQ(atlas.pages()[0].name, "first.png");
    EXPECT_EQ(atlas.pages()[0].width, 64);
    EXPECT_EQ(atlas.pages()[0].height, 32);
    EXPECT_EQ(atlas.pages()[1].name, "second.png");
    ASSERT_EQ(atlas.regions().size(), 3u);

    const AtlasRegion* plain = atlas.findRegion("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->page, 0);
    EXPECT_FALSE(plain->rotated);
    // The eight numbers of "plain" from here on all differ, so two fields read in the wrong order
    // cannot pass unnoticed.
    EXPECT_EQ(plain->x, 2);
    EXPECT_EQ(plain->y, 4);
    EXPECT_EQ(plain->width, 10);
    EXPECT_EQ(plain->height, 12);
    EXPECT_EQ(plain->originalWidth, 14);
    EXPECT_EQ(plain->originalHeight, 16);
    EXPECT_EQ(plain->offsetX, 1);
    EXPECT_EQ(plain->offsetY, 3);

    const AtlasRegion* turned = atlas.findRegion("turned");
    ASSERT_NE(turned, nullptr);
    // The file says 90 here, not true; both spellings mean turned.
    EXPECT_TRUE(turned->rotated);
    // Without an "orig" line the region is untrimmed.
    EXPECT_EQ(turned->originalWidth, 8);
    EXPECT_EQ(turned->originalHeight, 4);

    const AtlasRegion* bare = atlas.findRegion("bare");
    ASSERT_NE(bare, nullptr);
    // Pages count from 0, and a region belongs to the page name last read before it.
    EXPECT_EQ(bare->page, 1);
    EXPECT_EQ(bare->index, 3);
    EXPECT_EQ(atlas.findRegion("absent"), nullptr);
}

TEST(SkeletonAtlas, AcceptsWindowsLineEndsAndNoLeadingBlankLine)
{
    SkeletonAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.parse("page.png\r\nsize: 8,8\r\none\r\n  xy: 1,2\r\n  size: 3,4\r\n", error)) << error;
    // A carriage return left on the line would make the name "one\r", and this lookup would give
    // null.
    ASSERT_NE(atlas.findRegion("one"), nullptr);
    EXPECT_EQ(atlas.findRegion("one")->y, 2);
}

struct MalformedCase {
    const char* text;
    const char* message;
};

const MalformedCase kMalformed[] = {
    {"", "no page in the atlas"},
    {"\n\n", "no page in the atlas"},
    {"size: 8, 8\npage.png\n", "line 1: 'size: 8, 8' comes before any page name"},
    {"page.png\nsize: 8\n", "line 2: page size is not two numbers"},
    {"page.png\nr\n  xy: 1, x\n  size: 1, 1\n", "line 3: region 'r': xy is not two numbers"},
    {"page.png\nr\n  rotate: 180\n  xy: 0, 0\n  size: 1, 1\n", "line 3: region 'r': rotate '180' is not true, false or 90"},
    {"page.png\nr\n  xy: 0, 0\n", "region 'r' has no xy or no size"},
    {"page.png\nr\n  size: 1, 1\n  index: many\n", "line 4: region 'r': index is not a number"},
    // Numbers an int or a float cannot hold are refused, not cast.
    {"page.png\nr\n  size: 1, 1\n  index: 3e9\n", "line 4: region 'r': index is not a whole number of int range"},
    {"page.png\nr\n  size: 1, 1\n  index: -1e30\n", "line 4: region 'r': index is not a whole number of int range"},
    {"page.png\nr\n  size: 1, 1\n  index: 2.5\n", "line 4: region 'r': index is not a whole number of int range"},
    {"page.png\nr\n  size: 1, 1\n  index: nan\n", "line 4: region 'r': index is not a number"},
    {"page.png\nr\n  size: 1, 1\n  index: inf\n", "line 4: region 'r': index is not a number"},
    {"page.png\nr\n  xy: 1e39, 0\n  size: 1, 1\n", "line 3: region 'r': xy is not two numbers"},
    {"page.png\nsize: 8, -inf\n", "line 2: page size is not two numbers"},
};

TEST(SkeletonAtlas, NamesTheLineOfWhatIsMalformed)
{
    for (const MalformedCase& c : kMalformed) {
        SkeletonAtlas atlas;
        std::string error;
        EXPECT_FALSE(atlas.parse(c.text, error)) << c.text;
        // The whole message is compared, not a part of it, so a change of wording in the parser
        // has to be made in the table too.
        EXPECT_EQ(error, c.message) << c.text;
    }
}

} // namespace
