// The resume question on the menu: what it shows of the checkpoint, resuming into the shop, a new
// game with the abandoned game counting for the high score, and closing that keeps the saved game.
#include <string>
#include <utility>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "Classes/dialogs/ResumeSavedGameDialog.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVPersistence.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "game_dialog_fixture.h"

namespace dialogtest {
namespace {

// An empty scene stands in for the shop and the level. It sets no tag itself: ProjectUtils tags a
// scene with its type when it makes one, and runningTag() relies on that.
engine::Scene* standIn() { return engine::Scene::create(); }

// Each test puts a checkpoint in place, opens the question over the menu, presses a button and
// then reads three things: the shared Level, the stored settings and the tag of the running scene.
// The scores sent to the leaderboard gather in submitted, which the tests compare as a whole.
class ResumeSavedGameDialogTest : public GameDialogTest {
protected:
    void SetUp() override
    {
        GameDialogTest::SetUp();
        // setSceneFactory() returns the factory it replaces. The factories are shared by the whole
        // program, so both are kept and put back in TearDown().
        savedShop_ = ProjectUtils::setSceneFactory(SCENE_SHOP, &standIn);
        savedLevel_ = ProjectUtils::setSceneFactory(SCENE_LEVEL, &standIn);
    }
    void TearDown() override
    {
        ProjectUtils::setSceneFactory(SCENE_SHOP, savedShop_);
        ProjectUtils::setSceneFactory(SCENE_LEVEL, savedLevel_);
        GameDialogTest::TearDown();
    }

    // A checkpoint as the shop writes one, then the menu's start button: the game is reset and
    // the question opens.
    ResumeSavedGameDialog* openWithCheckpoint(int level, float money, int dynamite = 0)
    {
        // The checkpoint is taken from the shared Level, so level, money and dynamite must be set
        // before saveCheckpoint() is called.
        Level* state = Level::sharedLevel();
        state->setCurLevel(level);
        state->changeMoney(money);
        state->setDynamiteCount(dynamite);
        settings()->saveCheckpoint();
        settings()->setSavedGame(true);
        // Restoring adds the saved money to what the Level holds, so the reset has to come after
        // the save: without it, resuming with 1234 would give 2468.
        state->resetGame();
        ResumeSavedGameDialog* dialog = ResumeSavedGameDialog::dialog();
        // An ASSERT cannot be used in a function that returns a value, so a null dialog is
        // reported here and each caller asserts on the result.
        EXPECT_NE(dialog, nullptr);
        if (dialog) openAndSettle(dialog);
        return dialog;
    }

    static QVPersistence* settings() { return QVPersistence::sharedInstance(); }
    // Gives -1 when no scene runs. During a fade the running scene is the transition itself, so
    // tests wait until the fade is over before they ask for the tag.
    static int runningTag()
    {
        engine::Scene* running = engine::Director::getInstance().getRunningScene();
        return running ? running->getTag() : -1;
    }

private:
    ProjectUtils::SceneFactory savedShop_ = nullptr;
    ProjectUtils::SceneFactory savedLevel_ = nullptr;
};

TEST_F(ResumeSavedGameDialogTest, ItShowsTheSavedLevelAndMoneyWithTheTexts)
{
    // The fraction is lost when the checkpoint is written, so 1234.9 is shown as $1234.
    ResumeSavedGameDialog* dialog = openWithCheckpoint(5, 1234.9f);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(logged("nobody"));
    EXPECT_FALSE(logged("binds no"));
    EXPECT_EQ(dialog->getLevelLabel()->getString(), text("level") + " 5");
    EXPECT_EQ(dialog->getMoneyLabel()->getString(), "$1234");
    EXPECT_EQ(dialog->getYourSavedGameIsLabel()->getString(), text("your_saved_game_is"));
    EXPECT_EQ(dialog->getQuestionLabel()->getString(), text("resume_a_saved_game_ques"));
    EXPECT_EQ(dialog->getCautionLabel()->getString(), text("your_saved_game_caution"));
    // A button keeps a title for each state, so a text set only for the normal state would change
    // while the button is held down.
    for (const engine::ControlState state : {engine::kControlStateNormal, engine::kControlStateHighlighted}) {
        EXPECT_EQ(dialog->getResumeBtn()->getTitleForState(state), text("resume"));
        EXPECT_EQ(dialog->getNewGameBtn()->getTitleForState(state), text("new_game"));
    }
    EXPECT_FALSE(parentSceneFrozen()) << "the menu behind keeps running";
}

TEST_F(ResumeSavedGameDialogTest, ResumeRestoresTheCheckpointOnceAndGoesOnInTheShop)
{
    ResumeSavedGameDialog* dialog = openWithCheckpoint(5, 1234, 3);
    ASSERT_NE(dialog, nullptr);
    engine::ControlButton* resume = dialog->getResumeBtn();
    press(resume);
    EXPECT_FALSE(engine::Director::getInstance().getTouchDispatcher().hasDelegate(resume)) << "every touch handler went";
    // The handler is called directly because the button no longer receives touches. A second
    // restore would add the money again and give 2468 instead of 1234.
    dialog->onResumeButtonClickListener(resume, engine::kControlEventTouchUpInside);  // a second press adds nothing
    Level* state = Level::sharedLevel();
    EXPECT_EQ(state->getCurLevel(), 5);
    EXPECT_FLOAT_EQ(state->getMoney(), 1234);
    EXPECT_EQ(state->getDynamiteCount(), 3);
    EXPECT_TRUE(settings()->getSavedGame());
    // The fade takes 0.7 seconds, so after 0.8 the shop is the running scene.
    runFor(0.8);
    EXPECT_EQ(runningTag(), SCENE_SHOP);
    EXPECT_TRUE(submitted.empty()) << "resuming submits nothing";
}

// The parameter is the level number that goes into the checkpoint before the question opens.
class ResumeDamagedLevelTest : public ResumeSavedGameDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(ResumeDamagedLevelTest, ADamagedSavedLevelIsShownAndResumedAsTheLevelThatCanBePlayed)
{
    const int damaged = GetParam();
    ResumeSavedGameDialog* dialog = openWithCheckpoint(damaged, 900);
    ASSERT_NE(dialog, nullptr);
    // This works only for levels out of range: 0 and -3 give 1, 1000000 gives the highest level. A
    // parameter within the range would be expected wrongly.
    const int playable = damaged < 1 ? 1 : Level::highestLevel();
    EXPECT_EQ(dialog->getLevelLabel()->getString(), text("level") + " " + std::to_string(playable));
    press(dialog->getResumeBtn());
    EXPECT_EQ(Level::sharedLevel()->getCurLevel(), playable) << "no layout Level0a, no goal past what a float holds";
}

INSTANTIATE_TEST_SUITE_P(Levels, ResumeDamagedLevelTest, ::testing::Values(0, -3, 1000000));

// expectedHighScore is the larger of highScore and savedMoney. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct NewGameCase {
    const char* name;
    int highScore;
    float savedMoney;
    int expectedHighScore;
};

class ResumeNewGameTest : public ResumeSavedGameDialogTest, public ::testing::WithParamInterface<NewGameCase> {};

TEST_P(ResumeNewGameTest, NewGameCountsTheSavedMoneyForTheHighScoreSubmitsItAndStartsLevelOne)
{
    const NewGameCase& c = GetParam();
    settings()->setHighScore(c.highScore);
    ResumeSavedGameDialog* dialog = openWithCheckpoint(4, c.savedMoney);
    ASSERT_NE(dialog, nullptr);
    // The count is taken once the question is open, so the saves made in setting up the checkpoint
    // are left out.
    const uint64_t saves = engine::SettingsStore::getInstance().savesWritten();
    press(dialog->getNewGameBtn());
    EXPECT_EQ(engine::SettingsStore::getInstance().savesWritten(), saves + 1)
        << "the high score and the dropped saved game in one save: a kill cannot keep one without the other";
    EXPECT_EQ(settings()->getHighScore(), c.expectedHighScore);
    // Exactly one score is submitted in every case, even when the saved money does not beat the
    // record: 800 against 5000 submits 5000, and nothing against nothing submits 0.
    EXPECT_EQ(submitted, (std::vector<std::pair<std::string, int>>{{config::kLeaderboardId, c.expectedHighScore}}));
    EXPECT_FALSE(settings()->getSavedGame()) << "the saved game is dropped";
    Level* state = Level::sharedLevel();
    EXPECT_EQ(state->getCurLevel(), 1);
    EXPECT_FLOAT_EQ(state->getMoney(), 0);
    // The bit is expected only while the stored high score is 0. With 800 saved and no record
    // before, 800 is stored first, so the new game starts with the bit clear.
    EXPECT_EQ(state->getBitwise() & BIT_NEW_HIGH_SCORE, c.expectedHighScore == 0 ? BIT_NEW_HIGH_SCORE : 0)
        << "the new game is measured against the high score just stored";
    runFor(0.8);
    EXPECT_EQ(runningTag(), SCENE_LEVEL);
}

INSTANTIATE_TEST_SUITE_P(Scores, ResumeNewGameTest,
                         ::testing::Values(NewGameCase{"SavedBelowTheHighScore", 5000, 800, 5000},
                                           NewGameCase{"SavedAboveTheHighScore", 5000, 6000, 6000},
                                           NewGameCase{"FirstHighScoreFromTheSavedGame", 0, 800, 800},
                                           NewGameCase{"NothingSavedNothingStored", 0, 0, 0}),
                         [](const ::testing::TestParamInfo<NewGameCase>& info) { return std::string(info.param.name); });

TEST_F(ResumeSavedGameDialogTest, ClosingKeepsTheSavedGameAndTheMenu)
{
    ResumeSavedGameDialog* dialog = openWithCheckpoint(3, 900);
    ASSERT_NE(dialog, nullptr);
    const int menuTag = runningTag();
    press(buttonShowing(dialog, "dialog-close-0.png"));
    runFor(1.1);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);
    // Level 3 and money 900 differ from the getters' defaults of 2 and 1000, so the readings below
    // show that the checkpoint is still there.
    EXPECT_TRUE(settings()->getSavedGame());
    EXPECT_EQ(settings()->getSavedLevel(), 3);
    EXPECT_EQ(settings()->getSavedMoney(), 900);
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(runningTag(), menuTag);
    EXPECT_TRUE(menu->isTouchEnabled()) << "the menu's own items take touches again";
}

} // namespace
} // namespace dialogtest
