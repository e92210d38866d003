// The options dialog over the menu: what it shows from the settings, its switches, the background
// cycle, its hand-overs and the developer entry.
#include <string>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "Classes/dialogs/AboutDialog.h"
#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/dialogs/InstructionDialog.h"
#include "Classes/dialogs/LanguageDialog.h"
#include "Classes/dialogs/OptionDialog.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/QVPersistence.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "foundation/StringResource.h"
#include "game_dialog_fixture.h"

namespace dialogtest {
namespace {

using engine::RefPtr;

// Posted when the background mode changes; the cycle test counts it by this name.
constexpr const char* kChangeBackground = "change-background-notification";

// The helpers here build on GameDialogTest, which supplies the parent scene, the recorded log,
// audio and notifications, and the simulated presses and time.
class OptionDialogTest : public GameDialogTest {
protected:
    // Waits until the dialog has settled, so presses meet buttons at rest. A fatal assertion
    // cannot be used in a function that returns a value, so a failure is recorded and null is
    // returned; callers must check the result themselves.
    OptionDialog* openOptions()
    {
        OptionDialog* dialog = OptionDialog::dialog();
        EXPECT_NE(dialog, nullptr);
        if (dialog) openAndSettle(dialog);
        return dialog;
    }

    // A press on the developer entry as the player makes it.
    void pressItem(engine::MenuItem* item)
    {
        // Ends just this helper, not the calling test, which goes on after the failure.
        ASSERT_NE(item, nullptr);
        // The entry is a menu item and not a ControlButton, so it is tapped at its centre instead
        // of going through press.
        tap(centreOf(item));
        step();
    }

    // The store is shared with the dialog: a value set here before openOptions is what the dialog
    // shows, and a press can be read back through it at once.
    static QVPersistence* settings() { return QVPersistence::sharedInstance(); }
    static std::string title(engine::ControlButton* button) { return button->getTitleForState(engine::kControlStateNormal); }
};

TEST_F(OptionDialogTest, TheSceneFileBindsEveryMemberAndTheTitlesComeFromTheStringTable)
{
    OptionDialog* dialog = openOptions();
    ASSERT_NE(dialog, nullptr);
    // An absent phrase counts as success, so these two fragments must keep pace with the wording
    // of the log messages.
    EXPECT_FALSE(logged("nobody")) << "every member and selector of the file was claimed";
    EXPECT_FALSE(logged("binds no"));
    for (engine::ControlButton* button : {dialog->getSoundBtn(), dialog->getMusicBtn(), dialog->getLanguageBtn(),
                                          dialog->getInstructionBtn(), dialog->getAboutBtn(), dialog->getBackgroundBtn()}) {
        ASSERT_NE(button, nullptr);
    }
    ASSERT_NE(dialog->getDebugOptionMenuItem(), nullptr);
    // Titles are kept per state. One set for the normal state alone would leave the wrong text
    // while a finger holds the button down.
    for (const engine::ControlState state : {engine::kControlStateNormal, engine::kControlStateHighlighted}) {
        EXPECT_EQ(dialog->getInstructionBtn()->getTitleForState(state), text("instruction"));
        EXPECT_EQ(dialog->getAboutBtn()->getTitleForState(state), text("about"));
        EXPECT_EQ(dialog->getBackgroundBtn()->getTitleForState(state), text("automatic")) << "a fresh store is automatic";
    }
    EXPECT_FALSE(dialog->getDebugOptionMenuItem()->isVisible()) << "the developer entry hides until the about dialog enables it";
    const engine::Size win = engine::Director::getInstance().getWinSize();
    EXPECT_NEAR(dialog->getDialogNode()->getPositionX(), win.width / 2, 0.01) << "it slid in from the left to the centre";
    EXPECT_FALSE(parentSceneFrozen()) << "the menu behind keeps running";
}

// The mode runs from 0 to 3 for automatic, day, night and random. The prefix starts both picture
// names of the language button, completed with -0.png and -1.png, and modeKey is a key of the
// string table, not the title itself.
struct PictureCase {
    const char* name;
    bool sound, music;
    int mode;
    const char* language;
    const char* prefix;
    const char* modeKey;
};

class OptionPictureTest : public OptionDialogTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(OptionPictureTest, TheSwitchesLanguageAndModeShowTheStoredSettings)
{
    const PictureCase& c = GetParam();
    // Everything is stored before the dialog is opened, so the test checks what it reads on the
    // way in and not how it reacts to later changes.
    settings()->setSoundEnabled(c.sound);
    settings()->setMusicEnabled(c.music);
    settings()->setBackgroundMode(c.mode);
    settings()->setLanguageCode(c.language);
    OptionDialog* dialog = openOptions();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(showsSoundPictures(dialog->getSoundBtn(), c.sound));
    EXPECT_TRUE(showsMusicPictures(dialog->getMusicBtn(), c.music));
    EXPECT_TRUE(showsPictures(dialog->getLanguageBtn(), std::string(c.prefix) + "-0.png", std::string(c.prefix) + "-1.png"));
    EXPECT_EQ(dialog->getBackgroundMode(), c.mode);
    EXPECT_EQ(title(dialog->getBackgroundBtn()), text(c.modeKey));
}

// Together the rows take the two switches through their four combinations and use each background
// mode and each of four languages once, so a picture tied to the wrong setting shows up in at
// least one row.
INSTANTIATE_TEST_SUITE_P(
    Settings, OptionPictureTest,
    ::testing::Values(PictureCase{"AllOnAutomaticInEnglish", true, true, 0, "english", "english-btn", "automatic"},
                      PictureCase{"SoundOffDayInThai", false, true, 1, "thai", "thai-btn", "day"},
                      PictureCase{"MusicOffNightInRussian", true, false, 2, "russian", "russian-btn", "night"},
                      PictureCase{"BothOffRandomInTurkish", false, false, 3, "turkish", "turkish-btn", "random"}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST_F(OptionDialogTest, TheBackgroundButtonCyclesThroughTheFourModesStoringEachAndNotifyingOncePerPress)
{
    OptionDialog* dialog = openOptions();
    ASSERT_NE(dialog, nullptr);
    // What one press should lead to: the stored mode, the key of the new title and the line logged
    // for it.
    struct Press {
        int mode;
        const char* key;
        const char* logLine;  // null: none for this mode
    };
    // The cycle starts from the fresh store's 0, so the presses give 1, 2, 3 and then 0 again.
    const Press presses[] = {
        {1, "day", "Daytime is set!"},
        {2, "night", "Nighttime is set!"},
        {3, "random", nullptr},
        {0, "automatic", "Automatic time is set!"},
    };
    for (std::size_t i = 0; i < std::size(presses); ++i) {
        const Press& p = presses[i];
        // The log starts empty for each press, while the posted notifications pile up; that is why
        // the count below is compared with i + 1.
        clearLog();
        press(dialog->getBackgroundBtn());
        EXPECT_EQ(settings()->getBackgroundMode(), p.mode) << "press " << i + 1 << " is stored at once";
        EXPECT_EQ(countPosted(kChangeBackground), i + 1) << "one notification per press";
        EXPECT_EQ(title(dialog->getBackgroundBtn()), text(p.key)) << "press " << i + 1;
        EXPECT_TRUE(logged("Background Mode is: " + std::to_string(p.mode)));
        // Each of the three lines is also checked for absence. After the second press the night
        // line alone may appear, and after the third, random, none of them.
        for (const char* line : {"Daytime is set!", "Nighttime is set!", "Automatic time is set!"}) {
            // The null test has to come first, because comparing a std::string with a null pointer
            // is undefined.
            const bool expected = p.logLine && std::string(line) == p.logLine;
            EXPECT_EQ(logged(line), expected) << "mode " << p.mode << ", line " << line;
        }
    }
    EXPECT_EQ(director()->getCurrentDialog(), dialog) << "the button leaves the dialog open";
}

TEST_F(OptionDialogTest, AStoredModeOutsideTheCycleStartsItAgainAtAutomatic)
{
    // 7 lies outside the modes 0 to 3. It is shown as automatic, and the first press stores 0
    // instead of counting on to 8, so the title would read the same before and after that press.
    settings()->setBackgroundMode(7);
    OptionDialog* dialog = openOptions();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(title(dialog->getBackgroundBtn()), text("automatic"));
    press(dialog->getBackgroundBtn());
    EXPECT_EQ(settings()->getBackgroundMode(), 0);
}

TEST_F(OptionDialogTest, SoundOffThenOnFlipsTheSwitchTwiceAndPlaysOrStopsNothing)
{
    OptionDialog* dialog = openOptions();
    ASSERT_NE(dialog, nullptr);
    // Taken after the dialog has opened, so audio commands given while opening do not matter.
    const std::size_t audioCalls = recordedAudio().calls().size();
    press(dialog->getSoundBtn());
    EXPECT_FALSE(settings()->getSoundEnabled());
    EXPECT_TRUE(showsSoundPictures(dialog->getSoundBtn(), false));
    press(dialog->getSoundBtn());
    EXPECT_TRUE(settings()->getSoundEnabled());
    EXPECT_TRUE(showsSoundPictures(dialog->getSoundBtn(), true));
    EXPECT_EQ(recordedAudio().calls().size(), audioCalls) << "the switch only gates later effects";
}

TEST_F(OptionDialogTest, MusicOffPausesTheMenuTrackAndOnWithNothingPlayingStartsItFromTheBeginning)
{
    // Starts a track through the player itself, because the first press needs something playing
    // that it can pause.
    engine::AudioPlayer::shared().playBackgroundMusic(config::kMenuMusic, true);
    OptionDialog* dialog = openOptions();
    ASSERT_NE(dialog, nullptr);
    // Drops the play command above and whatever opening added, leaving the press as the single
    // source of the calls counted.
    recordedAudio().clearCalls();

    press(dialog->getMusicBtn());
    EXPECT_FALSE(settings()->getMusicEnabled());
    ASSERT_EQ(recordedAudio().calls().size(), 1u);
    EXPECT_EQ(recordedAudio().calls()[0].name, "pauseBackgroundMusic");
    EXPECT_EQ(recordedAudio().getMusicState(), engine::MusicState::Paused);
    EXPECT_TRUE(showsMusicPictures(dialog->getMusicBtn(), false));

    // A paused track is not playing: music on starts the menu track again from its beginning.
    recordedAudio().clearCalls();
    // The recorder is emptied between the presses, so index 0 is the call of the second press and
    // not the pause from the first.
    press(dialog->getMusicBtn());
    EXPECT_TRUE(settings()->getMusicEnabled());
    ASSERT_EQ(recordedAudio().calls().size(), 1u);
    EXPECT_EQ(recordedAudio().calls()[0].name, "playBackgroundMusic");
    EXPECT_EQ(recordedAudio().calls()[0].file, config::kMenuMusic);
    EXPECT_TRUE(recordedAudio().calls()[0].flag) << "the menu track loops";
    EXPECT_EQ(recordedAudio().getMusicState(), engine::MusicState::Playing);
    EXPECT_TRUE(showsMusicPictures(dialog->getMusicBtn(), true));
}

TEST_F(OptionDialogTest, MusicOnWhileATrackPlaysResumesIt)
{
    // The switch is stored as off while a track plays all the same, which the two presses of the
    // previous test never reach. Switching on then resumes: the choice between resuming and
    // starting anew hangs on whether the player is playing, not on the switch.
    settings()->setMusicEnabled(false);
    engine::AudioPlayer::shared().playBackgroundMusic(config::kMenuMusic, true);
    OptionDialog* dialog = openOptions();
    ASSERT_NE(dialog, nullptr);
    recordedAudio().clearCalls();
    press(dialog->getMusicBtn());
    ASSERT_EQ(recordedAudio().calls().size(), 1u);
    EXPECT_EQ(recordedAudio().calls()[0].name, "resumeBackgroundMusic");
}

// The button is named by a pointer to its getter, since the dialog does not exist until the test
// runs. isNext recognises the following dialog by its type, and its lambdas must not capture
// anything or they would not convert to a plain function pointer.
struct HandOverCase {
    const char* name;
    engine::ControlButton* (OptionDialog::*button)() const;
    bool (*isNext)(nembrisk::Dialog*);
};

class OptionHandOverTest : public OptionDialogTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(OptionHandOverTest, TheButtonSlidesTheDialogOutAndTheNextOneTakesItsPlaceOnce)
{
    // The RefPtr keeps the panel alive after it has left the stage, since its parent is read at
    // the end.
    RefPtr<OptionDialog> dialog = openOptions();
    ASSERT_NE(dialog.get(), nullptr);
    engine::ControlButton* button = (dialog.get()->*GetParam().button)();
    press(button);
    press(button);  // a second press during the slide-out opens nothing more
    // The two waits bracket the hand-over: after 0.9 s the old panel is still the current dialog,
    // and by 1.2 s the next one has replaced it.
    runFor(0.9);
    EXPECT_EQ(director()->getCurrentDialog(), dialog.get()) << "the options panel is still sliding out";
    runFor(0.3);
    // A count of 1 shows both that the options panel is gone and that the second press did not
    // stack another dialog on top.
    EXPECT_EQ(director()->getDialogCount(), 1u);
    EXPECT_TRUE(GetParam().isNext(director()->getCurrentDialog()));
    EXPECT_EQ(dialog->getParent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, OptionHandOverTest,
    ::testing::Values(
        HandOverCase{"Language", &OptionDialog::getLanguageBtn,
                     [](nembrisk::Dialog* d) { return dynamic_cast<LanguageDialog*>(d) != nullptr; }},
        HandOverCase{"Instruction", &OptionDialog::getInstructionBtn,
                     [](nembrisk::Dialog* d) { return dynamic_cast<InstructionDialog*>(d) != nullptr; }},
        HandOverCase{"About", &OptionDialog::getAboutBtn, [](nembrisk::Dialog* d) { return dynamic_cast<AboutDialog*>(d) != nullptr; }}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.name); });

TEST_F(OptionDialogTest, ThaiChosenThroughTheLanguageButtonIsStoredAndTheNextOptionsDialogIsThai)
{
    OptionDialog* dialog = openOptions();
    ASSERT_NE(dialog, nullptr);
    press(dialog->getLanguageBtn());
    // The first wait takes the options panel out and makes the language dialog current, the second
    // lets that dialog come to rest before its button is pressed, and the third takes it out
    // again.
    runFor(1.1);
    auto* language = dynamic_cast<LanguageDialog*>(director()->getCurrentDialog());
    ASSERT_NE(language, nullptr);
    runFor(1.1);
    press(buttonShowing(language, "thai-btn-0.png"));
    runFor(1.1);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr) << "the player is back on the scene, not in the options";
    EXPECT_EQ(settings()->getLanguageCode(), "thai");

    nembrisk::StringResource* strings = nembrisk::StringResource::sharedInstance();
    const std::string thaiAbout = strings->getString("about", "thai")->getString();
    // Without a real difference between the two texts the title check below would also pass for a
    // dialog still in English.
    ASSERT_NE(thaiAbout, strings->getString("about", "english")->getString());
    // This is a new dialog, so the Thai titles come from opening it in the stored language and not
    // from a refresh.
    OptionDialog* again = openOptions();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(title(again->getAboutBtn()), thaiAbout);
    EXPECT_EQ(title(again->getBackgroundBtn()), strings->getString("automatic", "thai")->getString());
    EXPECT_TRUE(showsPictures(again->getLanguageBtn(), "thai-btn-0.png", "thai-btn-1.png"));
}

TEST_F(OptionDialogTest, RefreshStringsFetchesTheTitlesAgainInTheCurrentLanguage)
{
    OptionDialog* dialog = openOptions();
    ASSERT_NE(dialog, nullptr);
    // Changes the string table's default and nothing else, so the open dialog hears nothing of it
    // until refreshStrings is called.
    nembrisk::StringResource::sharedInstance()->setDefaultLanguageCode("russian");
    // English is asked for by name because the default is Russian by now.
    EXPECT_EQ(title(dialog->getInstructionBtn()), nembrisk::StringResource::sharedInstance()->getString("instruction", "english")->getString())
        << "texts on screen keep their language";
    dialog->refreshStrings();
    EXPECT_EQ(title(dialog->getInstructionBtn()), text("instruction"));
    EXPECT_EQ(title(dialog->getAboutBtn()), text("about"));
    EXPECT_EQ(title(dialog->getBackgroundBtn()), text("automatic"));
}

TEST_F(OptionDialogTest, TheDeveloperEntryShowsOnlyWhenEnabledAndReplacesTheSceneAtOnce)
{
    // The flag belongs to the class and not to one dialog, so it can be set before the dialog
    // exists, and it must be, as the entry's visibility is checked right after opening.
    OptionDialog::setShowDebugOptionBtn(true);
    OptionDialog* dialog = openOptions();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->getDebugOptionMenuItem()->isVisible());
    pressItem(dialog->getDebugOptionMenuItem());
    // The replacement gets just this step and the one inside pressItem, too little time for a
    // gradual transition to finish.
    step();
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    ASSERT_NE(running, nullptr);
    // Must hold before the first child is read below.
    ASSERT_EQ(running->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<DebugOptionScene*>(running->getChildren()[0]), nullptr) << "no transition stands between";
}

TEST_F(OptionDialogTest, OnlyItsOwnMembersAndSelectorsAreClaimed)
{
    // The dialog is made bare, without being opened, and the binding methods are called by hand,
    // so the answers depend on the names and targets given here.
    RefPtr<OptionDialog> dialog = OptionDialog::create();
    // A claim needs both a known name and the dialog itself as target: here the name belongs to
    // another dialog, and in the next line the name is right but the target is not.
    EXPECT_FALSE(dialog->onAssignMember(dialog.get(), "nextLevelBtn", engine::Node::create()));
    EXPECT_FALSE(dialog->onAssignMember(parent, "soundBtn", engine::Node::create()));
    // The colon at the end is part of each selector's name and has to match.
    for (const char* selector : {"onSoundButtonClickListener:", "onMusicButtonClickListener:", "onLanguageButtonClickListener:",
                                 "onInstructionButtonClickListener:", "onAboutButtonClickListener:",
                                 "onBackgroundButtonClickListener:", "onCloseButtonClickListener:"}) {
        EXPECT_TRUE(dialog->onResolveControlSelector(dialog.get(), selector)) << selector;
        EXPECT_FALSE(dialog->onResolveControlSelector(parent, selector)) << selector;
    }
    EXPECT_FALSE(dialog->onResolveControlSelector(dialog.get(), "onNextLevelButtonClickListener:"));
    // Menu items are resolved through a separate method from buttons, so the developer entry has
    // to be claimed there, under the same rule about the target.
    EXPECT_TRUE(dialog->onResolveMenuItemSelector(dialog.get(), "onDebugOptionMenuClickListener:"));
    EXPECT_FALSE(dialog->onResolveMenuItemSelector(parent, "onDebugOptionMenuClickListener:"));
}

} // namespace
} // namespace dialogtest
