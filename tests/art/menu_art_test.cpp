// The main menu's and the splashes' pictures as the scenes use them: the whistling miner's parts
// line up on one canvas with his lips where the menu starts the whistle, the stretched pictures
// fill the design screen (the ground open above for the sky), the plain textures are their size,
// and the whistle's particle file runs with its note picture.
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineFixture.h"

namespace {

// Pixel sizes in these tests are four times the design units, so a 1920 by 1280 picture covers 480
// by 320 units.
constexpr float kPixelsPerUnit = 4;
// The miner's parts are drawn at twice the size the menu shows them, on one canvas.
constexpr float kMinerCanvasWidth = 180, kMinerCanvasHeight = 250;
// Where the menu starts the whistle particle, in the body's own coordinates (y up).
constexpr float kLipsX = 105, kLipsY = 180;

// A frame's visible drawing inside its untrimmed canvas, in design units, y up from the bottom left.
struct Box {
    // All four edges count as inside, so a point exactly on the border of the drawing is
    // contained.
    float left, bottom, right, top;
    bool contains(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

// The frame's offset runs from the canvas centre to the centre of the trimmed drawing, so each
// margin is half the trimmed space shifted by it. On a 720 by 1000 pixel canvas, a 400 by 600
// drawing offset by (20, -50) has its left at 160 + 20 = 180 and its bottom at 200 - 50 = 150
// pixels, which gives the box (45, 37.5) to (145, 187.5) in units.
Box visibleBox(const engine::SpriteFrame& frame)
{
    const engine::Size original = frame.getOriginalSizeInPixels();
    const engine::Size visible = frame.getRectInPixels().size;
    const float left = (original.width - visible.width) / 2 + frame.getOffsetInPixels().x;
    const float bottom = (original.height - visible.height) / 2 + frame.getOffsetInPixels().y;
    return {left / kPixelsPerUnit, bottom / kPixelsPerUnit, (left + visible.width) / kPixelsPerUnit, (bottom + visible.height) / kPixelsPerUnit};
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class MenuArtTest : public enginetest::EngineTest {
protected:
    // The search paths must be set before the sheet is loaded by its bare name, and they also
    // serve the picture and particle lookups of the tests. A failed assertion here keeps the test
    // body from running.
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(QZ_RESOURCE_DIR);
        files.setSearchPaths({"resources-ipadhd", "particles"});
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("menu-sheet.plist"));
    }

    static const engine::SpriteFrame* frame(const std::string& name) { return engine::SpriteFrameCache::getInstance().spriteFrameByName(name); }

    // Converts whatever the file holds to four bytes per pixel in the order red, green, blue,
    // alpha, which alphaAt and canvasPixel rely on. A file that cannot be decoded gives an empty
    // Surface, so callers check for null before reading pixels.
    static Surface load(const char* name)
    {
        Surface decoded(IMG_Load(engine::FileUtils::getInstance().fullPathForFilename(name).c_str()), SDL_FreeSurface);
        return Surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    }

    // The alpha under a design point of a full-screen picture, y up.
    static int alphaAt(const Surface& picture, float x, float y)
    {
        // Surface rows count down from the top, so y is flipped: in a picture 1280 pixels high, y
        // 312 reads row 1279 - 1248 = 31. There is no bounds check; for a picture 1920 pixels
        // wide, x must stay below 480.
        const int px = static_cast<int>(x * kPixelsPerUnit), py = picture->h - 1 - static_cast<int>(y * kPixelsPerUnit);
        // Rows are stepped by the pitch, since a surface may pad its rows beyond four bytes per
        // pixel. Byte 3 of a pixel is its alpha.
        return static_cast<const uint8_t*>(picture->pixels)[static_cast<std::ptrdiff_t>(py) * picture->pitch + px * 4 + 3];
    }
};

const char* const kMinerParts[] = {"menu-miner.png",           "miner-face-normal.png",    "miner-face-smile.png",
                                   "miner-face-whistle-0.png", "miner-face-whistle-1.png", "miner-face-whistle-2.png",
                                   "miner-leg-0.png",          "miner-leg-1.png",          "miner-leg-2.png",
                                   // by night
                                   "menu-miner-night.png",           "miner-face-normal-night.png",    "miner-face-smile-night.png",
                                   "miner-face-whistle-night-0.png", "miner-face-whistle-night-1.png", "miner-face-whistle-night-2.png",
                                   "miner-leg-night-0.png",          "miner-leg-night-1.png",          "miner-leg-night-2.png"};

// Sprites centred on the same point line up only if their untrimmed canvases are equal, however
// differently each drawing was trimmed. The expected canvas is 180 × 4 = 720 by 250 × 4 = 1000
// pixels.
TEST_F(MenuArtTest, MinersPartsShareOneCanvasSoTheyLineUpAtTheBodysCentre)
{
    for (const char* part : kMinerParts) {
        SCOPED_TRACE(part);
        const engine::SpriteFrame* picture = frame(part);
        ASSERT_NE(picture, nullptr) << "missing frame";
        EXPECT_FLOAT_EQ(picture->getOriginalSizeInPixels().width, kMinerCanvasWidth * kPixelsPerUnit) << "the parts' common canvas width";
        EXPECT_FLOAT_EQ(picture->getOriginalSizeInPixels().height, kMinerCanvasHeight * kPixelsPerUnit) << "the parts' common canvas height";
    }
}

TEST_F(MenuArtTest, WhistleStartsAtTheLipsOfEveryFaceBelowTheEyes)
{
    for (const char* face : {"miner-face-normal.png", "miner-face-smile.png", "miner-face-whistle-0.png", "miner-face-whistle-1.png", "miner-face-whistle-2.png"}) {
        SCOPED_TRACE(face);
        // The face's box can be tested against a point given in the body's coordinates only
        // because both parts have the same canvas.
        const Box box = visibleBox(*frame(face));
        EXPECT_TRUE(box.contains(kLipsX, kLipsY)) << "the lips' point lies on the face (" << box.left << ", " << box.bottom << ") to (" << box.right << ", "
                                                  << box.top << ")";
        // With y up, a point in the lower half has a smaller y than the middle of the box.
        EXPECT_LT(kLipsY, (box.bottom + box.top) / 2) << "the lips are in the lower half of the face";
    }
    // The face sits on the head, which the body draws: the lips are on the body's drawing too.
    const Box body = visibleBox(*frame("menu-miner.png"));
    EXPECT_TRUE(body.contains(kLipsX, kLipsY));
    EXPECT_GT(body.top, kLipsY + 20) << "the helmet rises above the lips";
}

TEST_F(MenuArtTest, MinersBootsStandOnTheCanvasBottomBelowTheBody)
{
    const Box body = visibleBox(*frame("menu-miner.png"));
    for (const char* leg : {"miner-leg-0.png", "miner-leg-1.png", "miner-leg-2.png"}) {
        SCOPED_TRACE(leg);
        const Box legs = visibleBox(*frame(leg));
        EXPECT_LT(legs.bottom, 8) << "the boots reach the bottom edge, where the grass is";
        // Twenty units of leg must show under the body, while the next check makes the two
        // drawings overlap in height so that no gap opens between them.
        EXPECT_LT(legs.bottom, body.bottom - 20) << "the legs show below the body";
        EXPECT_GT(legs.top, body.bottom) << "the legs start under the belly, hidden by it";
    }
}

// Checks the size of all four pictures, then samples alpha at chosen points only, so a hole
// elsewhere in the ground would not be noticed.
TEST_F(MenuArtTest, StretchedMenuPicturesFillTheScreenAndTheGroundIsOpenAbove)
{
    for (const char* picture : {"menu-background-sky.jpg", "menu-background-sky-night.png", "menu-background.png", "menu-background-night.png"}) {
        SCOPED_TRACE(picture);
        const Surface surface = load(picture);
        ASSERT_NE(surface, nullptr) << "decodes";
        EXPECT_EQ(surface->w, 1920);
        EXPECT_EQ(surface->h, 1280);
    }
    for (const char* ground : {"menu-background.png", "menu-background-night.png"}) {
        SCOPED_TRACE(ground);
        const Surface surface = load(ground);
        ASSERT_NE(surface, nullptr);
        // Five columns from near the left edge to near the right of the 480 unit width, each
        // sampled 8 units below the top and 40 units above the bottom.
        for (const float x : {10.0f, 120.0f, 240.0f, 360.0f, 470.0f}) {
            EXPECT_EQ(alphaAt(surface, x, 312), 0) << "the sky shows through at x " << x;
            EXPECT_EQ(alphaAt(surface, x, 40), 255) << "solid ground at x " << x;
        }
        EXPECT_EQ(alphaAt(surface, 400, 150), 255) << "the rock face behind the mine's entrance";
    }
    const Surface sky = load("menu-background-sky-night.png");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(alphaAt(sky, 240, 300), 255) << "the sky is solid";
}

TEST_F(MenuArtTest, PlainTexturesHaveTheSizeTheScenesPlaceThemAt)
{
    const struct {
        const char* file;
        int width, height;  // pixels
    } textures[] = {
        {"menu-start-gold.png", 280, 200},    {"menu-start-gold-night.png", 280, 200}, {"editbox_bg_normal.png", 64, 64},
        {"company-emblem.png", 1600, 920},    {"game-title.png", 1440, 568},           {"game-splash-miner.png", 608, 720},
        {"game-splash-mine.png", 920, 352},   {"game-splash-sun.png", 400, 400},
    };
    for (const auto& texture : textures) {
        SCOPED_TRACE(texture.file);
        const engine::Texture2D* loaded = engine::TextureCache::getInstance().addImage(texture.file);
        // A missing texture ends the whole test here, so the entries after it in the table are not
        // checked.
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->getPixelsWide(), texture.width);
        EXPECT_EQ(loaded->getPixelsHigh(), texture.height);
    }
}

// A frame's pixel at a point of its untrimmed canvas (pixels, y down), read from its sheet's page;
// transparent outside the trimmed drawing.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// Rows count down here, so the offset's y is subtracted where visibleBox adds it. On a canvas 100
// pixels high, a drawing 60 high with offset y 10 starts at row 20 - 10 = 10 and leaves 30 rows
// below it.
Rgba canvasPixel(const engine::SpriteFrame& frame, const Surface& page, int x, int y)
{
    const engine::Size original = frame.getOriginalSizeInPixels();
    const engine::Rect rect = frame.getRectInPixels();
    const int left = static_cast<int>((original.width - rect.size.width) / 2 + frame.getOffsetInPixels().x);
    const int top = static_cast<int>((original.height - rect.size.height) / 2 - frame.getOffsetInPixels().y);
    const int u = x - left, v = y - top;
    if (u < 0 || v < 0 || u >= static_cast<int>(rect.size.width) || v >= static_cast<int>(rect.size.height)) return {};
    // The rectangle's origin moves the point from the drawing to its place on the page. Columns
    // and rows are taken straight across, which holds for frames stored unrotated on a page
    // converted by load.
    const auto* p = static_cast<const uint8_t*>(page->pixels) + static_cast<std::ptrdiff_t>(rect.origin.y + v) * page->pitch +
                    static_cast<std::ptrdiff_t>(rect.origin.x + u) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(MenuArtTest, TheMinerTheStartSignAndTheEntranceByNightAreTheDaysInCoolLight)
{
    // Day and night frames are both read from this one page, so each pair must be packed on it.
    const Surface page = load("menu-sheet.png");
    ASSERT_NE(page, nullptr);
    std::vector<std::pair<std::string, std::string>> pairs = {{"menu-miner.png", "menu-miner-night.png"},
                                                              {"miner-face-normal.png", "miner-face-normal-night.png"},
                                                              {"miner-face-smile.png", "miner-face-smile-night.png"},
                                                              {"start-item-0.png", "start-item-night-0.png"},
                                                              {"start-item-1.png", "start-item-night-1.png"}};
    // Adds the three numbered frames of each animated part, nine pairs on top of the five above.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        pairs.push_back({"miner-face-whistle-" + n + ".png", "miner-face-whistle-night-" + n + ".png"});
        pairs.push_back({"miner-leg-" + n + ".png", "miner-leg-night-" + n + ".png"});
        pairs.push_back({"cave-" + n + ".png", "cave-night-" + n + ".png"});
    }
    for (const auto& [dayName, nightName] : pairs) {
        SCOPED_TRACE(nightName);
        const engine::SpriteFrame* day = frame(dayName);
        const engine::SpriteFrame* night = frame(nightName);
        ASSERT_NE(day, nullptr);
        ASSERT_NE(night, nullptr) << "no night picture";
        // The loop below reads both frames at the same x and y, which means the same place only
        // when the canvases are equal.
        ASSERT_EQ(night->getOriginalSizeInPixels(), day->getOriginalSizeInPixels()) << "one canvas: the sprite stands where it stood by day";
        // Over the pixels both draw: the same shapes, bluer, and every tone but the darkest outlines
        // darker (all but what the lamps light).
        double dayBlue = 0, nightBlue = 0;
        long both = 0, shapes = 0, sameShape = 0, toned = 0, darkened = 0;
        const engine::Size size = day->getOriginalSizeInPixels();
        // Every second column and row is enough for the ratios and reads a quarter of the pixels.
        for (int y = 0; y < static_cast<int>(size.height); y += 2) {
            for (int x = 0; x < static_cast<int>(size.width); x += 2) {
                const Rgba d = canvasPixel(*day, page, x, y), n = canvasPixel(*night, page, x, y);
                // The shape check runs one way: it counts day pixels that the night picture also
                // draws, so extra night pixels do not lower the ratio.
                if (d.a > 200) {
                    ++shapes;
                    if (n.a > 200) ++sameShape;
                }
                if (d.a < 200 || n.a < 200) continue;
                ++both;
                // Near-black pixels have little room to darken, so only day colours whose channels
                // add up to more than 300 of 765 are judged. A day pixel of 200, 150, 100 adds up
                // to 450, and its night pixel must stay under 360 to count as darkened.
                if (d.r + d.g + d.b > 300) {
                    ++toned;
                    if (n.r + n.g + n.b < 0.8 * (d.r + d.g + d.b)) ++darkened;
                }
                // Sums blue's share of the colour rather than its amount, so a darker pixel can
                // still count as bluer. The added 1.0 avoids dividing by zero on black and makes
                // the division floating point.
                dayBlue += d.b / (d.r + d.g + d.b + 1.0);
                nightBlue += n.b / (n.r + n.g + n.b + 1.0);
            }
        }
        // Stops before the averages below would divide by zero when the two pictures have no solid
        // pixel in common.
        ASSERT_GT(both, 0);
        EXPECT_GT(static_cast<double>(sameShape) / static_cast<double>(shapes), 0.99) << "the night picture has the day's shapes";
        ASSERT_GT(toned, 0);
        // Up to a quarter of the toned pixels may stay bright, which leaves room for lamplight.
        EXPECT_GT(static_cast<double>(darkened) / static_cast<double>(toned), 0.75) << "darker by night";
        // Compares mean blue shares: if the day's mean is 0.22, the night's must be above 0.24.
        EXPECT_GT(nightBlue / static_cast<double>(both), dayBlue / static_cast<double>(both) + 0.02) << "tinted towards the night sky";
    }
}

TEST_F(MenuArtTest, WhistleParticleFileRunsWithItsNotePicture)
{
    engine::ParticleSystem* whistle = engine::ParticleSystem::create("whistle-particle.plist");
    ASSERT_NE(whistle, nullptr) << "the file reads";
    EXPECT_NE(whistle->getTexture(), nullptr) << "music-note-particle.png is found beside it";
}

} // namespace
