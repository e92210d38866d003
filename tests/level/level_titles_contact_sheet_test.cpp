// The level's fly-in titles in all five languages on one sheet, at the narrowest window (4:3): the
// level's number and its goal, a passed level, a lost game and a level left (saved). Each language in its
// own face, every title on screen. Kept under the build folder (screenshots/level-titles-contact-sheet.png).
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "Classes/core/GameConfig.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextModule.h"
#include "foundation/StringResource.h"
#include "level_fixture.h"
#include "support/ContactSheet.h"

namespace leveltest {
namespace {

constexpr int kWidth = 1024, kHeight = 768;
const char* const kLanguages[] = {"english", "vietnamese", "russian", "thai", "turkish"};

class LevelTitlesContactSheetTest : public LevelPictureTest {
protected:
    void SetUp() override
    {
        LevelPictureTest::SetUp();
        ASSERT_TRUE(openWindow({kWidth, kHeight}));
    }
    void endPlay(int kind)
    {
        engine::NotificationCenter::getInstance().postNotification("run-player-playing-action-done-notification",
                                                                   engine::Integer::create(kind));
    }

    void freshScene()
    {
        engine::Director::getInstance().replaceScene(engine::Scene::create());
        step(2);
    }
};

TEST_F(LevelTitlesContactSheetTest, EveryLanguagesTitlesOnOneSheet)
{
    ProjectUtils::setSceneFactory(SCENE_SHOP, [] { return engine::Scene::create(); });
    ProjectUtils::setSceneFactory(SCENE_MENU, [] { return engine::Scene::create(); });
    constexpr int kMoments = 5;
    enginetest::ContactSheet sheet(kMoments, static_cast<int>(std::size(kLanguages)), kWidth, kHeight);
    const auto place = [&](int row, int column) { EXPECT_TRUE(sheet.placeRunningScene(*camera_.target, row, column)) << column; };
    for (int row = 0; row < static_cast<int>(std::size(kLanguages)); ++row) {
        SCOPED_TRACE(kLanguages[row]);
        nembrisk::StringResource::sharedInstance()->setDefaultLanguageCode(kLanguages[row]);

        startLevel("7a");
        runFor(1.8);  // the level's number has flown in, the goal comes after it
        place(row, 0);
        runFor(1.4);
        place(row, 1);

        freshScene();
        startPlaying("2a");
        Level::sharedLevel()->changeMoney(Level::sharedLevel()->getGoal() + 1234);
        endPlay(COMPLETION_LEVEL_PASSED);
        runFor(3.4);
        place(row, 2);

        freshScene();
        startPlaying("1b");
        Level::sharedLevel()->changeMoney(320);
        endPlay(COMPLETION_GAME_OVER);
        runFor(3.6);
        place(row, 3);

        freshScene();
        startPlaying("3b");
        Level::sharedLevel()->setCurLevel(3);
        endPlay(COMPLETION_LEVEL_LEFT);
        runFor(3.0);
        place(row, 4);
        freshScene();
    }
    const std::string path = (std::filesystem::path(QZ_SCREENSHOT_DIR) / "level-titles-contact-sheet.png").string();
    EXPECT_TRUE(sheet.save(path)) << path;
    std::cout << "level titles contact sheet: " << path << std::endl;
}

} // namespace
} // namespace leveltest
