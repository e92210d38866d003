// The level objects' pictures against the outlines the claw catches them by: placed back on its
// canvas (the node's content), each drawing reaches its outline's extremes on every side and
// strays past them only by its outline stroke and small extras (a tail, a fuse, a glint); the
// frames of one animation share one canvas, so a sprite does not jump when its frame changes.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kPixelsPerUnit = 4;

struct Extent {
    float minX, maxX, minY, maxY;  // node units around the picture's centre, y up
};

// The outlines' extremes, from the collision polygons of each kind.
constexpr Extent kDiamond{-7.25f, 7.25f, -4.25f, 5};
constexpr Extent kGoldEven{-19.375f, 22.875f, -24.75f, 20.75f};
constexpr Extent kGoldOdd{-23, 21.75f, -23.625f, 21.375f};
constexpr Extent kMouse{-12, 11.75f, -9, 10.25f};

struct ObjectFrames {
    std::string pattern;  // "%d" runs over 0 to count - 1
    int count;
    Extent outline;
    float allowance;       // how far past the outline the drawing may reach, design units
    bool fillsOutline = true;
};

std::vector<ObjectFrames> levelObjects()
{
    return {
        {"gold-0-%d.png", 7, kGoldOdd, 3},
        {"pulled-gold-0-%d.png", 7, kGoldOdd, 3},
        {"gold-1-%d.png", 7, kGoldEven, 3},
        {"pulled-gold-1-%d.png", 7, kGoldEven, 3},
        {"diamond-%d.png", 7, kDiamond, 4},
        {"pulled-diamond-%d.png", 7, kDiamond, 6},
        {"mouse-%d.png", 8, kMouse, 4},
        {"gem-mouse-%d.png", 8, kMouse, 4},
        {"pulled-gem-mouse-%d.png", 8, kMouse, 4},
        {"stone-0.png", 1, {-11.5f, 11.5f, -11.75f, 12.25f}, 2},
        {"stone-1.png", 1, {-14, 14, -11.5f, 12.25f}, 2},
        {"bone-0.png", 1, {-8.25f, 8.25f, -6.625f, 6.625f}, 2},
        {"bone-1.png", 1, {-8.5f, 7.75f, -8, 8.5f}, 2},
        {"bone-2.png", 1, {-23.5f, 23.75f, -22.5f, 22.5f}, 3},
        {"skull.png", 1, {-14.5f, 13.75f, -14.125f, 14.125f}, 2},
        {"tnt.png", 1, {-13.75f, 13, -17, 16}, 5},  // the fuse stands above the lid
        {"TNT-fragment.png", 1, {-13.75f, 13, -17, 16}, 2, false},
        {"treasure-bag.png", 1, {-11.25f, 11.25f, -14.25f, 14.5f}, 2},
    };
}

std::string frameName(const std::string& pattern, int index)
{
    std::string name = pattern;
    const auto at = name.find("%d");
    if (at != std::string::npos) name.replace(at, 2, std::to_string(index));
    return name;
}

class LevelObjectsArtTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(QZ_RESOURCE_DIR);
        files.setSearchPaths({"resources-ipadhd"});
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("level-sheet.plist"));
    }

    static const engine::SpriteFrame* frame(const std::string& name) { return engine::SpriteFrameCache::getInstance().spriteFrameByName(name); }
};

TEST_F(LevelObjectsArtTest, EachDrawingMatchesTheOutlineTheClawCatches)
{
    for (const ObjectFrames& object : levelObjects()) {
        for (int i = 0; i < object.count; ++i) {
            const std::string name = frameName(object.pattern, i);
            SCOPED_TRACE(name);
            const engine::SpriteFrame* f = frame(name);
            ASSERT_NE(f, nullptr) << "missing frame";
            // The drawn part, placed back on the canvas, in units around the canvas centre.
            const engine::Size visible = f->getRectInPixels().size;
            const engine::Vec2 offset = f->getOffsetInPixels();
            const float left = (offset.x - visible.width / 2) / kPixelsPerUnit, right = (offset.x + visible.width / 2) / kPixelsPerUnit;
            const float bottom = (offset.y - visible.height / 2) / kPixelsPerUnit, top = (offset.y + visible.height / 2) / kPixelsPerUnit;
            const Extent& o = object.outline;
            if (object.fillsOutline) {
                // Rounded corners may fall a little short of a sharp tip.
                constexpr float kTip = 0.5f;
                EXPECT_LE(left, o.minX + kTip);
                EXPECT_GE(right, o.maxX - kTip);
                EXPECT_LE(bottom, o.minY + kTip);
                EXPECT_GE(top, o.maxY - kTip);
            }
            EXPECT_GE(left, o.minX - object.allowance);
            EXPECT_LE(right, o.maxX + object.allowance);
            EXPECT_GE(bottom, o.minY - object.allowance);
            EXPECT_LE(top, o.maxY + object.allowance);
        }
    }
}

TEST_F(LevelObjectsArtTest, AnAnimationsFramesShareOneCanvas)
{
    for (const ObjectFrames& object : levelObjects()) {
        SCOPED_TRACE(object.pattern);
        ASSERT_NE(frame(frameName(object.pattern, 0)), nullptr);
        const engine::Size first = frame(frameName(object.pattern, 0))->getOriginalSizeInPixels();
        for (int i = 1; i < object.count; ++i) {
            const engine::SpriteFrame* f = frame(frameName(object.pattern, i));
            ASSERT_NE(f, nullptr) << i;
            EXPECT_EQ(f->getOriginalSizeInPixels().width, first.width) << i;
            EXPECT_EQ(f->getOriginalSizeInPixels().height, first.height) << i;
        }
    }
    // The pulled sets and the diamond mouse swap with the resting sets on the same sprite.
    for (const auto& [resting, pulled] : {std::pair{"gold-0-0.png", "pulled-gold-0-0.png"}, {"gold-1-0.png", "pulled-gold-1-0.png"},
                                          {"diamond-0.png", "pulled-diamond-0.png"}, {"mouse-0.png", "gem-mouse-0.png"},
                                          {"gem-mouse-0.png", "pulled-gem-mouse-0.png"}, {"tnt.png", "TNT-fragment.png"}}) {
        SCOPED_TRACE(resting);
        EXPECT_EQ(frame(resting)->getOriginalSizeInPixels().width, frame(pulled)->getOriginalSizeInPixels().width);
        EXPECT_EQ(frame(resting)->getOriginalSizeInPixels().height, frame(pulled)->getOriginalSizeInPixels().height);
    }
}

// How many pixels of two frames differ, each frame's pixels laid back on its canvas.
int differingPixels(SDL_Surface* page, const engine::SpriteFrame& a, const engine::SpriteFrame& b)
{
    const auto canvasPixel = [page](const engine::SpriteFrame& f, int x, int y) -> uint32_t {
        const engine::Rect r = f.getRectInPixels();
        const engine::Size original = f.getOriginalSizeInPixels();
        const engine::Vec2 offset = f.getOffsetInPixels();
        // The drawn part's top-left corner on the canvas (rows counted down).
        const int left = static_cast<int>(std::lround((original.width - r.size.width) / 2 + offset.x));
        const int top = static_cast<int>(std::lround((original.height - r.size.height) / 2 - offset.y));
        const int px = x - left, py = y - top;
        if (px < 0 || py < 0 || px >= r.size.width || py >= r.size.height) return 0;
        const auto* row = static_cast<const uint8_t*>(page->pixels) + static_cast<std::ptrdiff_t>(r.origin.y + py) * page->pitch;
        uint32_t value;
        std::memcpy(&value, row + static_cast<std::ptrdiff_t>(r.origin.x + px) * 4, 4);
        return value;
    };
    const engine::Size size = a.getOriginalSizeInPixels();
    int differing = 0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) differing += canvasPixel(a, x, y) != canvasPixel(b, x, y);
    }
    return differing;
}

TEST_F(LevelObjectsArtTest, SparklesGrowAndFadeAndThePulledGlintIsStronger)
{
    const std::string pagePath = engine::FileUtils::getInstance().fullPathForFilename("level-sheet.png");
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(pagePath.c_str()), SDL_FreeSurface);
    ASSERT_NE(loaded, nullptr);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> page(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    ASSERT_NE(page, nullptr);
    for (const char* set : {"gold-0-%d.png", "gold-1-%d.png", "diamond-%d.png", "gem-mouse-%d.png"}) {
        SCOPED_TRACE(set);
        const std::string pulledSet = std::string("pulled-") + set;
        const bool mouse = std::string(set) == "gem-mouse-%d.png";
        // The mouse's pulled frames run the same cycle as its plain ones, so compare frame by frame.
        int plainChange = 0, pulledChange = 0;
        for (int i = 1; i < 6; ++i) {
            const engine::SpriteFrame& rest = *frame(frameName(set, mouse ? i : 0));
            plainChange += mouse ? 0 : differingPixels(page.get(), rest, *frame(frameName(set, i)));
            pulledChange += differingPixels(page.get(), rest, *frame(frameName(pulledSet, i)));
        }
        if (!mouse) {
            // Growing from nothing on the resting frame, largest in the middle, fading at the end.
            const engine::SpriteFrame& rest = *frame(frameName(set, 0));
            const int early = differingPixels(page.get(), rest, *frame(frameName(set, 1)));
            const int peak = differingPixels(page.get(), rest, *frame(frameName(set, 3)));
            const int late = differingPixels(page.get(), rest, *frame(frameName(set, 6)));
            EXPECT_GT(early, 0);
            EXPECT_GT(peak, early);
            EXPECT_GT(peak, late);
            EXPECT_GT(pulledChange, plainChange);
        } else {
            EXPECT_GT(pulledChange, 0);
        }
    }
}

} // namespace
