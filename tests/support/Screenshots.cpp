/*
 * Sets the director's frame to a window size, draws its running scene into an offscreen target of
 * that size, and saves the picture or reads one pixel of it. open() must come first, as shoot()
 * and pixelAt() use the target it makes.
 */
#include "support/Screenshots.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <iostream>

#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"

namespace enginetest {

void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

// Defined here, where SdlRenderer is a complete type, because the unique_ptr member has to delete
// it.
ScreenshotCamera::ScreenshotCamera() = default;
ScreenshotCamera::~ScreenshotCamera() = default;

bool ScreenshotCamera::open(WindowSize size, const std::filesystem::path& folder, const std::string& what)
{
    engine::Director::getInstance().setFrameSize({static_cast<float>(size.width), static_cast<float>(size.height)});
    target = engine::SdlRenderer::createOffscreen(size.width, size.height);
    folder_ = folder;
    std::filesystem::create_directories(folder_);
    // At 960 by 640, shoot("menu") writes menu-960x640.png, so several sizes can share a folder.
    suffix_ = "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
    what_ = what;
    return target != nullptr;
}

void ScreenshotCamera::shoot(const std::string& name)
{
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    ASSERT_NE(scene, nullptr);
    target->beginFrame();
    scene->visit(*target, engine::AffineTransform::identity(), 255);
    target->endFrame();
    const std::string path = (folder_ / (name + suffix_)).string();
    ASSERT_TRUE(target->saveScreenshot(path)) << path;
    std::cout << what_ << ": " << path << std::endl;
}

Rgb ScreenshotCamera::pixelAt(engine::Vec2 design) const
{
    SDL_Surface* frame = target->readPixels();
    const float scale = engine::Director::getInstance().getDesignToPixelScale();
    // Design y counts up and surface rows count down: at scale 2 in a frame 640 high, design (10,
    // 20) reads column 20, row 640 - 1 - 40 = 599.
    const int x = static_cast<int>(design.x * scale), y = frame->h - 1 - static_cast<int>(design.y * scale);
    const auto* p = static_cast<const uint8_t*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch + x * 4;
    const Rgb rgb{p[0], p[1], p[2]};
    SDL_FreeSurface(frame);
    return rgb;
}

void ScreenshotCamera::close() { target.reset(); }

} // namespace enginetest
