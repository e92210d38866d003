// The frame skipper in front of a window that keeps its frame: only the areas that changed are
// cleared and drawn again, by the commands that reach them, in their order; a particle born or
// gone changes only its own area; a change over most of the window, a target whose picture went
// stale, or a fully transparent draw are handled as the window needs.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "desktop/UnchangedFrameSkipper.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"

namespace {

using engine::Rect;
using engine::Vec2;

// A window that keeps its frame: records each frame's kind, its areas and what was drawn in them.
class KeepingRenderer final : public engine::Renderer {
public:
    bool needsFrames() const override { return true; }
    void beginFrame() override { start(false); }
    void beginPartialFrame() override { start(true); }
    Rect redrawArea(const Rect& area) override
    {
        areas.push_back(area);
        return area;
    }
    void drawQuad(const engine::Texture2D*, const engine::TexturedVertex corners[4], engine::BlendFunc) override
    {
        drawn.push_back(corners[0].position);
    }
    void drawTriangles(const engine::ColoredVertex* vertices, std::size_t, engine::BlendFunc) override
    {
        drawn.push_back(vertices[0].position);
    }
    void endFrame() override { ++presented; }
    bool keepsFinishedFrame() const override { return true; }
    bool takeStaleFrame() override { return std::exchange(stale, false); }

    int presented = 0;
    bool partial = false;
    bool stale = false;
    std::vector<Rect> areas;
    std::vector<Vec2> drawn;  // each draw's first corner, in order

private:
    void start(bool isPartial)
    {
        partial = isPartial;
        areas.clear();
        drawn.clear();
    }
};

// A texture held by the test alone.
engine::RefPtr<engine::Texture2D> newTexture()
{
    engine::RefPtr<engine::Texture2D> held(new engine::Texture2D());
    held->release();  // the creation's own reference: the field holds the only one
    return held;
}

struct Box {
    float x, y, side;
    uint8_t alpha = 255;
};

class ChangedAreasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 480 × 320 design units on 960 × 640 pixels: one pixel is half a unit.
        engine::Director::getInstance().setFrameSize({960, 640});
    }
    void TearDown() override { engine::Director::getInstance().setFrameSize({1136, 640}); }

    // One frame: a quad of the texture per box, in order.
    void drawFrame(const std::vector<Box>& boxes)
    {
        skipper.beginFrame();
        for (const Box& b : boxes) {
            const engine::Color4B c{b.alpha, b.alpha, b.alpha, b.alpha};
            engine::TexturedVertex corners[4] = {{{b.x, b.y}, {0, 1}, c}, {{b.x + b.side, b.y}, {1, 1}, c},
                                                 {{b.x, b.y + b.side}, {0, 0}, c}, {{b.x + b.side, b.y + b.side}, {1, 0}, c}};
            skipper.drawQuad(texture.get(), corners, engine::BlendFunc::alphaPremultiplied());
        }
        skipper.endFrame();
    }

    static bool covers(const Rect& area, const Box& b)
    {
        return area.getMinX() <= b.x && area.getMinY() <= b.y && area.getMaxX() >= b.x + b.side && area.getMaxY() >= b.y + b.side;
    }

    engine::RefPtr<engine::Texture2D> texture = newTexture();
    KeepingRenderer window;
    desktop::UnchangedFrameSkipper skipper{window};
    // A backdrop over the whole window, and three small pictures far apart.
    const Box backdrop{0, 0, 480};
    const Box left{20, 20, 10}, middle{200, 150, 10}, right{400, 280, 10};
};

TEST_F(ChangedAreasTest, OnlyAMovedPicturesAreaIsDrawnAgainByWhatReachesIt)
{
    drawFrame({backdrop, left, middle, right});
    ASSERT_FALSE(window.partial) << "the first frame is drawn whole";
    const Box moved{middle.x + 6, middle.y, middle.side};
    drawFrame({backdrop, left, moved, right});
    EXPECT_EQ(window.presented, 2);
    ASSERT_TRUE(window.partial);
    ASSERT_EQ(window.areas.size(), 1u) << "the old place and the new overlap: one area";
    EXPECT_TRUE(covers(window.areas[0], middle) && covers(window.areas[0], moved));
    EXPECT_LT(window.areas[0].size.width, 30) << "a pixel around the two places, no more";
    ASSERT_EQ(window.drawn.size(), 2u) << "the backdrop under it and the moved picture; the others are not touched";
    EXPECT_EQ(window.drawn[0], Vec2(0, 0));
    EXPECT_EQ(window.drawn[1], Vec2(moved.x, moved.y));
    EXPECT_EQ(skipper.framesDrawnInPart(), 1u);
}

TEST_F(ChangedAreasTest, PicturesBornOrGoneChangeOnlyTheirOwnAreas)
{
    std::vector<Box> row{backdrop};
    for (int i = 0; i < 10; ++i) row.push_back({20.0f + 40 * i, 100, 10});
    drawFrame(row);
    std::vector<Box> born = row;
    const Box particle{300, 250, 8};
    born.insert(born.begin() + 4, particle);
    drawFrame(born);
    ASSERT_TRUE(window.partial);
    ASSERT_EQ(window.areas.size(), 1u) << "the pictures after it are matched again, not counted as changed";
    EXPECT_TRUE(covers(window.areas[0], particle));
    EXPECT_LT(window.areas[0].size.width, 10);
    std::vector<Box> gone = born;
    gone.erase(gone.begin() + 2);
    drawFrame(gone);
    ASSERT_TRUE(window.partial);
    ASSERT_EQ(window.areas.size(), 1u);
    EXPECT_TRUE(covers(window.areas[0], row[2]));
}

TEST_F(ChangedAreasTest, FarApartChangesAreSeparateAreasAndAChangeOverMostOfTheWindowIsAWholeFrame)
{
    drawFrame({backdrop, left, middle, right});
    drawFrame({backdrop, {left.x + 2, left.y, 10}, middle, {right.x, right.y - 2, 10}});
    ASSERT_TRUE(window.partial);
    EXPECT_EQ(window.areas.size(), 2u);
    const Box shifted{2, 0, 480};
    drawFrame({shifted, left, middle, right});
    EXPECT_FALSE(window.partial) << "the backdrop moved: the whole window changed";
    EXPECT_EQ(window.drawn.size(), 4u);
}

TEST_F(ChangedAreasTest, FullyTransparentPicturesAreNotDrawnAndFadingOutChangesTheirAreaOnly)
{
    Box fading = middle;
    drawFrame({backdrop, left, fading});
    fading.alpha = 0;
    drawFrame({backdrop, left, fading});
    ASSERT_TRUE(window.partial);
    ASSERT_EQ(window.areas.size(), 1u);
    EXPECT_TRUE(covers(window.areas[0], middle));
    ASSERT_EQ(window.drawn.size(), 1u) << "only the backdrop: the faded picture adds nothing";
    const int presented = window.presented;
    drawFrame({backdrop, left, fading});
    EXPECT_EQ(window.presented, presented) << "staying transparent is no change";
}

TEST_F(ChangedAreasTest, AWindowWhosePictureWentStaleGetsTheNextFrameWhole)
{
    drawFrame({backdrop, left, middle});
    window.stale = true;  // say, a texture uploaded again while that frame was drawn
    drawFrame({backdrop, left, middle});
    EXPECT_EQ(window.presented, 2) << "the same commands, drawn whole";
    EXPECT_FALSE(window.partial);
    drawFrame({backdrop, left, middle});
    EXPECT_EQ(window.presented, 2) << "and skipped again afterwards";
}

} // namespace
