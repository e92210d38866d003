// A contact sheet of the five landscapes by day and by night at 16:9 (1136 × 640) and 21:9
// (2560 × 1080), each a few seconds into its animations: one picture to look the scenery over in
// (screenshots/scenery-contact-sheet.png, each cell also on its own under screenshots/scenery).
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "scenery_fixture.h"

namespace scenerytest {
namespace {

struct Window {
    int width, height;
    const char* name;
};
constexpr Window kWindows[] = {{1136, 640, "16x9"}, {2560, 1080, "21x9"}};
// Each cell shows the top of the window, the landscape's sky strip and the soil below it, 200
// pixels high; a row for each landscape and window, day on the left and night on the right.
constexpr double kShownFraction = 0.42;
constexpr int kCellHeight = 200;

class SceneryContactSheetTest : public SceneryTest {
protected:
    void TearDown() override
    {
        engine::Director::getInstance().reset();
        SceneryTest::TearDown();  // textures go while their renderer still lives
        target.reset();
    }

    std::unique_ptr<engine::SdlRenderer> target;
};

int cellWidth(const Window& window) { return static_cast<int>(window.width * kCellHeight / (window.height * kShownFraction)); }

TEST_F(SceneryContactSheetTest, FiveLandscapesByDayAndNightAtTwoAspectsOnOneSheet)
{
    const int rows = 5 * static_cast<int>(std::size(kWindows));
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 2 * cellWidth(kWindows[1]), rows * kCellHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(sheet, nullptr);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 36, 34, 255));
    const std::filesystem::path folder = std::filesystem::path(QZ_SCREENSHOT_DIR) / "scenery";
    std::filesystem::create_directories(folder);

    for (std::size_t w = 0; w < std::size(kWindows); ++w) {
        const Window& window = kWindows[w];
        // A renderer of the window's size; the textures of the last one go with it.
        engine::Director::getInstance().reset();
        enginetest::resetEngineState();
        target = engine::SdlRenderer::createOffscreen(window.width, window.height);
        ASSERT_NE(target, nullptr);
        engine::Director::getInstance().setRenderer(target.get());
        prepare();
        for (int type = 0; type < 5; ++type) {
            for (bool night : {false, true}) {
                const std::string name = "landscape-" + std::to_string(type) + (night ? "-night-" : "-day-") + window.name;
                SCOPED_TRACE(name);
                ASSERT_NE(showLandscapes("Scenery" + std::to_string(type), night ? BackgroundSprite::kModeNight : BackgroundSprite::kModeDay,
                                         12, 0, window.width, window.height),
                          nullptr);
                stage->cover->setVisible(false);  // lifted, as after the level's intro
                // The dolphin in mid-jump, the particles out; only the last frame is drawn.
                engine::Director::getInstance().setRenderer(&renderer);
                runFor(5.6);
                engine::Director::getInstance().setRenderer(target.get());
                step();
                SDL_Surface* cell = target->readPixels();
                ASSERT_NE(cell, nullptr);
                IMG_SavePNG(cell, (folder / (name + ".png")).string().c_str());
                SDL_Rect shown{0, 0, window.width, static_cast<int>(window.height * kShownFraction)};
                SDL_Rect where{night ? cellWidth(window) : 0, (type * static_cast<int>(std::size(kWindows)) + static_cast<int>(w)) * kCellHeight,
                               cellWidth(window), kCellHeight};
                SDL_BlitScaled(cell, &shown, sheet, &where);
                SDL_FreeSurface(cell);
            }
        }
    }
    const std::string path = (std::filesystem::path(QZ_SCREENSHOT_DIR) / "scenery-contact-sheet.png").string();
    EXPECT_EQ(IMG_SavePNG(sheet, path.c_str()), 0) << path;
    SDL_FreeSurface(sheet);
    std::cout << "scenery contact sheet: " << path << std::endl;
}

} // namespace
} // namespace scenerytest
