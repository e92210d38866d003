// The SDL renderer's partial frames and frame costs: a redrawn area is cleared and painted again
// by the draws after it and nothing outside it changes; a fully transparent draw costs no call;
// the frame's calls and filled pixels are counted. And a window's copies: no larger than shown,
// sharper once shown larger (the window then asks for a whole frame), the decoded pixels of a
// picture from a file let go once uploaded, and copies only the texture cache holds freed after
// a while undrawn.
#include "RenderFixture.h"

#include <SDL_image.h>

#include <cstring>
#include <vector>

#include "engine/assets/TextureCache.h"
#include "engine/render/SdlTextureCopies.h"
#include "engine/render/TexelDensity.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace rendertest;

namespace {

// Two triangles of one colour over the design rectangle `r`.
void fill(Renderer& renderer, const Rect& r, Color4F color, BlendFunc blend = BlendFunc::alphaNonPremultiplied())
{
    const Vec2 a{r.getMinX(), r.getMinY()}, b{r.getMaxX(), r.getMinY()}, c{r.getMinX(), r.getMaxY()}, d{r.getMaxX(), r.getMaxY()};
    const ColoredVertex vertices[6] = {{a, color}, {b, color}, {c, color}, {c, color}, {b, color}, {d, color}};
    renderer.drawTriangles(vertices, 6, blend);
}

constexpr Color4F kRedF{1, 0, 0, 1};
constexpr Color4F kBlueF{0, 0, 1, 1};

class PartialFramesTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // 480 × 320 pixels: a design unit is a pixel.
        useOffscreen(480, 320);
        Director::getInstance().setRenderer(nullptr);
        target->setMeasuresFill(true);
    }
};

TEST_F(PartialFramesTest, AnAreaIsClearedAndPaintedAgainAndNothingOutsideChanges)
{
    EXPECT_FALSE(target->keepsFinishedFrame()) << "SDL's software renderer draws whole frames unless asked";
    target->setPartialFramesOnSoftware(true);
    ASSERT_TRUE(target->keepsFinishedFrame());

    target->beginFrame();
    fill(*target, {0, 0, 480, 320}, kRedF);
    target->endFrame();
    EXPECT_EQ(target->lastFrameStats().drawCalls, 1);
    EXPECT_EQ(target->lastFrameStats().areas, 0);
    EXPECT_NEAR(target->lastFrameStats().pixelsFilled, 480.0 * 320, 1);

    target->beginPartialFrame();
    const Rect painted = target->redrawArea({10.5f, 20.25f, 30, 40});
    fill(*target, {0, 0, 480, 320}, kBlueF);
    const Rect cleared = target->redrawArea({200, 100, 20, 20});  // nothing drawn in it: black
    target->endFrame();

    EXPECT_EQ(painted.origin, Vec2(10, 20)) << "whole pixels around the area asked for";
    EXPECT_EQ(painted.size.width, 31);
    EXPECT_EQ(painted.size.height, 41);
    EXPECT_EQ(cleared.size.width, 20);
    EXPECT_EQ(target->lastFrameStats().areas, 2);
    EXPECT_EQ(target->lastFrameStats().drawCalls, 1);
    EXPECT_NEAR(target->lastFrameStats().pixelsFilled, 31.0 * 41, 1) << "only what fell inside the area";

    const Frame frame(target->readPixels());
    EXPECT_EQ(designPixel(frame.get(), {11, 21}), kBlue);
    EXPECT_EQ(designPixel(frame.get(), {40.5f, 60.5f}), kBlue);
    EXPECT_EQ(designPixel(frame.get(), {9.5f, 30}), kRed) << "left of the area";
    EXPECT_EQ(designPixel(frame.get(), {30, 61.5f}), kRed) << "above it";
    EXPECT_EQ(designPixel(frame.get(), {210, 110}), kBlack);
    EXPECT_EQ(designPixel(frame.get(), {300, 300}), kRed);
}

TEST_F(PartialFramesTest, FullyTransparentDrawsCostNoCall)
{
    target->beginFrame();
    fill(*target, {0, 0, 480, 320}, kRedF);
    fill(*target, {0, 0, 480, 320}, {1, 1, 1, 0});  // a faded-out colour layer
    fill(*target, {0, 0, 480, 320}, {0, 0, 0, 0}, BlendFunc::alphaPremultiplied());
    target->endFrame();
    EXPECT_EQ(target->lastFrameStats().drawCalls, 1);
    EXPECT_EQ(designPixel(Frame(target->readPixels()).get(), {100, 100}), kRed);

    // Added light (One, One) is no draw of nothing when its colour is not black.
    target->beginFrame();
    fill(*target, {0, 0, 480, 320}, {0, 0, 1, 0}, {BlendFactor::One, BlendFactor::One});
    target->endFrame();
    EXPECT_EQ(target->lastFrameStats().drawCalls, 1);
}

TEST(TexelDensityTest, PixelsPerTexelAlongEachAxisOfTheTexture)
{
    auto corner = [](float u, float v) { return TexturedVertex{{}, {u, v}, {}}; };
    const TexturedVertex upright[3] = {corner(0, 1), corner(1, 1), corner(0, 0)};
    // 200 × 100 texels on 100 × 100 pixels (y down on screen).
    const SDL_FPoint squeezed[3] = {{0, 100}, {100, 100}, {0, 0}};
    TexelDensity d = texelDensity(squeezed, upright, 200, 100);
    EXPECT_FLOAT_EQ(d.x, 0.5f);
    EXPECT_FLOAT_EQ(d.y, 1.0f);
    // A sheet's frame stored turned: the texture's x runs up the screen.
    const TexturedVertex turned[3] = {corner(0, 0), corner(0, 1), corner(1, 0)};
    d = texelDensity(squeezed, turned, 50, 400);
    EXPECT_FLOAT_EQ(d.x, 2.0f);
    EXPECT_FLOAT_EQ(d.y, 0.25f);
    // Turned 45 degrees on screen, half size: lengths do not change with the turn.
    const SDL_FPoint diagonal[3] = {{0, 0}, {35.355339f, 35.355339f}, {-35.355339f, 35.355339f}};
    d = texelDensity(diagonal, upright, 100, 100);
    EXPECT_NEAR(d.x, 0.5f, 1e-4f);
    EXPECT_NEAR(d.y, 0.5f, 1e-4f);
    const TexturedVertex collapsed[3] = {corner(0, 0), corner(0, 0), corner(0, 0)};
    EXPECT_EQ(texelDensity(diagonal, collapsed, 10, 10).x, 0) << "no texels: nothing asked";
}

TEST(TexelDensityTest, HalvingsKeepATexelForEveryPixelAndAnEvenLength)
{
    struct Case {
        float density;
        int texels;
        int halvings;
    };
    const Case cases[] = {
        {1.0f, 1280, 0}, {0.6f, 1280, 0}, {0.5f, 1280, 1}, {0.5002f, 1280, 1}, {0.3f, 1280, 1},
        {0.25f, 1280, 2}, {0.1f, 1280, 2}, {0.5f, 1281, 0}, {0.25f, 1282, 1}, {0.25f, 40, 1}, {0.5f, 30, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(halvingsFor(c.density, c.texels), c.halvings) << c.density << " on " << c.texels;
    }
}

TEST(TexelDensityTest, HalvedPixelsAreBoxAverages)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    const uint8_t texels[2][4][4] = {{{0, 0, 0, 0}, {255, 255, 255, 255}, {10, 20, 30, 40}, {11, 21, 31, 41}},
                                     {{0, 0, 0, 0}, {255, 255, 255, 255}, {12, 22, 32, 42}, {13, 23, 33, 43}}};
    for (int y = 0; y < 2; ++y) std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, texels[y], 16);
    const std::vector<uint8_t> both = halvedPixels(*surface, 1, 1);
    ASSERT_EQ(both.size(), 8u);
    EXPECT_EQ(both[0], 128) << "(0 + 255 + 0 + 255) / 4, rounded";
    EXPECT_EQ(both[4], 12) << "(10 + 11 + 12 + 13) / 4, rounded";
    EXPECT_EQ(both[7], 42);
    const std::vector<uint8_t> across = halvedPixels(*surface, 2, 0);
    ASSERT_EQ(across.size(), 8u);
    EXPECT_EQ(across[4], 70) << "(0 + 255 + 12 + 13) / 4, rounded: the second row";
    SDL_FreeSurface(surface);
}

// A window on SDL's dummy video driver: SDL's software renderer, as a window renderer.
class WindowCopiesTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("copies", 0, 0, 960, 640, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        // 960 × 640 pixels for 480 × 320 units, art at 4 pixels a unit: art shows at half size.
        Director::getInstance().setFrameSize({960, 640});
        target = SdlRenderer::createForWindow(window);
        ASSERT_NE(target, nullptr);
        Director::getInstance().setRenderer(target.get());
        const std::string path = dataDir() + "/picture.png";
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 0, 0, 255, 255));
        ASSERT_EQ(IMG_SavePNG(picture, path.c_str()), 0);
        SDL_FreeSurface(picture);
        texture = TextureCache::getInstance().addImage(path);
        ASSERT_NE(texture, nullptr);
    }
    void TearDown() override
    {
        RenderTest::TearDown();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    const sdlcopies::Copy* copy() const
    {
        const sdlcopies::Copy* found = nullptr;
        for (uint64_t serial = 1; serial < 1000 && !found; ++serial) {
            if (const sdlcopies::Copy* c = sdlcopies::find(*texture, serial); c && sdlcopies::isRendererAlive(serial)) found = c;
        }
        return found;
    }

    SDL_Window* window = nullptr;
    Texture2D* texture = nullptr;
};

TEST_F(WindowCopiesTest, ACopyIsNoLargerThanShownAndSharperOnceShownLarger)
{
    Scene* scene = runScene(Scene::create());
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(100, 100);
    sprite->setScale(0.1f);  // popping up from a speck
    scene->addChild(sprite);
    drawFrame();
    ASSERT_NE(copy(), nullptr);
    EXPECT_EQ(copy()->shiftX, 1) << "halved, as at its own size (64 texels on 32 pixels), not smaller";
    EXPECT_EQ(copy()->shiftY, 1);
    EXPECT_FALSE(texture->hasDecodedPixels()) << "the window holds its copy; the file has the pixels";
    sprite->setScale(1);
    Frame frame = drawFrame();
    EXPECT_EQ(copy()->shiftX, 1);
    EXPECT_EQ(designPixel(frame.get(), {100, 100}), kBlue);
    EXPECT_FALSE(target->takeStaleFrame()) << "the same copy: nothing on screen went stale";

    sprite->setScale(2);
    frame = drawFrame();
    EXPECT_EQ(copy()->shiftX, 0) << "shown at full size now: uploaded again, from the file";
    EXPECT_TRUE(target->takeStaleFrame()) << "what is on screen still shows the halved copy";
    EXPECT_FALSE(target->takeStaleFrame()) << "said once";
    EXPECT_EQ(designPixel(frame.get(), {100, 100}), kBlue);
    sprite->setScale(1);
    drawFrame();
    EXPECT_EQ(copy()->shiftX, 0) << "never less sharp again";
}

TEST_F(WindowCopiesTest, CopiesOnlyTheCacheHoldsGoOnceUndrawnForAWhile)
{
    Scene* scene = runScene(Scene::create());
    Sprite* sprite = Sprite::createWithTexture(texture);
    scene->addChild(sprite);
    drawFrame();
    ASSERT_NE(copy(), nullptr);
    const uint64_t serial = copy()->renderer;
    const uint64_t drawn = copy()->lastDrawnMs;
    EXPECT_EQ(sdlcopies::freeUnheldCopies(serial, drawn + 1), 0) << "a sprite still holds the texture";
    sprite->removeFromParent();
    step();
    EXPECT_EQ(sdlcopies::freeUnheldCopies(serial, drawn), 0) << "drawn too recently";
    EXPECT_EQ(sdlcopies::freeUnheldCopies(serial, drawn + 1), 1);
    EXPECT_EQ(copy(), nullptr);
    // Drawn after all: uploaded again from the file.
    Sprite* again = Sprite::createWithTexture(texture);
    again->setPosition(240, 160);
    scene->addChild(again);
    EXPECT_EQ(designPixel(drawFrame().get(), {240, 160}), kBlue);
    EXPECT_NE(copy(), nullptr);
}

} // namespace
