// The phone's renderer: SDL's OpenGL ES 2 render driver, the one SDL uses on Android, draws the
// menu, a level at play and the shop as today's renderers do: within a small per-pixel tolerance of
// the desktop window's renderer (SDL's OpenGL driver) and of the software renderer every other
// screenshot is drawn with. After the surface is created again (the phone's lost drawing context)
// it draws the same picture. Runs in a real window under Xvfb with Mesa (ctest starts it under
// xvfb-run); without a display or a GLES2 driver it skips and says why. The pictures and their
// differences are kept in build/screenshots/gles2 to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "Classes/host/ProjectUtils.h"
#include "Classes/level/LevelScene.h"
#include "Classes/menu/MenuScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "engine/core/Director.h"
#include "engine/core/SurfaceEntry.h"
#include "engine/platform/Application.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextModule.h"
#include "game/GameFixture.h"
#include "support/Photograph.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1136;
constexpr int kHeight = 640;

// How far two pictures of the same frame are apart.
struct Difference {
    double meanPerChannel = 0;   // 0..255
    double shareOverTolerance = 0;  // of the pixels, with any channel off by more than the tolerance
    int largest = 0;
};

// Channels differing by up to this much are the same colour to the eye (filtering and rounding).
constexpr int kChannelTolerance = 16;

Difference compare(const SDL_Surface* a, const SDL_Surface* b, SDL_Surface* picture)
{
    Difference d;
    long long sum = 0;
    long long over = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* pa = static_cast<const uint8_t*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
        const auto* pb = static_cast<const uint8_t*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
        auto* pd = static_cast<uint8_t*>(picture->pixels) + static_cast<std::ptrdiff_t>(y) * picture->pitch;
        for (int x = 0; x < a->w; ++x, pa += 4, pb += 4, pd += 4) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                const int off = std::abs(int{pa[c]} - int{pb[c]});
                sum += off;
                worst = std::max(worst, off);
            }
            d.largest = std::max(d.largest, worst);
            if (worst > kChannelTolerance) ++over;
            // The difference picture: white where they differ, scaled up eight times.
            const auto shade = static_cast<uint8_t>(std::min(255, worst * 8));
            pd[0] = pd[1] = pd[2] = shade;
            pd[3] = 255;
        }
    }
    const double pixels = static_cast<double>(a->w) * a->h;
    d.meanPerChannel = static_cast<double>(sum) / (pixels * 3);
    d.shareOverTolerance = static_cast<double>(over) / pixels;
    return d;
}

class Gles2RendererTest : public gametest::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (DISPLAY is not set): ctest runs this under xvfb-run";
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "SDL's video does not start: " << SDL_GetError();
        videoStarted_ = true;
        gles2_ = openWindow("opengles2");
        if (!gles2_.renderer) GTEST_SKIP() << "no OpenGL ES 2 render driver here: " << SDL_GetError();
        opengl_ = openWindow("opengl");
        software_ = engine::SdlRenderer::createOffscreen(kWidth, kHeight);
        ASSERT_NE(software_, nullptr);
        engine::text::install();
        folder_ = fs::path(QZ_SCREENSHOT_DIR) / "gles2";
        fs::create_directories(folder_);
        // A returning player: the menu without its first-launch dialog, the level without its guide.
        QVPersistence::sharedInstance()->setRunMenuFirstTime(false);
        QVPersistence::sharedInstance()->setRunLevelFirstTime(false);
    }

    void TearDown() override
    {
        engine::Director::getInstance().reset();
        GameTest::TearDown();  // textures go while their renderers still live
        engine::text::uninstall();
        for (Window* window : {&gles2_, &opengl_}) {
            window->renderer.reset();
            if (window->window) SDL_DestroyWindow(window->window);
        }
        software_.reset();
        // All of SDL, not its video alone: SDL_Quit also closes its D-Bus connection.
        if (videoStarted_) SDL_Quit();
    }

    struct Window {
        SDL_Window* window = nullptr;
        std::unique_ptr<engine::SdlRenderer> renderer;
        std::string driver;
    };

    // A window drawn by SDL's render driver `driver`; no renderer when SDL has no such driver.
    static Window openWindow(const char* driver)
    {
        Window opened;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        opened.window = SDL_CreateWindow(driver, 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN);
        if (opened.window) opened.renderer = engine::SdlRenderer::createForWindow(opened.window);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
        SDL_RendererInfo info{};
        if (opened.renderer && SDL_GetRendererInfo(opened.renderer->getSdlRenderer(), &info) == 0) opened.driver = info.name;
        if (opened.driver != driver) opened.renderer.reset();  // SDL fell back to another driver
        return opened;
    }

    static enginetest::Picture shoot(engine::SdlRenderer& target)
    {
        return enginetest::photographRunningScene(target, kWidth, kHeight);
    }

    void keep(const SDL_Surface* picture, const std::string& name)
    {
        const std::string path = (folder_ / (name + ".png")).string();
        EXPECT_EQ(IMG_SavePNG(const_cast<SDL_Surface*>(picture), path.c_str()), 0) << path;
        std::cout << "gles2 screenshot: " << path << std::endl;
    }

    // Draws the running scene with every renderer and holds GLES2's picture to the others'.
    void expectTheSameAsTodaysRenderers(const std::string& name)
    {
        enginetest::Picture phone = shoot(*gles2_.renderer);
        ASSERT_NE(phone, nullptr);
        keep(phone.get(), name + "-gles2");
        enginetest::Picture difference(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
        struct Reference {
            const char* what;
            engine::SdlRenderer* renderer;
            double share;  // of the pixels allowed over the tolerance
        };
        // The window's GL driver rasterises as GLES2 does (seen: every channel within 1); the
        // software renderer snaps quads to whole pixels and filters otherwise, so outlines and
        // text edges differ by a pixel (seen: 1.5 to 1.8 % of the pixels, nowhere inside a shape).
        const Reference references[] = {{"opengl", opengl_.renderer.get(), 0.001}, {"software", software_.get(), 0.03}};
        for (const Reference& reference : references) {
            if (!reference.renderer) {
                std::cout << "no " << reference.what << " render driver here: GLES2 is not compared with it" << std::endl;
                continue;
            }
            enginetest::Picture today = shoot(*reference.renderer);
            ASSERT_NE(today, nullptr);
            keep(today.get(), name + "-" + reference.what);
            const Difference d = compare(phone.get(), today.get(), difference.get());
            keep(difference.get(), name + "-gles2-vs-" + reference.what + "-difference");
            std::cout << name << ": gles2 against " << reference.what << ": mean " << d.meanPerChannel << " per channel, "
                      << d.shareOverTolerance * 100 << " % of the pixels over " << kChannelTolerance << ", largest " << d.largest
                      << std::endl;
            EXPECT_LT(d.meanPerChannel, 1.5) << name << " against " << reference.what;
            EXPECT_LT(d.shareOverTolerance, reference.share) << name << " against " << reference.what;
        }
    }

    Window gles2_;
    Window opengl_;
    std::unique_ptr<engine::SdlRenderer> software_;
    fs::path folder_;
    bool videoStarted_ = false;
};

TEST_F(Gles2RendererTest, TheMenuALevelAndTheShopLookAsTheyDoWithTodaysRenderers)
{
    launchGame(kWidth, kHeight);
    runFor(9.5);  // the splashes, then the menu with its miner whistling
    ASSERT_NE(dynamic_cast<MenuScene*>(engine::Director::getInstance().getRunningScene()->getChildren().front()), nullptr);
    expectTheSameAsTodaysRenderers("menu");

    Level::sharedLevel()->resetGame();
    engine::Director::getInstance().replaceScene(LevelScene::scene("2b"));
    runFor(8);  // past the intro: the claw swings
    expectTheSameAsTodaysRenderers("level-2b");

    Level* level = Level::sharedLevel();
    level->resetGame();
    level->setCurLevel(4);
    level->calculateGoal();
    level->changeMoney(3000);
    engine::Director::getInstance().replaceScene(ProjectUtils::createScene(SCENE_SHOP));
    runFor(4.5);
    expectTheSameAsTodaysRenderers("shop");
}

TEST_F(Gles2RendererTest, AfterTheSurfaceIsCreatedAgainEveryTextureIsThereAsBefore)
{
    launchGame(kWidth, kHeight);
    Level::sharedLevel()->resetGame();
    engine::Director::getInstance().replaceScene(LevelScene::scene("1a"));
    runFor(8);
    // As on a phone, GLES2 is the only driver, and the window's renderer answers a lost surface
    // (the last one createForWindow made).
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    gles2_.renderer.reset();
    gles2_.renderer = engine::SdlRenderer::createForWindow(gles2_.window);
    ASSERT_NE(gles2_.renderer, nullptr);
    const enginetest::Picture before = shoot(*gles2_.renderer);
    ASSERT_NE(before, nullptr);

    clearPosted();
    engine::onSurfaceCreated(kWidth, kHeight);  // the drawing context was lost and made again
    EXPECT_EQ(countPosted("engine-come-to-foreground"), 1u);
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(gles2_.renderer->getSdlRenderer(), &info), 0);
    EXPECT_STREQ(info.name, "opengles2") << "the renderer made again is GLES2's";
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    const enginetest::Picture after = shoot(*gles2_.renderer);
    ASSERT_NE(after, nullptr);
    keep(after.get(), "level-1a-after-the-surface-came-again");

    enginetest::Picture difference(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    const Difference d = compare(before.get(), after.get(), difference.get());
    EXPECT_EQ(d.largest, 0) << "the same frame, drawn with every texture uploaded again";
}

} // namespace
