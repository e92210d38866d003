/*
 * Builds test pictures, sets up a renderer for the director to draw into, and reads single pixels
 * out of the finished frame. A test first picks a target, then runs a scene, draws a frame and
 * looks up design points in it. The director holds only a raw pointer to the renderer, which the
 * fixture owns, so teardown order matters. The target helpers can fail or skip, which ends only
 * the helper, so callers must check before going on.
 */
#include "RenderFixture.h"

namespace rendertest {

using namespace engine;

Texture2D* makeQuadrantTexture()
{
    return makeTexture(64, 64, "quadrants", [](int x, int y) -> SDL_Color {
        const bool right = x >= 32;
        const bool bottom = y >= 32;
        if (!bottom) return right ? SDL_Color{0, 255, 0, 255} : SDL_Color{255, 0, 0, 255};
        return right ? SDL_Color{255, 255, 0, 255} : SDL_Color{0, 0, 255, 255};
    });
}

Texture2D* makeSolidTexture(int side, SDL_Color color)
{
    return makeTexture(side, side, "solid", [color](int, int) { return color; });
}

Rgb pixelAt(const SDL_Surface* frame, int x, int y)
{
    // Rows are found by pitch, which counts bytes and may exceed width × 4. The format must have
    // four bytes a pixel with red first, and x and y must lie inside the frame, as nothing here
    // checks them.
    const auto* p = static_cast<const uint8_t*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

bool near(const Rgb& a, const Rgb& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// in a suite: 1136 × 640 in software gives "1136x640_software".
std::string targetName(const ::testing::TestParamInfo<TargetParam>& info)
{
    const TargetParam& p = info.param;
    return std::to_string(p.wide) + "x" + std::to_string(p.high) + (p.kind == TargetKind::Software ? "_software" : "_accelerated");
}

void RenderTest::TearDown()
{
    EngineTest::TearDown();  // textures go while their renderer still lives
    // The renderer draws into the window, so it has to go before the window does.
    target.reset();
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        window_ = nullptr;
    }
}

void RenderTest::useOffscreen(int wide, int high)
{
    Director::getInstance().setFrameSize({static_cast<float>(wide), static_cast<float>(high)});
    target = SdlRenderer::createOffscreen(wide, high);
    ASSERT_NE(target, nullptr);
    Director::getInstance().setRenderer(target.get());
}

void RenderTest::useTarget(const TargetParam& param)
{
    if (param.kind == TargetKind::Software) {
        useOffscreen(param.wide, param.high);
        return;
    }
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's GL driver leaks a little each time it is unloaded, which would fail the leak check.
    GTEST_SKIP() << "accelerated targets run in builds without the address sanitizer";
#endif
    // SDL chooses its video driver when the video subsystem starts, so this must come first.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no offscreen video driver: " << SDL_GetError();
    window_ = SDL_CreateWindow("render test", 0, 0, param.wide, param.high, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window_) GTEST_SKIP() << "no offscreen OpenGL window: " << SDL_GetError();
    Director::getInstance().setFrameSize({static_cast<float>(param.wide), static_cast<float>(param.high)});
    target = SdlRenderer::createForWindow(window_);
    SDL_RendererInfo info{};
    // SDL may hand back a software renderer for a window; that counts as no accelerated target.
    if (!target || SDL_GetRendererInfo(target->getSdlRenderer(), &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) {
        GTEST_SKIP() << "no accelerated renderer without a display";
    }
    ASSERT_EQ(target->getWidthPixels(), param.wide);
    ASSERT_EQ(target->getHeightPixels(), param.high);
    Director::getInstance().setRenderer(target.get());
}

Frame RenderTest::drawFrame()
{
    step();
    return Frame(target->readPixels());
}

// Design y runs up and rows run down, so y is flipped. With a 640-pixel-high frame the scale is 2,
// and design (100, 130) reads pixel (200, 380). Design y 0 gives row 640, which the clamp brings
// back to 639.
Rgb RenderTest::designPixel(const SDL_Surface* frame, Vec2 design)
{
    const float scale = Director::getInstance().getDesignToPixelScale();
    const int x = static_cast<int>(std::floor(design.x * scale));
    const int y = static_cast<int>(std::floor(static_cast<float>(frame->h) - design.y * scale));
    return pixelAt(frame, std::clamp(x, 0, frame->w - 1), std::clamp(y, 0, frame->h - 1));
}

} // namespace rendertest
