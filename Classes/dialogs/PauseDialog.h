#pragma once
// The dialog the level's pause button opens, from the scene file "PauseDialog". While it is on the
// stage the level stands still (actions, timers and sound effects of every other node). It offers
// the sound and music switches, the language and instruction dialogs (each takes its place), the
// next level once the goal is reached, and leaving the level.
//
// Next level and exit level end the level from here: every touch handler goes at once (no layer
// takes touches until the next scene registers its own, and closing this dialog gives none back),
// the dialog slides out, and 1.1 s after the press the level's playing loop hears the completion
// kind through "run-player-playing-action-done-notification" (0 passed, 2 left).
#include "engine/base/RefPtr.h"
#include "engine/scene/ControlButton.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "foundation/Dialog.h"

class Level;
class QVPersistence;
namespace nembrisk {
class StringResource;
}

class PauseDialog : public nembrisk::Dialog {
public:
    // Completion kinds this dialog hands to the playing loop.
    static constexpr int kLevelPassed = 0;
    static constexpr int kLevelLeft = 2;
    // From the press of next level or exit level to the notification: the slide-out and a little.
    static constexpr float kEndLevelDelay = 1.1f;

    static PauseDialog* create() { return engine::createAutoreleased<PauseDialog>(); }
    // Opens the scene file "PauseDialog"; null (logged) when it fails or its root is another class.
    static PauseDialog* dialog();

    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

    // Pauses the level, sets the titles from the string table and the switch and language
    // pictures from the settings, and waits off the left edge for the slide-in.
    void onEnter() override;
    // Resumes the level. After next level or exit level the touches stay withdrawn.
    void onExit() override;

    // The level scene calls it right after opening the dialog: below the goal the next-level
    // button is disabled; at or above it nothing changes.
    void prepare(bool goalReached);

    void createSoundOnButton();
    void createSoundOffButton();
    void createMusicOnButton();
    void createMusicOffButton();

    // The switches flip the stored setting and the picture. Sound plays nothing itself; music on
    // resumes the track or starts "level-bg.mp3", music off pauses it.
    virtual void onSoundButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual void onMusicButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    // Hand-overs: the language or instruction dialog takes this one's place.
    virtual void onLanguageButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual void onInstructionButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual void onNextLevelButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual void onExitLevelButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    // The dialog's own close handler (the close button and the close call-back): slides it out.
    void closeDialog(engine::Ref* sender);

    // Posts kind 0 to the playing loop.
    void nextLevel();
    // On level 1 the high-score save runs from the running scene's actions first; then posts kind 2.
    void exitLevel();

    engine::ControlButton* getSoundBtn() const { return soundBtn_.get(); }
    engine::ControlButton* getMusicBtn() const { return musicBtn_.get(); }
    engine::ControlButton* getLanguageBtn() const { return languageBtn_.get(); }
    engine::ControlButton* getInstructionBtn() const { return instructionBtn_.get(); }
    engine::ControlButton* getNextLevelBtn() const { return nextLevelBtn_.get(); }
    engine::ControlButton* getExitLevelBtn() const { return exitLevelBtn_.get(); }
    // True once a button has sent the dialog on its way out (close, hand-over, end of level).
    bool isLeaving() const { return leaving_; }

private:
    // Common to next level and exit level: touches go, the dialog slides out, and `endLevel` runs
    // on the level scene after the delay.
    void endLevelAfterSlide(void (PauseDialog::*endLevel)());
    void refreshTitles();

    engine::RefPtr<engine::ControlButton> musicBtn_;
    engine::RefPtr<engine::ControlButton> languageBtn_;
    engine::RefPtr<engine::ControlButton> instructionBtn_;
    engine::RefPtr<engine::ControlButton> exitLevelBtn_;
    engine::RefPtr<engine::ControlButton> nextLevelBtn_;
    engine::RefPtr<engine::ControlButton> soundBtn_;

    // Shared services, taken when the dialog enters the stage.
    Level* level_ = nullptr;
    QVPersistence* persistence_ = nullptr;
    nembrisk::StringResource* stringResource_ = nullptr;

    // Once the dialog is on its way out, a second hand-over or end of level would open a dialog
    // over a level that is ending, or end it twice: further presses of those buttons do nothing.
    bool leaving_ = false;
    // Next level or exit level took every touch handler away.
    bool touchesWithdrawn_ = false;
};

class PauseDialogLoader : public engine::LayerLoader {
public:
    static PauseDialogLoader* loader() { return engine::createAutoreleased<PauseDialogLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return PauseDialog::create(); }
};
