// The window's partial frames on OpenGL: the menu, level 1a in play and paused, and the shop,
// three seconds each, go through the frame skipper to a window renderer that redraws only what
// changed, and every tenth frame the window's back buffer (what the partial frames left) is held
// pixel for pixel against the same frame drawn whole. The window is a real one under a display
// (xvfb-run) and otherwise a hidden one on SDL's offscreen video driver (Mesa without a display).
// Skipped where there is no OpenGL renderer, or where the window does not keep its frame (a
// graphics card that flips buffers draws whole frames, and there is nothing to compare).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "bench/game_screens.h"
#include "desktop/UnchangedFrameSkipper.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kWide = 1136;
constexpr int kHigh = 640;
constexpr int kFramesPerScreen = 180;
constexpr int kCompareEvery = 10;

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

// What the window's back buffer holds now, without drawing anything.
Picture backBuffer(engine::SdlRenderer& renderer)
{
    Picture picture(SDL_CreateRGBSurfaceWithFormat(0, kWide, kHigh, 32, SDL_PIXELFORMAT_RGBA32));
    if (!picture || SDL_RenderReadPixels(renderer.getSdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels,
                                         picture->pitch) != 0) {
        return nullptr;
    }
    return picture;
}

long differingPixels(const SDL_Surface& a, const SDL_Surface& b)
{
    long differing = 0;
    for (int y = 0; y < kHigh; ++y) {
        const auto* ra = static_cast<const uint8_t*>(a.pixels) + static_cast<std::ptrdiff_t>(y) * a.pitch;
        const auto* rb = static_cast<const uint8_t*>(b.pixels) + static_cast<std::ptrdiff_t>(y) * b.pitch;
        for (int x = 0; x < kWide; ++x) differing += std::memcmp(ra + 4 * x, rb + 4 * x, 3) != 0;
    }
    return differing;
}

TEST(WindowPartialFramesTest, EveryScreenEndsEachFrameAsAWholeRedrawWould)
{
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's GL driver leaks a little each time it is unloaded, which would fail the leak check.
    GTEST_SKIP() << "OpenGL windows are checked in builds without the address sanitizer";
#endif
    const bool display = std::getenv("DISPLAY") != nullptr;
    if (!display) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("partial frames", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWide, kHigh,
                                          display ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no window: " << SDL_GetError();
    }
    {
        std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::createForWindow(window);
        if (!renderer || !renderer->keepsFinishedFrame()) {
            renderer.reset();
            SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            GTEST_SKIP() << "this window draws whole frames (or has no renderer)";
        }
        using benchsupport::GameScreens;
        GameScreens screens;
        desktop::UnchangedFrameSkipper skipper(*renderer);
        engine::Director& director = engine::Director::getInstance();
        for (GameScreens::Screen screen : {GameScreens::Screen::Menu, GameScreens::Screen::Level, GameScreens::Screen::PausedLevel,
                                           GameScreens::Screen::Shop}) {
            SCOPED_TRACE(GameScreens::nameOf(screen));
            director.setRenderer(nullptr);
            ASSERT_TRUE(screens.reach(screen));
            skipper.invalidate();
            const uint64_t inPartBefore = skipper.framesDrawnInPart();
            for (int frame = 1; frame <= kFramesPerScreen; ++frame) {
                screens.step();
                skipper.beginFrame();
                director.getRunningScene()->visit(skipper, engine::AffineTransform::identity(), 255);
                skipper.endFrame();
                if (frame % kCompareEvery != 0) continue;
                const Picture left = backBuffer(*renderer);
                // Drawn whole into the back buffer: what the frame is.
                const Picture whole(renderer->readPixels());
                ASSERT_TRUE(left && whole);
                ASSERT_EQ(differingPixels(*left, *whole), 0) << "frame " << frame;
            }
            if (screen != GameScreens::Screen::PausedLevel) {
                EXPECT_GT(skipper.framesDrawnInPart() - inPartBefore, 0u) << "moving screens redraw their changed areas";
            }
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
