// A scene on its way out answers nothing: once a level's play has ended (time out, next level,
// exit level) it opens no dialog and takes no tap until the next scene is on stage, and during the
// fade between two scenes the back key reaches neither. A scene that goes, by whatever road,
// leaves no notification observer behind.
#include <functional>
#include <string>

#include "Classes/dialogs/InstructionDialog.h"
#include "Classes/dialogs/PauseDialog.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/level/LevelScene.h"
#include "Classes/menu/MenuScene.h"
#include "Classes/shop/ShopScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "flow_fixture.h"

namespace flowtest {
namespace {

constexpr double kFrame = 1.0 / 60;

class LeavingSceneTest : public FlowTest {
protected:
    bool fading() const { return dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance().getRunningScene()) != nullptr; }

    // Plays level 1a to its time-out with nothing caught (game over); returns when play has ended.
    void playToTheTimeOut()
    {
        startPlaying("1a");
        const double start = now();
        while (!(bitwise__ & PLAY_LEVEL_ENDED) && now() - start < 90) step();
        ASSERT_TRUE(bitwise__ & PLAY_LEVEL_ENDED) << "the clock ran out";
    }

    // Runs until the scene `type` is on stage; the seconds it took, or -1 within `limit`. Each
    // frame first gets `everyFrame` (input of the story).
    double secondsUntilOnStage(int type, double limit, const std::function<void(double)>& everyFrame = {})
    {
        const double start = now();
        while (now() - start < limit) {
            if (everyFrame) everyFrame(now() - start);
            step();
            if (runningSceneType() == type) return now() - start;
        }
        return -1;
    }

    // One back press in the middle of a fade; whether any scene's back key ran (each asks the host
    // for full screen). Then the fade is run out until `nextType` is on stage.
    bool backDuringTheFadeReachedAScene(int nextType)
    {
        const std::size_t fullScreenBefore = hostCalls("performFullScreen");
        clearPosted();
        pressBack();
        step();
        const bool reached = hostCalls("performFullScreen") != fullScreenBefore;
        EXPECT_GT(secondsUntilOnStage(nextType, 2), -1);
        return reached;
    }

    // Every `interval` seconds of the story, the back key and a tap on the playfield.
    std::function<void(double)> backAndTapEvery(double interval)
    {
        return [this, interval, next = 0.0](double elapsed) mutable {
            if (elapsed + 1e-9 < next) return;
            next += interval;
            pressBack();
            tap({200, 120});
        };
    }
};

TEST_F(LeavingSceneTest, FromTheTimeOutToTheMenuNoBackPressOrTapIsAnsweredAndTheMenuComesOnTime)
{
    playToTheTimeOut();
    const double quietEnding = secondsUntilOnStage(SCENE_MENU, 15);
    ASSERT_GT(quietEnding, 0) << "a game over leads to the menu";

    clearPosted();
    playToTheTimeOut();
    runFor(0.05);
    bool flagHeld = true;
    const double pressedEnding = secondsUntilOnStage(SCENE_MENU, 15, [&](double elapsed) {
        backAndTapEvery(0.25)(elapsed);
        if (!(bitwise__ & PLAY_LEVEL_ENDED) && runningLayer<LevelScene>()) flagHeld = false;
    });
    EXPECT_EQ(countPosted("nembrisk-show-dialog"), 0u) << "no pause dialog over the ending";
    EXPECT_EQ(countPosted("touch-location-notification"), 0u) << "no tap reached the ended level";
    EXPECT_TRUE(flagHeld) << "the level-ended flag stays set while the level is on stage";
    EXPECT_NEAR(pressedEnding + 0.05, quietEnding, kFrame * 1.5) << "the ending is not held up";
    EXPECT_EQ(dialogCount(), 0u);
}

TEST_F(LeavingSceneTest, AfterExitLevelNoSecondPauseDialogOpens)
{
    PauseDialog* pause = pauseDialogAtPlay(false);
    ASSERT_NE(pause, nullptr);
    pause->onExitLevelButtonClickListener(pause, 0);
    clearPosted();
    const double toMenu = secondsUntilOnStage(SCENE_MENU, 10, backAndTapEvery(0.2));
    EXPECT_GT(toMenu, 0) << "the exit leads to the menu";
    EXPECT_EQ(countPosted("nembrisk-show-dialog"), 0u) << "no second pause dialog";
    EXPECT_EQ(dialogCount(), 0u);
}

TEST_F(LeavingSceneTest, AfterNextLevelTheEndingAnswersNothingUntilTheShop)
{
    PauseDialog* pause = pauseDialogAtPlay(true);
    ASSERT_NE(pause, nullptr);
    pause->onNextLevelButtonClickListener(pause, 0);
    clearPosted();
    EXPECT_GT(secondsUntilOnStage(SCENE_SHOP, 12, backAndTapEvery(0.2)), 0);
    EXPECT_EQ(countPosted("nembrisk-show-dialog"), 0u);
    EXPECT_EQ(countPosted("touch-location-notification"), 0u);
}

TEST_F(LeavingSceneTest, DuringTheFadeFromTheLevelToTheMenuTheBackKeyReachesNeitherScene)
{
    playToTheTimeOut();
    for (int frame = 0; frame < 15 * 60 && !fading(); ++frame) step();
    ASSERT_TRUE(fading());
    runFor(0.35);
    ASSERT_TRUE(fading()) << "the middle of the fade";
    EXPECT_FALSE(backDuringTheFadeReachedAScene(SCENE_MENU));
    runFor(1.1);
    EXPECT_EQ(countPosted("nembrisk-show-dialog"), 0u) << "no exit question in the menu";
    EXPECT_EQ(dialogCount(), 0u);
}

TEST_F(LeavingSceneTest, DuringTheFadeFromTheMenuToTheFirstLevelTheBackKeyLeavesItsInstructionOpen)
{
    QVPersistence::sharedInstance()->setRunLevelFirstTime(true);
    MenuScene* menu = showMenu();
    tap(centreOf(startItem(menu)));
    step();
    ASSERT_TRUE(fading());
    runFor(0.2);
    ASSERT_NE(dynamic_cast<InstructionDialog*>(topDialog()), nullptr) << "the first level opens its instruction at once";
    EXPECT_FALSE(backDuringTheFadeReachedAScene(SCENE_LEVEL));
    runFor(1.5);
    EXPECT_EQ(countPosted("nembrisk-hide-dialog"), 0u);
    EXPECT_NE(dynamic_cast<InstructionDialog*>(topDialog()), nullptr) << "the instruction stays for the player";
}

TEST_F(LeavingSceneTest, TheLevelEndedFlagIsClearOnceTheLevelHasGoneAndTheNextLevelPlays)
{
    startPlaying("1a");
    Level::sharedLevel()->changeMoney(Level::sharedLevel()->getGoal());
    runFor(61);
    ASSERT_TRUE(bitwise__ & PLAY_LEVEL_ENDED);
    ASSERT_GT(secondsUntilOnStage(SCENE_SHOP, 12), 0) << "a passed level leads to the shop";
    EXPECT_FALSE(bitwise__ & PLAY_LEVEL_ENDED) << "the level has left the stage";
    runFor(1);
    tap(centreOf(runningLayer<ShopScene>()->getNextLevelButton()));
    ASSERT_GT(secondsUntilOnStage(SCENE_LEVEL, 3), 0);
    runFor(kIntroSeconds + 0.5);
    clearPosted();
    tap({200, 120});
    step();
    EXPECT_EQ(countPosted("touch-location-notification"), 1u) << "the next level takes taps";
}

// The three full-screen scenes that observe notifications, built by the game's own factories.
struct ObservingScene {
    const char* name;
    SCENE_TYPE type;
};

class DestroyedSceneTest : public FlowTest, public ::testing::WithParamInterface<ObservingScene> {};

TEST_P(DestroyedSceneTest, ASceneThatNeverTookTheStageLeavesNoObserverBehind)
{
    showMenu();
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    const std::size_t before = centre.observerCount();
    {
        engine::RefPtr<engine::Scene> unstaged = ProjectUtils::createScene(GetParam().type);
        ASSERT_NE(unstaged, nullptr);
        EXPECT_GT(centre.observerCount(), before) << "it observes from its construction";
        engine::AutoreleasePool::current().drain();
    }
    EXPECT_EQ(centre.observerCount(), before) << "gone, and its observers with it";
    // Whatever the scene had observed is posted again without it.
    centre.postNotification("nembrisk-show-dialog");
    centre.postNotification("nembrisk-hide-dialog");
    step();
}

INSTANTIATE_TEST_SUITE_P(Scenes, DestroyedSceneTest,
                         ::testing::Values(ObservingScene{"Menu", SCENE_MENU}, ObservingScene{"Shop", SCENE_SHOP},
                                           ObservingScene{"Level", SCENE_LEVEL}),
                         [](const ::testing::TestParamInfo<ObservingScene>& info) { return std::string(info.param.name); });

} // namespace
} // namespace flowtest
