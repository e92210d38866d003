// The renderer's targets: screenshots, bad sizes, textures moving between renderers and targets
// being made anew, and a window renderer (on SDL's dummy video driver) reading back its frame and
// surviving a lost drawing surface.
#include <SDL_image.h>

#include <cstring>

#include "RenderFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/core/SurfaceEntry.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace rendertest;

namespace {

// Draws one known four-colour picture through offscreen and window targets and checks the same
// design points after each change to the target. A test first fills the fixture's target, then
// runs a scene, adds the sprite and passes the surface from drawFrame to expectQuadrantSprite. The
// Director keeps the running scene and the current renderer, so a scene set up once can be drawn
// again through another target. The window tests add an SDL window and an application on top of
// the same helpers.
class RenderTargetTest : public RenderTest {
protected:
    // The quadrant picture centred on design (100, 100).
    Sprite* addQuadrantSprite(Scene* scene, Texture2D* picture = nullptr)
    {
        Sprite* sprite = Sprite::createWithTexture(picture ? picture : makeQuadrantTexture());
        sprite->setPosition(100, 100);
        scene->addChild(sprite);
        return sprite;
    }

    static void expectQuadrantSprite(const SDL_Surface* frame)
    {
        // A fatal assertion leaves only this helper, so the calling test carries on after a null
        // frame.
        ASSERT_NE(frame, nullptr);
        // The four points lie 6 units from the centre on both axes, one in each quadrant, so a
        // mirrored or turned picture fails. The fifth, 20 units to the side, must still show the
        // background.
        EXPECT_EQ(designPixel(frame, {94, 106}), kRed);
        EXPECT_EQ(designPixel(frame, {106, 106}), kGreen);
        EXPECT_EQ(designPixel(frame, {94, 94}), kBlue);
        EXPECT_EQ(designPixel(frame, {106, 94}), kYellow);
        EXPECT_EQ(designPixel(frame, {120, 100}), kBlack);
    }
};

TEST_F(RenderTargetTest, ScreenshotRoundTripKeepsEveryPixel)
{
    useOffscreen(1136, 640);
    addQuadrantSprite(runScene(Scene::create()));
    const Frame frame = drawFrame();
    expectQuadrantSprite(frame.get());

    const std::string path = dataDir() + "/shot.png";
    ASSERT_TRUE(target->saveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded file may use another pixel layout; four bytes a pixel are needed for the row
    // comparison below.
    const Frame reread(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
    ASSERT_EQ(reread->w, frame->w);
    ASSERT_EQ(reread->h, frame->h);
    for (int y = 0; y < frame->h; ++y) {
        // Rows are found by pitch, in bytes, because a surface may pad them; only the w * 4
        // picture bytes are compared, 4544 for 1136 pixels.
        const auto* a = static_cast<const uint8_t*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch;
        const auto* b = static_cast<const uint8_t*>(reread->pixels) + static_cast<std::ptrdiff_t>(y) * reread->pitch;
        ASSERT_EQ(std::memcmp(a, b, static_cast<std::size_t>(frame->w) * 4), 0) << "row " << y;
    }
}

TEST_F(RenderTargetTest, UnwritableScreenshotIsLoggedAndRefused)
{
    useOffscreen(320, 240);
    runScene(Scene::create());
    EXPECT_FALSE(target->saveScreenshot(dataDir() + "/no-such-folder/shot.png"));
    EXPECT_TRUE(logged("cannot write screenshot"));
}

TEST_F(RenderTargetTest, BadSizesAreLoggedAndKeepTheTarget)
{
    EXPECT_EQ(SdlRenderer::createOffscreen(0, 640), nullptr);
    EXPECT_TRUE(logged("0 x 640"));
    useOffscreen(1136, 640);
    target->resize(-1, 300);
    EXPECT_TRUE(logged("-1 x 300"));
    addQuadrantSprite(runScene(Scene::create()));
    const Frame frame = drawFrame();
    EXPECT_EQ(frame->w, 1136);
    expectQuadrantSprite(frame.get());
}

TEST_F(RenderTargetTest, TexturesFollowWhicheverRendererDrawsThem)
{
    RefPtr<Texture2D> picture = makeQuadrantTexture();
    useOffscreen(1136, 640);
    addQuadrantSprite(runScene(Scene::create()), picture.get());
    expectQuadrantSprite(drawFrame().get());

    // A second renderer while the first lives, then alone once the first is gone.
    std::unique_ptr<SdlRenderer> first = std::move(target);
    // The move left target empty; this fills it again while the first renderer lives on in first.
    useOffscreen(1136, 640);
    expectQuadrantSprite(drawFrame().get());
    first.reset();
    expectQuadrantSprite(drawFrame().get());

    // A resized target is a new surface and a new SDL renderer.
    Director::getInstance().setFrameSize({1024, 768});
    // The shape goes from 1136:640 (1.775) to 1024:768 (1.333), yet the checks stay the same
    // because they are given in design units.
    target->resize(1024, 768);
    const Frame resized = drawFrame();
    EXPECT_EQ(resized->w, 1024);
    expectQuadrantSprite(resized.get());

    // The texture outlives every renderer that held a copy of it.
    Director::getInstance().getRunningScene()->removeAllChildren();
    // The Director was given a plain pointer, so it is cleared before the renderer is destroyed.
    Director::getInstance().setRenderer(nullptr);
    target.reset();
    picture = nullptr;
}

class QuietApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class WindowRendererTest : public RenderTargetTest {
protected:
    void SetUp() override
    {
        RenderTargetTest::SetUp();
        // SDL picks its driver when video starts, so this comes before the init; the 1 replaces a
        // value already set.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("render test", 0, 0, 568, 320, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override
    {
        destroyApplication();
        setApplicationFactory({});
        RenderTargetTest::TearDown();
        // TearDown also runs when SetUp stopped at a failed assertion, so the window can be null.
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
};

TEST_F(WindowRendererTest, ReadsBackItsFrameAndSurvivesALostSurface)
{
    Director::getInstance().setFrameSize({568, 320});
    target = SdlRenderer::createForWindow(window);
    ASSERT_NE(target, nullptr);
    Director::getInstance().setRenderer(target.get());
    addQuadrantSprite(runScene(Scene::create()));
    expectQuadrantSprite(drawFrame().get());

    // The host's first surface launches the application; a second one means the context was lost.
    setApplicationFactory([] { return new QuietApplication(); });
    onSurfaceCreated(568, 320);
    onSurfaceCreated(568, 320);
    // The SDL renderer is asked for again, as a pointer taken before the loss may be stale.
    ASSERT_NE(target->getSdlRenderer(), nullptr);
    expectQuadrantSprite(drawFrame().get());
}

} // namespace
