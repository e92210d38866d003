// A level as the player sees it, drawn offscreen with real text at 1136 × 640 and 1024 × 768: the
// instruction pages of a first level, the intro, a catch, the pause dialog, the last ten seconds and
// the three endings. The pictures are kept under the build folder (screenshots/level) to look at;
// the test checks what a broken scene would get wrong (a cover that never lifts, an empty field).
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Classes/dialogs/InstructionDialog.h"
#include "Classes/dialogs/PauseDialog.h"
#include "Classes/level/LevelScene.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/rig/ClawNode.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextModule.h"
#include "foundation/DialogDirector.h"
#include "level_fixture.h"
#include "support/Screenshots.h"

namespace leveltest {
namespace {

using enginetest::Rgb;
using enginetest::WindowSize;

class LevelScreenshotTest : public LevelPictureTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override
    {
        LevelPictureTest::SetUp();
        ASSERT_TRUE(openWindow(GetParam()));
    }

    // Draws the running scene and keeps the picture as `name`; the frames between need no pixels.
    void shoot(const std::string& name) { camera_.shoot(name); }

    // The pixel under a design point of the last picture.
    Rgb pixelAt(engine::Vec2 design) const { return camera_.pixelAt(design); }

    template <class T>
    T* currentDialog() const
    {
        // Null when no dialog is open or the open one is not a T.
        return dynamic_cast<T*>(nembrisk::DialogDirector::sharedDirector()->getCurrentDialog());
    }

    void endPlay(int kind)
    {
        // Posts the message that ends the playing loop, with the kind of ending as its object, so
        // a test reaches an ending without waiting for the clock.
        engine::NotificationCenter::getInstance().postNotification("run-player-playing-action-done-notification",
                                                                   engine::Integer::create(kind));
    }
};

TEST_P(LevelScreenshotTest, AFirstLevelFromItsInstructionsToItsEnd)
{
    QVPersistence::sharedInstance()->setRunLevelFirstTime(true);
    // An empty scene answers a request for the shop, so the flow after a completed level needs no
    // real one.
    ProjectUtils::setSceneFactory(SCENE_SHOP, [] { return engine::Scene::create(); });
    // This test writes no layout of its own, so the shipped one is drawn.
    startLevel("1a");
    const float middle = engine::Director::getInstance().getWinSize().width / 2;

    // Time for the dialog to finish coming in, so that the picture shows it at rest.
    runFor(1.2);
    auto* instructions = currentDialog<InstructionDialog>();
    ASSERT_NE(instructions, nullptr) << "the first level ever opens the instructions";
    shoot("01-instruction-page-1");
    instructions->onNextButtonClickListener(nullptr, 0);
    runFor(0.7);
    shoot("02-instruction-page-2");
    instructions->onNextButtonClickListener(nullptr, 0);
    runFor(0.7);
    shoot("03-instruction-page-3");
    instructions->closeDialog(nullptr);
    runFor(1.2);
    ASSERT_EQ(currentDialog<InstructionDialog>(), nullptr);

    runFor(0.6);
    shoot("04-level-title-flying-in");
    const Rgb cover = pixelAt({middle, 100});
    // Brightness is the sum of three channels, from 0 to 765: below 120 means under 40 a channel
    // on average, and the check after the intro wants more than 50.
    EXPECT_LT(cover.brightness(), 120) << "the dark cover hides the field during the intro";
    runFor(1.6);
    shoot("05-goal-line");
    runFor(2.0);
    shoot("06-winch-driving-in");
    while (bitwise__ & PLAY_INTRO_RUNNING) step();
    step();
    shoot("07-playing");
    EXPECT_GT(pixelAt({middle, 100}).brightness(), 150) << "the cover has lifted off the field";

    // Aim down to the right, where the layout has its gold: the claw stops swinging at that angle.
    ClawNode* claw = level()->getClawNode();
    // The swing must stop first, or the next frame would overwrite the angle set below.
    claw->stopAllActions();
    claw->setRotation(-35);
    tap({middle, 100});
    runFor(0.35);
    shoot("08-claw-out");
    while (claw->getState() == ClawNode::DIG) step();
    // The loop above ends when the claw leaves DIG; a little later the way back is in full view.
    runFor(0.3);
    shoot("09-reeling-in");
    // An ASSERT, because the next picture is timed from this notification.
    ASSERT_GT(secondsUntilPosted("flying-money-notification", 15), 0) << "the claw brought something up";
    runFor(0.35);
    shoot("10-money-flying");
    runFor(2);

    level()->onPauseButtonClickListener(nullptr, 0);
    runFor(1.2);
    ASSERT_NE(currentDialog<PauseDialog>(), nullptr);
    shoot("11-pause-dialog");
    // The same button handler closes the dialog it opened, and the wait lets it slide out before
    // play goes on.
    level()->onPauseButtonClickListener(nullptr, 0);
    runFor(1.2);

    while (!(bitwise__ & PLAY_LAST_TEN_SECONDS)) step();
    runFor(0.25);
    shoot("12-last-ten-seconds");
    // Has to come before the clock runs out: the money held at that moment decides between a
    // completed level and game over.
    Level::sharedLevel()->changeMoney(700);
    while (!(bitwise__ & PLAY_LEVEL_ENDED)) step();
    // The two waits add up: the first picture falls 2.6 s after the end, the statistics 4.8 s
    // after it.
    runFor(2.6);
    shoot("13-ending-level-completed");
    runFor(2.2);
    shoot("14-ending-statistics");
}

TEST_P(LevelScreenshotTest, GameOverAndLeavingALevel)
{
    ProjectUtils::setSceneFactory(SCENE_MENU, [] { return engine::Scene::create(); });
    startPlaying("1b");
    Level::sharedLevel()->changeMoney(320);
    endPlay(COMPLETION_GAME_OVER);
    runFor(3.6);
    shoot("15-ending-game-over");

    // An empty scene takes the old level's place, and two frames let the change happen before the
    // next level starts.
    engine::Director::getInstance().replaceScene(engine::Scene::create());
    step(2);
    startPlaying("1c");
    // Set after the start, because startLevel takes the level number from the layout name and
    // would put it back to 1.
    Level::sharedLevel()->setCurLevel(3);
    endPlay(COMPLETION_LEVEL_LEFT);
    runFor(3.0);
    shoot("16-ending-level-left");
}

INSTANTIATE_TEST_SUITE_P(Windows, LevelScreenshotTest, ::testing::Values(WindowSize{1136, 640}, WindowSize{1024, 768}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             // Names the cases after their size instead of 0 and 1; GoogleTest
                             // allows letters, digits and underscores here, so an "x" joins the
                             // numbers.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace leveltest
