// A contact sheet of the five landscapes as the level shows them, under its read-out signs, pause
// button, dynamite shelf and winch: each type by day and by night at 4:3 (1024 × 768), 16:9
// (1136 × 640) and 21:9 (2560 × 1080), photographed a few seconds into play, when the dolphin is
// in mid-jump. One picture to look the scenery over in (screenshots/level-landscapes-contact-sheet.png:
// the top of each window, a row for each type and window, day on the left and night on the right;
// each whole window also on its own under screenshots/level-landscapes).
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Classes/level/LevelScene.h"
#include "Classes/scenery/BackgroundSprite.h"
#include "Classes/state/QVPersistence.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextModule.h"
#include "level_fixture.h"
#include "support/Photograph.h"

namespace leveltest {
namespace {

struct Window {
    int width, height;
    const char* name;
};
constexpr Window kWindows[] = {{1024, 768, "4x3"}, {1136, 640, "16x9"}, {2560, 1080, "21x9"}};
// A shipped layout of each landscape type (layout n, variant v shows type (3(n - 1) + v) mod 5).
constexpr const char* kLayoutOfType[] = {"1a", "1b", "1c", "2a", "2b"};
// Each cell shows the top of the window, the sky strip and the interface over it, 200 pixels high.
constexpr double kShownFraction = 0.42;
constexpr int kCellHeight = 200;
// The first jump of the dolphin ends as play begins; the second is in the air then.
constexpr double kSecondsIntoPlay = 4.6;

int cellWidth(const Window& window) { return static_cast<int>(window.width * kCellHeight / (window.height * kShownFraction)); }

class LevelLandscapesContactSheetTest : public LevelTest {
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        engine::text::install();
        // One target of the largest window; a smaller window draws into its lower left corner.
        target_ = engine::SdlRenderer::createOffscreen(kWindows[2].width, kWindows[2].height);
        ASSERT_NE(target_, nullptr);
    }

    void TearDown() override
    {
        engine::Director::getInstance().reset();
        LevelTest::TearDown();  // textures go while their renderer still lives
        engine::text::uninstall();
        target_.reset();
    }

    std::unique_ptr<engine::SdlRenderer> target_;
};

TEST_F(LevelLandscapesContactSheetTest, FiveLandscapesByDayAndNightAtThreeAspectsUnderTheLevelsInterface)
{
    const int rows = 5 * static_cast<int>(std::size(kWindows));
    SDL_Surface* sheet = enginetest::newSheet(2 * cellWidth(kWindows[2]), rows * kCellHeight);
    ASSERT_NE(sheet, nullptr);
    const std::filesystem::path folder = std::filesystem::path(QZ_SCREENSHOT_DIR) / "level-landscapes";
    std::filesystem::create_directories(folder);

    for (int type = 0; type < 5; ++type) {
        for (std::size_t w = 0; w < std::size(kWindows); ++w) {
            const Window& window = kWindows[w];
            for (bool night : {false, true}) {
                const std::string name = "landscape-" + std::to_string(type) + (night ? "-night-" : "-day-") + window.name;
                SCOPED_TRACE(name);
                engine::Director::getInstance().setFrameSize({static_cast<float>(window.width), static_cast<float>(window.height)});
                QVPersistence::sharedInstance()->setBackgroundMode(night ? BackgroundSprite::kModeNight : BackgroundSprite::kModeDay);
                srand48(20);
                ASSERT_NE(startPlaying(kLayoutOfType[type]), nullptr);
                runFor(kSecondsIntoPlay);

                SDL_Surface* shot =
                    enginetest::photograph(*target_, engine::Director::getInstance().getRunningScene(), window.width, window.height);
                ASSERT_NE(shot, nullptr);
                IMG_SavePNG(shot, (folder / (name + ".png")).string().c_str());
                SDL_Rect top{0, 0, window.width, static_cast<int>(window.height * kShownFraction)};
                const int row = type * static_cast<int>(std::size(kWindows)) + static_cast<int>(w);
                SDL_Rect where{night ? cellWidth(kWindows[2]) : 0, row * kCellHeight, cellWidth(window), kCellHeight};
                SDL_BlitScaled(shot, &top, sheet, &where);
                SDL_FreeSurface(shot);

                engine::Director::getInstance().replaceScene(engine::Scene::create());
                step(2);
            }
        }
    }
    const std::string path = (std::filesystem::path(QZ_SCREENSHOT_DIR) / "level-landscapes-contact-sheet.png").string();
    EXPECT_TRUE(enginetest::keepSheet(sheet, path, "level landscapes contact sheet")) << path;
}

} // namespace
} // namespace leveltest
