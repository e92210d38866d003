// The pause dialog over a level: what it freezes and shows, its switches, its hand-overs to the
// language and instruction dialogs, and the two ways it ends the level.
#include <fstream>
#include <string>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "Classes/dialogs/InstructionDialog.h"
#include "Classes/dialogs/LanguageDialog.h"
#include "Classes/dialogs/PauseDialog.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVPersistence.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "foundation/StringResource.h"
#include "game_dialog_fixture.h"

namespace dialogtest {
namespace {

using engine::RefPtr;

// The dialog ends a level by posting this name with an Integer that says how it ended.
constexpr const char* kDone = "run-player-playing-action-done-notification";

class PauseDialogTest : public GameDialogTest {
protected:
    // Opened as the level scene opens it, then prepared with the level's money against its goal.
    PauseDialog* openPause()
    {
        // On null a failure is recorded and null returned, since a fatal assertion is not possible
        // in a function with a return value. Callers therefore assert on the result.
        PauseDialog* dialog = PauseDialog::dialog();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        director()->runWithDialog(dialog, ProjectUtils::getDialogInTransition());
        Level* level = Level::sharedLevel();
        // prepare is given a plain yes or no, worked out at this moment. A test that wants Next
        // Level enabled must set the goal and the money before calling openPause.
        dialog->prepare(level->getMoney() >= level->getGoal());
        // Lets the slide-in finish, so the presses that follow hit buttons standing still.
        runFor(1.1);
        return dialog;
    }

    static QVPersistence* settings() { return QVPersistence::sharedInstance(); }
    // Asked directly whether a node is still registered for touches, which shows more than a tap
    // that happens to have no effect.
    static engine::TouchDispatcher& touches() { return engine::Director::getInstance().getTouchDispatcher(); }

    // The completion kinds posted to the playing loop so far.
    std::vector<int> completions() const
    {
        std::vector<int> kinds;
        for (const Posted& p : posted()) {
            if (p.name != kDone) continue;
            auto* kind = dynamic_cast<engine::Integer*>(p.object.get());
            // An object that is no Integer becomes -1, so a malformed notification fails the
            // comparison with the expected kinds instead of vanishing from the list.
            kinds.push_back(kind ? kind->getValue() : -1);
        }
        return kinds;
    }
};

TEST_F(PauseDialogTest, TheSceneFileBindsEveryButtonAndTheTitlesComeFromTheStringTable)
{
    PauseDialog* dialog = openPause();
    ASSERT_NE(dialog, nullptr);
    // Both checks pass when the phrase is absent, so they depend on the log messages keeping these
    // words.
    EXPECT_FALSE(logged("nobody")) << "every member and selector of the file was claimed";
    EXPECT_FALSE(logged("binds no"));
    ASSERT_NE(dialog->getSoundBtn(), nullptr);
    ASSERT_NE(dialog->getMusicBtn(), nullptr);
    ASSERT_NE(dialog->getLanguageBtn(), nullptr);
    ASSERT_NE(dialog->getInstructionBtn(), nullptr);
    ASSERT_NE(dialog->getNextLevelBtn(), nullptr);
    ASSERT_NE(dialog->getExitLevelBtn(), nullptr);
    // The highlighted state has a title of its own, shown while the button is held down, so both
    // states are checked.
    for (const engine::ControlState state : {engine::kControlStateNormal, engine::kControlStateHighlighted}) {
        EXPECT_EQ(dialog->getNextLevelBtn()->getTitleForState(state), "Next Level");
        EXPECT_EQ(dialog->getInstructionBtn()->getTitleForState(state), text("instruction"));
        EXPECT_EQ(dialog->getExitLevelBtn()->getTitleForState(state), "Exit Level");
    }
    const engine::Size win = engine::Director::getInstance().getWinSize();
    EXPECT_NEAR(dialog->getDialogNode()->getPositionX(), win.width / 2, 0.01) << "it slid in from the left to the centre";
}

TEST_F(PauseDialogTest, TheTitlesFollowTheCurrentLanguage)
{
    // Set before opening, because the titles are fetched on the way in and this test does not
    // refresh them.
    nembrisk::StringResource::sharedInstance()->setDefaultLanguageCode("turkish");
    PauseDialog* dialog = openPause();
    ASSERT_NE(dialog, nullptr);
    const std::string turkish = nembrisk::StringResource::sharedInstance()->getString("next_level", "turkish")->getString();
    // Proves that the table holds a separate Turkish text; otherwise the last check would pass
    // with the English title too.
    EXPECT_NE(turkish, "Next Level");
    EXPECT_EQ(dialog->getNextLevelBtn()->getTitleForState(engine::kControlStateNormal), turkish);
}

TEST_F(PauseDialogTest, WhileOpenTheLevelStandsStillAndItMovesAgainWhenTheDialogLeaves)
{
    // Started before the dialog opens, so there is a running effect to pause. Its id lets the test
    // ask about this very effect, both while the dialog is open and after it has gone.
    const unsigned effect = engine::AudioPlayer::shared().playEffect("dig.mp3", false);
    PauseDialog* dialog = openPause();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(parentSceneFrozen()) << "the level's nodes stop their actions and timers";
    EXPECT_TRUE(recordedAudio().isEffectPaused(effect)) << "sound effects pause";
    // An empty action ends as soon as its node is updated. Its count dropping from 1 to 0 shows
    // that the scene layer still runs, although the level's nodes under it are frozen. The
    // dialog's own timing depends on no such freeze reaching this layer.
    parent->runAction(engine::CallFunc::create([] {}));
    EXPECT_EQ(parent->numberOfRunningActions(), 1u);
    step(2);
    EXPECT_EQ(parent->numberOfRunningActions(), 0u) << "the level scene layer itself keeps running";

    // The close button is found by its picture and pressed like any other, so the whole way out is
    // covered: the slide, the thaw and the effect going on.
    press(buttonShowing(dialog, "dialog-close-0.png"));
    runFor(1.1);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);
    EXPECT_FALSE(parentSceneFrozen());
    EXPECT_FALSE(recordedAudio().isEffectPaused(effect));
    EXPECT_TRUE(completions().empty()) << "closing the dialog does not end the level";
}

// The amount of money and whether it should be enough to enable Next Level.
struct GoalCase {
    const char* name;
    float money;
    bool enabled;
};

class PauseGoalTest : public PauseDialogTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(PauseGoalTest, NextLevelIsOfferedOnlyOnceTheGoalIsReached)
{
    Level* level = Level::sharedLevel();
    level->calculateGoal();
    level->changeMoney(GetParam().money);
    // The rows are built around 650. If the goal came out differently, 649.5 and 650 would no
    // longer lie just below and exactly on it, so the test stops here.
    ASSERT_FLOAT_EQ(level->getGoal(), 650) << "the first level's goal";
    PauseDialog* dialog = openPause();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getNextLevelBtn()->isEnabled(), GetParam().enabled);

    // Pressed in every row, also when the button is disabled. The 1.3 s that follow outlast the
    // 1.1 s after which an accepted press is reported, so an empty list really means that nothing
    // was posted.
    press(dialog->getNextLevelBtn());
    runFor(1.3);
    // Kind 0 is the one the NextLevel row further down expects as PauseDialog::kLevelPassed.
    EXPECT_EQ(completions(), GetParam().enabled ? std::vector<int>{0} : std::vector<int>{})
        << "a disabled button does not end the level";
}

// 649.5 must not be rounded up to the goal, and exactly 650 already counts as reached.
INSTANTIATE_TEST_SUITE_P(Money, PauseGoalTest,
                         ::testing::Values(GoalCase{"BelowTheGoal", 649.5f, false}, GoalCase{"AtTheGoal", 650, true},
                                           GoalCase{"AboveTheGoal", 980, true}),
                         [](const ::testing::TestParamInfo<GoalCase>& info) { return std::string(info.param.name); });

// The language is the stored code, and the prefix is the start of the two picture names that
// belong to it.
struct PictureCase {
    const char* name;
    bool sound, music;
    const char* language;
    const char* prefix;
};

class PausePictureTest : public PauseDialogTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PausePictureTest, TheSwitchAndLanguagePicturesShowTheStoredSettings)
{
    const PictureCase& c = GetParam();
    // Stored before the dialog opens, since the pictures are expected to be right from the start
    // without any press.
    settings()->setSoundEnabled(c.sound);
    settings()->setMusicEnabled(c.music);
    settings()->setLanguageCode(c.language);
    PauseDialog* dialog = openPause();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(showsSoundPictures(dialog->getSoundBtn(), c.sound));
    EXPECT_TRUE(showsMusicPictures(dialog->getMusicBtn(), c.music));
    EXPECT_TRUE(showsPictures(dialog->getLanguageBtn(), std::string(c.prefix) + "-0.png", std::string(c.prefix) + "-1.png"));
}

// The rows go through the four combinations of the two switches, each in another language, so
// crossed sound and music pictures would be caught by the two middle rows.
INSTANTIATE_TEST_SUITE_P(Settings, PausePictureTest,
                         ::testing::Values(PictureCase{"AllOnInEnglish", true, true, "english", "english-btn"},
                                           PictureCase{"SoundOffInThai", false, true, "thai", "thai-btn"},
                                           PictureCase{"MusicOffInRussian", true, false, "russian", "russian-btn"},
                                           PictureCase{"BothOffInVietnamese", false, false, "vietnamese", "vietnamese-btn"}),
                         [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST_F(PauseDialogTest, SoundOffThenOnFlipsTheSwitchTwiceAndPlaysOrStopsNothing)
{
    PauseDialog* dialog = openPause();
    ASSERT_NE(dialog, nullptr);
    // Taken once the dialog is open, because opening it pauses the effects and that must not be
    // charged to the switch.
    const std::size_t audioCalls = recordedAudio().calls().size();
    press(dialog->getSoundBtn());
    EXPECT_FALSE(settings()->getSoundEnabled());
    EXPECT_TRUE(showsSoundPictures(dialog->getSoundBtn(), false));
    press(dialog->getSoundBtn());
    EXPECT_TRUE(settings()->getSoundEnabled());
    EXPECT_TRUE(showsSoundPictures(dialog->getSoundBtn(), true));
    EXPECT_EQ(recordedAudio().calls().size(), audioCalls) << "the switch only gates later effects";
    EXPECT_EQ(director()->getCurrentDialog(), dialog) << "the switch leaves the dialog open";
}

// The stored switch and the state of the player are set independently, since the command given
// depends on both.
struct MusicCase {
    const char* name;
    bool switchOn;                  // the stored switch before the press
    engine::MusicState before;      // what the player does before the press
    const char* expectedCall;       // the one music command the press gives
    engine::MusicState after;
};

class PauseMusicTest : public PauseDialogTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(PauseMusicTest, TheMusicSwitchPausesResumesOrStartsTheLevelTrack)
{
    const MusicCase& c = GetParam();
    settings()->setMusicEnabled(c.switchOn);
    engine::AudioPlayer& audio = engine::AudioPlayer::shared();
    // A stopped player is simply left alone. The paused state has to be reached by playing first,
    // as there must be a track to pause.
    if (c.before != engine::MusicState::Stopped) audio.playBackgroundMusic("level-bg.mp3", true);
    if (c.before == engine::MusicState::Paused) audio.pauseBackgroundMusic();
    PauseDialog* dialog = openPause();
    ASSERT_NE(dialog, nullptr);
    // Forgets the play and pause commands of the preparation as well as those of opening, so that
    // exactly one call can be expected.
    recordedAudio().clearCalls();

    press(dialog->getMusicBtn());
    EXPECT_EQ(settings()->getMusicEnabled(), !c.switchOn);
    ASSERT_EQ(recordedAudio().calls().size(), 1u);
    EXPECT_EQ(recordedAudio().calls()[0].name, c.expectedCall);
    EXPECT_EQ(recordedAudio().getMusicState(), c.after);
    // The track and its looping are checked just for a start, because a pause or a resume acts on
    // the track already loaded.
    if (std::string(c.expectedCall) == "playBackgroundMusic") {
        EXPECT_EQ(recordedAudio().calls()[0].file, config::kLevelMusic);
        EXPECT_TRUE(recordedAudio().calls()[0].flag) << "the level track loops";
    }
    EXPECT_TRUE(showsMusicPictures(dialog->getMusicBtn(), !c.switchOn));
}

// Switching off pauses. Switching on resumes a track that is playing and otherwise starts the
// level track from the beginning, even after a pause, so the third row expects a play command and
// not a resume.
INSTANTIATE_TEST_SUITE_P(
    Switch, PauseMusicTest,
    ::testing::Values(
        MusicCase{"OffPausesThePlayingTrack", true, engine::MusicState::Playing, "pauseBackgroundMusic", engine::MusicState::Paused},
        MusicCase{"OnWithNothingPlayingStartsTheLevelTrack", false, engine::MusicState::Stopped, "playBackgroundMusic",
                  engine::MusicState::Playing},
        MusicCase{"OnAfterAPauseStartsTheLevelTrackAgain", false, engine::MusicState::Paused, "playBackgroundMusic",
                  engine::MusicState::Playing},
        MusicCase{"OnWhileATrackPlaysResumesIt", false, engine::MusicState::Playing, "resumeBackgroundMusic",
                  engine::MusicState::Playing}),
    [](const ::testing::TestParamInfo<MusicCase>& info) { return std::string(info.param.name); });

TEST_F(PauseDialogTest, TheLanguageButtonHandsOverToTheLanguageDialog)
{
    // Held by a RefPtr because its parent is still read after the panel has left the stage.
    RefPtr<PauseDialog> dialog = openPause();
    ASSERT_NE(dialog.get(), nullptr);
    press(dialog->getLanguageBtn());
    runFor(0.9);
    EXPECT_EQ(director()->getCurrentDialog(), dialog.get()) << "the pause panel is still sliding out";
    // 1.1 s after the press the language dialog has taken over, so the change falls in these last
    // 0.2 s.
    runFor(0.2);
    EXPECT_EQ(director()->getDialogCount(), 1u);
    EXPECT_NE(dynamic_cast<LanguageDialog*>(director()->getCurrentDialog()), nullptr);
    EXPECT_EQ(dialog->getParent(), nullptr);
    // The freeze has to outlive the pause panel: if its leaving thawed the level, play would go on
    // behind the language dialog.
    EXPECT_TRUE(parentSceneFrozen()) << "the language dialog keeps the level still";
    EXPECT_TRUE(completions().empty());
}

TEST_F(PauseDialogTest, TheInstructionButtonDisablesItselfThenHandsOverOnce)
{
    RefPtr<PauseDialog> dialog = openPause();
    ASSERT_NE(dialog.get(), nullptr);
    press(dialog->getInstructionBtn());
    EXPECT_FALSE(dialog->getInstructionBtn()->isEnabled());
    // The handlers are called directly, since a tap no longer gets through the disabled button.
    // This tests the dialog's own refusal of a second hand-over, through the same button and
    // through a different one.
    dialog->onInstructionButtonClickListener(dialog->getInstructionBtn(), engine::kControlEventTouchUpInside);
    dialog->onLanguageButtonClickListener(dialog->getLanguageBtn(), engine::kControlEventTouchUpInside);
    runFor(1.1);
    EXPECT_EQ(director()->getDialogCount(), 1u);
    auto* instruction = dynamic_cast<InstructionDialog*>(director()->getCurrentDialog());
    ASSERT_NE(instruction, nullptr) << "the first hand-over wins; later presses on the way out do nothing";
    // Counts the dialogs among the children of the scene layer as well, because the director's
    // count would not show one that was left on the stage without being current.
    std::size_t dialogsOnStage = 0;
    for (engine::Node* child : parent->getChildren()) dialogsOnStage += dynamic_cast<nembrisk::Dialog*>(child) ? 1 : 0;
    EXPECT_EQ(dialogsOnStage, 1u);
    EXPECT_TRUE(parentSceneFrozen());
}

// The button that ends the level and the kind the playing loop should hear for it.
struct EndCase {
    const char* name;
    bool nextLevel;
    int kind;
};

// Gives both ways of ending a level the same preparation, so the tests below run once for each
// button.
class PauseEndLevelTest : public PauseDialogTest, public ::testing::WithParamInterface<EndCase> {
protected:
    PauseDialog* openAndEnd()
    {
        Level::sharedLevel()->calculateGoal();
        // 700 is above the first level's goal of 650, so Next Level is enabled and its press is
        // accepted.
        Level::sharedLevel()->changeMoney(700);
        PauseDialog* dialog = openPause();
        if (!dialog) return nullptr;
        // Cleared right before the press, so the kinds found later come from it alone.
        clearPosted();
        press(GetParam().nextLevel ? dialog->getNextLevelBtn() : dialog->getExitLevelBtn());
        return dialog;
    }
};

TEST_P(PauseEndLevelTest, TheDialogSlidesOutAndTheLevelHearsItsKindAfterOnePointOneSeconds)
{
    RefPtr<PauseDialog> dialog = openAndEnd();
    ASSERT_NE(dialog.get(), nullptr);
    // The checks fall at 0.95, 1.05 and 1.15 s. At the first the panel is still current, at the
    // second it is gone and the level moves again but has heard nothing, and at the third the kind
    // has been posted. Slide-out and report are thus two separate moments, in this order.
    runFor(0.95);
    EXPECT_EQ(director()->getCurrentDialog(), dialog.get());
    EXPECT_TRUE(completions().empty());
    runFor(0.1);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr) << "the slide-out ended";
    EXPECT_TRUE(completions().empty()) << "not before 1.1 s";
    EXPECT_FALSE(parentSceneFrozen()) << "the level moves again for its ending";
    runFor(0.1);
    EXPECT_EQ(completions(), std::vector<int>{GetParam().kind});
    // Waits long enough for a repeated timer or a second report to show itself.
    runFor(2);
    EXPECT_EQ(completions(), std::vector<int>{GetParam().kind}) << "posted once";
}

TEST_P(PauseEndLevelTest, FromThePressOnTouchesDoNothingAnywhereUntilANewSceneRegisters)
{
    RefPtr<PauseDialog> dialog = openAndEnd();
    ASSERT_NE(dialog.get(), nullptr);
    // Checked without letting time pass: the touches have to be gone from the press on, not just
    // when the panel has left.
    EXPECT_FALSE(touches().hasDelegate(parent)) << "the level scene layer lost its touches";
    EXPECT_FALSE(touches().hasDelegate(dialog->getSoundBtn())) << "the dialog's own buttons too";
    // Sound was on before, so a tap that got through would store it as off. A second ending would
    // show up as another kind in the list checked below.
    press(dialog->getSoundBtn());
    press(dialog->getExitLevelBtn());
    EXPECT_TRUE(settings()->getSoundEnabled()) << "a tap on the sound switch changed nothing";

    runFor(1.3);
    ASSERT_EQ(director()->getCurrentDialog(), nullptr);
    // Closing a dialog normally gives the level its touches back, as the test of the close button
    // shows. Here that must not happen, or the player could act during the level's ending.
    for (engine::Layer* layer : parentLayers()) {
        EXPECT_FALSE(touches().hasDelegate(layer)) << "closing the dialog gives the level no touches back";
    }
    EXPECT_FALSE(touches().hasDelegate(parent));
    // The button and the menu item of the scene behind are tapped for real; their counters in the
    // fixture must stay at 0.
    press(parentButton);
    tap(centreOf(menuItem));
    step();
    EXPECT_EQ(parentButtonPresses, 0);
    EXPECT_EQ(menuPresses, 0);
    EXPECT_EQ(completions(), std::vector<int>{GetParam().kind}) << "the second press did not end the level again";

    // The next scene's layers register as they enter the stage.
    engine::Scene* next = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    // Set before the layer is on a stage, so the registration happens when runScene brings it in.
    // This shows that the dispatcher still accepts new delegates after the ending cleared the old
    // ones.
    layer->setTouchEnabled(true);
    next->addChild(layer);
    runScene(next);
    EXPECT_TRUE(touches().hasDelegate(layer));
}

INSTANTIATE_TEST_SUITE_P(Ways, PauseEndLevelTest,
                         ::testing::Values(EndCase{"NextLevel", true, PauseDialog::kLevelPassed},
                                           EndCase{"ExitLevel", false, PauseDialog::kLevelLeft}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// The high score is stored as a whole number while money is a float, so storedAfter also fixes how
// the fraction is dropped.
struct ExitCase {
    const char* name;
    int level;
    float money;
    int storedBefore;
    int storedAfter;
    bool submits;
};

class PauseExitLevelTest : public PauseDialogTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(PauseExitLevelTest, LeavingTheFirstLevelSavesAndSubmitsTheHighScoreLaterLevelsDoNot)
{
    const ExitCase& c = GetParam();
    Level* level = Level::sharedLevel();
    // The level number is set before the goal is worked out, and both before the dialog opens and
    // compares the money with it.
    level->setCurLevel(c.level);
    level->calculateGoal();
    level->changeMoney(c.money);
    // Sets the score to beat. It is read back twice, once before the level is left and once after.
    settings()->setHighScore(c.storedBefore);
    PauseDialog* dialog = openPause();
    ASSERT_NE(dialog, nullptr);
    press(dialog->getExitLevelBtn());
    // After 1.0 s the level has not been reported as left yet, so the store must still hold the
    // old score. The 0.3 s below carry the test past the 1.1 s mark.
    runFor(1.0);
    EXPECT_EQ(settings()->getHighScore(), c.storedBefore) << "nothing is saved before the level is left";
    EXPECT_TRUE(submitted.empty());
    runFor(0.3);
    EXPECT_EQ(completions(), std::vector<int>{PauseDialog::kLevelLeft});
    EXPECT_EQ(settings()->getHighScore(), c.storedAfter);
    if (c.submits) {
        ASSERT_EQ(submitted.size(), 1u);
        EXPECT_EQ(submitted[0].first, config::kLeaderboardId);
        // What is submitted is the best score after saving, not the money of this game: the second
        // row leaves with 12345 and submits 13000.
        EXPECT_EQ(submitted[0].second, c.storedAfter);
    } else {
        EXPECT_TRUE(submitted.empty()) << "only leaving the first level ends the game";
    }
}

// 12345.9 is cut to 12345 and not rounded up. It replaces 12000 but not 13000. From level 3 the
// same money would beat 12000 too, yet nothing is saved or submitted.
INSTANTIATE_TEST_SUITE_P(Levels, PauseExitLevelTest,
                         ::testing::Values(ExitCase{"FirstLevelBeatsTheScore", 1, 12345.9f, 12000, 12345, true},
                                           ExitCase{"FirstLevelBelowTheScore", 1, 12345.9f, 13000, 13000, true},
                                           ExitCase{"ThirdLevel", 3, 12345.9f, 12000, 12000, false}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

TEST_F(PauseDialogTest, OnceClosingAButtonThatWouldEndTheLevelDoesNothing)
{
    Level::sharedLevel()->calculateGoal();
    // With 700 against a goal of 650 Next Level is enabled, so the press below is refused because
    // the dialog is closing and not because the button is off.
    Level::sharedLevel()->changeMoney(700);
    PauseDialog* dialog = openPause();
    ASSERT_NE(dialog, nullptr);
    press(buttonShowing(dialog, "dialog-close-0.png"));
    EXPECT_TRUE(dialog->isLeaving());
    press(dialog->getNextLevelBtn());
    press(dialog->getExitLevelBtn());
    // Well past the 1.1 s after which an accepted press would have been reported.
    runFor(2);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);
    EXPECT_TRUE(completions().empty()) << "the level goes on after the dialog closed";
    EXPECT_TRUE(touches().hasDelegate(parentButton)) << "and takes touches again";
}

TEST_F(PauseDialogTest, TheCloseCallBackClosesThroughTheDialogsOwnHandler)
{
    PauseDialog* dialog = openPause();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getCloseCallFunc(), nullptr) << "set when the dialog entered";
    // The qualified name calls the base class version even if PauseDialog overrides it. That
    // version goes through the stored call-back, which runs as an action, hence the step before
    // the dialog is seen leaving.
    dialog->Dialog::onCloseButtonClickListener(nullptr, engine::kControlEventTouchUpInside);
    step();
    EXPECT_TRUE(dialog->isLeaving()) << "the call-back ran the dialog's close handler from the level's actions";
    runFor(1.1);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);
}

TEST_F(PauseDialogTest, AMemberOfTheWrongKindIsLoggedAndLeftEmptyAndOtherNamesAreRefused)
{
    // A bare dialog that is not opened; the members and selectors are offered to it by hand.
    RefPtr<PauseDialog> dialog = PauseDialog::create();
    // True means that the name was claimed, not that the node was kept. A plain Node is no button,
    // so the member stays null and the log names it.
    EXPECT_TRUE(dialog->onAssignMember(dialog.get(), "soundBtn", engine::Node::create()));
    EXPECT_EQ(dialog->getSoundBtn(), nullptr);
    EXPECT_TRUE(logged("soundBtn"));
    EXPECT_FALSE(dialog->onAssignMember(dialog.get(), "aboutBtn", engine::Node::create())) << "an options dialog's member";
    EXPECT_FALSE(dialog->onAssignMember(parent, "soundBtn", engine::ControlButton::create())) << "another target's member";
    // This member accepts a plain Node, unlike the buttons above.
    EXPECT_TRUE(dialog->onAssignMember(dialog.get(), "dialogNode", engine::Node::create()));
    EXPECT_NE(dialog->getDialogNode(), nullptr);
    for (const char* selector : {"onSoundButtonClickListener:", "onMusicButtonClickListener:", "onLanguageButtonClickListener:",
                                 "onInstructionButtonClickListener:", "onNextLevelButtonClickListener:",
                                 "onExitLevelButtonClickListener:", "onCloseButtonClickListener:"}) {
        EXPECT_TRUE(dialog->onResolveControlSelector(dialog.get(), selector)) << selector;
        EXPECT_FALSE(dialog->onResolveControlSelector(parent, selector)) << "another target: " << selector;
    }
    EXPECT_FALSE(dialog->onResolveControlSelector(dialog.get(), "onAboutButtonClickListener:"));
    // A known name is not enough: a button's selector is refused when it is asked for as a menu
    // item's.
    EXPECT_FALSE(dialog->onResolveMenuItemSelector(dialog.get(), "onSoundButtonClickListener:"));
}

} // namespace
} // namespace dialogtest

namespace dialogtest {
namespace {

TEST_F(PauseDialogTest, AFileWithoutTheButtonsIsLoggedAndTheDialogStillWorksWithoutThem)
{
    // Must be written before openPause loads the dialog. The stream is a temporary, so the file is
    // flushed and closed at the end of this statement. The panel itself stays in, bound as
    // dialogNode, and the six buttons are left out.
    std::ofstream(dataDir() + "/PauseDialog.scene") << R"({"version": 1, "root": {"class": "PauseDialog", "children": [
        {"class": "Sprite", "frame": "dialog-panel.png", "anchor": [0.5, 0.5], "position": ["50%", "50%"],
         "member": {"name": "dialogNode", "target": "root"}}]}})";
    PauseDialog* dialog = openPause();
    ASSERT_NE(dialog, nullptr);
    // Each missing button has to be logged under its own name, and the dialog opens nevertheless.
    for (const char* name : {"soundBtn", "musicBtn", "languageBtn", "instructionBtn", "nextLevelBtn", "exitLevelBtn"}) {
        EXPECT_TRUE(logged(std::string("binds no ") + name)) << name;
    }
    // openPause has already called prepare once. Both calls have to cope with a Next Level button
    // that is null.
    dialog->prepare(false);
    // There is nothing to press, so the handlers are called directly and without a sender. They
    // must do their work first and foremost on the settings and the level, whether or not a
    // picture can be updated.
    dialog->onSoundButtonClickListener(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(settings()->getSoundEnabled()) << "the switch still flips";
    dialog->onExitLevelButtonClickListener(nullptr, engine::kControlEventTouchUpInside);
    // Just past the 1.1 s after which the ending is reported, so leaving the level does not depend
    // on the buttons either.
    runFor(1.2);
    EXPECT_EQ(completions(), std::vector<int>{PauseDialog::kLevelLeft});
}

} // namespace
} // namespace dialogtest
