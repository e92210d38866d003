// The main menu as the player sees it, by day and by night at 4:3 (1024 × 768), 16:9 (1136 × 640)
// and 21:9 (2560 × 1080), drawn offscreen a few seconds after it opens: one picture to look the
// menu over in (screenshots/menu-contact-sheet.png, day on the left and night on the right, a row
// for each window; each whole window also on its own under screenshots/menu). What night changes,
// picture by picture, is held in menu_background_test.cpp and tests/art/menu_art_test.cpp.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextModule.h"
#include "menu_fixture.h"
#include "support/Photograph.h"

namespace menutest {
namespace {

struct Window {
    int width, height;
    const char* name;
};
constexpr Window kWindows[] = {{1024, 768, "4x3"}, {1136, 640, "16x9"}, {2560, 1080, "21x9"}};
constexpr int kCellHeight = 400;
// The entrance's lantern flickers and the miner starts whistling by then.
constexpr double kSecondsAfterOpening = 2.5;

int cellWidth(const Window& window) { return window.width * kCellHeight / window.height; }

class MenuScreenshotTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        engine::text::install();
        // One target of the largest window; a smaller window draws into its lower left corner.
        target_ = engine::SdlRenderer::createOffscreen(kWindows[2].width, kWindows[2].height);
        ASSERT_NE(target_, nullptr);
    }

    void TearDown() override
    {
        engine::Director::getInstance().reset();
        MenuTest::TearDown();  // textures go while their renderer still lives
        engine::text::uninstall();
        target_.reset();
    }

    std::unique_ptr<engine::SdlRenderer> target_;
};

TEST_F(MenuScreenshotTest, ByDayAndByNightAtThreeAspects)
{
    SDL_Surface* sheet = enginetest::newSheet(2 * cellWidth(kWindows[2]), static_cast<int>(std::size(kWindows)) * kCellHeight);
    ASSERT_NE(sheet, nullptr);
    const std::filesystem::path folder = std::filesystem::path(QZ_SCREENSHOT_DIR) / "menu";
    std::filesystem::create_directories(folder);

    for (std::size_t w = 0; w < std::size(kWindows); ++w) {
        const Window& window = kWindows[w];
        for (bool night : {false, true}) {
            const std::string name = std::string("menu-") + (night ? "night-" : "day-") + window.name;
            SCOPED_TRACE(name);
            ASSERT_NE(showMenu(12, 0, night ? kNight : kDay, false, window.width, window.height), nullptr);
            runFor(kSecondsAfterOpening);
            SDL_Surface* shot = enginetest::photograph(*target_, running(), window.width, window.height);
            ASSERT_NE(shot, nullptr);
            IMG_SavePNG(shot, (folder / (name + ".png")).string().c_str());
            SDL_Rect where{night ? cellWidth(kWindows[2]) : 0, static_cast<int>(w) * kCellHeight, cellWidth(window), kCellHeight};
            SDL_BlitScaled(shot, nullptr, sheet, &where);
            SDL_FreeSurface(shot);
            engine::Director::getInstance().replaceScene(engine::Scene::create());
            step(2);
        }
    }
    const std::string path = (std::filesystem::path(QZ_SCREENSHOT_DIR) / "menu-contact-sheet.png").string();
    EXPECT_TRUE(enginetest::keepSheet(sheet, path, "menu contact sheet")) << path;
}

} // namespace
} // namespace menutest
