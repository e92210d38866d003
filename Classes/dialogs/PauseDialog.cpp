/*
 * Controls a paused level: switches sound and music, hands over to the language or instruction
 * dialog, or ends the level. onEnter pauses the level scene and onExit resumes it. Ending a level
 * takes two stages: endLevelAfterSlide shuts off input, marks the level as ended and starts the
 * slide, and after a delay nextLevel or exitLevel posts the completion notification. leaving_ is
 * shared by closing, hand-overs and level end, so the first to succeed blocks the rest.
 */
#include "Classes/dialogs/PauseDialog.h"

#include <cstring>
#include <string>
#include <utility>

#include "Classes/core/GameConfig.h"
#include "Classes/dialogs/DialogSteps.h"
#include "Classes/dialogs/InstructionDialog.h"
#include "Classes/dialogs/LanguageDialog.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/HighScore.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "engine/actions/Actions.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "foundation/SceneFileUtils.h"
#include "foundation/StringResource.h"
#include "foundation/Trace.h"

namespace {

constexpr const char* kDoneNotification = "run-player-playing-action-done-notification";

// The notification carries an object as its payload, so the kind is wrapped in an Integer.
// Observers tell a passed level from one that was left by this value alone.
void postCompletion(int kind)
{
    engine::NotificationCenter::getInstance().postNotification(kDoneNotification, engine::Integer::create(kind));
}

} // namespace

// Null means that nothing was opened or that the root is of another class. A button missing from
// the scene file is logged by name but does not stop the dialog, which is why later code tests the
// button pointers.
PauseDialog* PauseDialog::dialog()
{
    engine::Node* root = nembrisk::SceneFileUtils::sharedUtils()->openNode("PauseDialog");
    auto* pause = dynamic_cast<PauseDialog*>(root);
    if (root && !pause) engine::log("PauseDialog: the scene file's root is not a PauseDialog");
    if (!pause) return nullptr;
    if (!pause->getDialogNode()) engine::log("PauseDialog: the scene file binds no dialogNode");
    const std::pair<const char*, engine::ControlButton*> buttons[] = {
        {"soundBtn", pause->soundBtn_.get()},         {"musicBtn", pause->musicBtn_.get()},
        {"languageBtn", pause->languageBtn_.get()},   {"instructionBtn", pause->instructionBtn_.get()},
        {"nextLevelBtn", pause->nextLevelBtn_.get()}, {"exitLevelBtn", pause->exitLevelBtn_.get()},
    };
    for (const auto& [name, button] : buttons) {
        if (!button) engine::log("PauseDialog: the scene file binds no %s", name);
    }
    return pause;
}

// Each name here also stands in the list that dialog() checks; keep the two in step. Names that
// match nothing are left to Dialog.
bool PauseDialog::onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target == this && memberName) {
        if (std::strcmp(memberName, "musicBtn") == 0) return bindMember(musicBtn_, node, memberName);
        if (std::strcmp(memberName, "languageBtn") == 0) return bindMember(languageBtn_, node, memberName);
        if (std::strcmp(memberName, "instructionBtn") == 0) return bindMember(instructionBtn_, node, memberName);
        if (std::strcmp(memberName, "exitLevelBtn") == 0) return bindMember(exitLevelBtn_, node, memberName);
        if (std::strcmp(memberName, "nextLevelBtn") == 0) return bindMember(nextLevelBtn_, node, memberName);
        if (std::strcmp(memberName, "soundBtn") == 0) return bindMember(soundBtn_, node, memberName);
    }
    return Dialog::onAssignMember(target, memberName, node);
}

engine::ControlHandler PauseDialog::onResolveControlSelector(engine::Ref* target, const char* selector)
{
    if (target == this && selector) {
        // Selectors are compared as whole strings, colon included. The close button is handled
        // after the table because closeDialog takes only the sender.
        static constexpr dialogsteps::ButtonSelector<PauseDialog> kButtons[] = {
            {"onSoundButtonClickListener:", &PauseDialog::onSoundButtonClickListener},
            {"onMusicButtonClickListener:", &PauseDialog::onMusicButtonClickListener},
            {"onLanguageButtonClickListener:", &PauseDialog::onLanguageButtonClickListener},
            {"onInstructionButtonClickListener:", &PauseDialog::onInstructionButtonClickListener},
            {"onNextLevelButtonClickListener:", &PauseDialog::onNextLevelButtonClickListener},
            {"onExitLevelButtonClickListener:", &PauseDialog::onExitLevelButtonClickListener},
        };
        if (engine::ControlHandler handler = dialogsteps::handlerFor(this, selector, kButtons)) return handler;
        if (std::strcmp(selector, "onCloseButtonClickListener:") == 0) {
            return [this](engine::Ref* sender, unsigned) { closeDialog(sender); };
        }
    }
    return Dialog::onResolveControlSelector(target, selector);
}

// The shared instances must be fetched before refreshTitles and the settings calls, which use the
// members without a null check.
void PauseDialog::onEnter()
{
    Dialog::onEnter();
    level_ = Level::sharedLevel();
    pauseParentScene();

    persistence_ = QVPersistence::sharedInstance();
    stringResource_ = nembrisk::StringResource::sharedInstance();
    refreshTitles();

    if (persistence_->getSoundEnabled()) createSoundOnButton();
    else createSoundOffButton();
    if (persistence_->getMusicEnabled()) createMusicOnButton();
    else createMusicOffButton();
    // The button's two frames are built from the stored language code, so the picture matches the
    // language in use when the dialog enters.
    const std::string prefix = ProjectUtils::getLanguageBtnFrameNamePrefix(persistence_->getLanguageCode());
    dialogsteps::setButtonPictures(languageBtn_.get(), prefix + "-0.png", prefix + "-1.png");

    setCloseCallFunc(engine::CallFuncO::create([this](engine::Ref* dialog) { closeDialog(dialog); }, this, this));
    dialogsteps::placePanelOffLeft(this);
}

void PauseDialog::onExit()
{
    Dialog::onExit();
    // Undoes the pause made in onEnter, and runs on each way out, hand-overs and level end
    // included.
    resumeParentScene();
    // Leaving the stage gives the level's layers their touches back; after the level was ended
    // from here they must stay deaf until the next scene registers its own.
    if (touchesWithdrawn_) disableTouchParentScene();
}

// Unlike the handlers of the options dialog it has no fallback for stringResource_, so it may run
// only after onEnter has set that member.
void PauseDialog::refreshTitles()
{
    nembrisk::setButtonTitle(nextLevelBtn_.get(), stringResource_->getString("next_level")->getCString());
    nembrisk::setButtonTitle(instructionBtn_.get(), stringResource_->getString("instruction")->getCString());
    nembrisk::setButtonTitle(exitLevelBtn_.get(), stringResource_->getString("exit_level")->getCString());
}

// Call with false to block the next-level button while the goal is not reached. It only disables:
// prepare(true) leaves the button as it is and does not undo an earlier prepare(false).
void PauseDialog::prepare(bool goalReached)
{
    if (!goalReached && nextLevelBtn_) nextLevelBtn_->setEnabled(false);
}

void PauseDialog::createSoundOnButton()
{
    dialogsteps::showSoundPictures(soundBtn_.get(), true);
}

void PauseDialog::createSoundOffButton()
{
    dialogsteps::showSoundPictures(soundBtn_.get(), false);
}

void PauseDialog::createMusicOnButton()
{
    dialogsteps::showMusicPictures(musicBtn_.get(), true);
}

void PauseDialog::createMusicOffButton()
{
    dialogsteps::showMusicPictures(musicBtn_.get(), false);
}

// The stored setting is flipped first, and the picture follows the state that toggleSound returns.
void PauseDialog::onSoundButtonClickListener(engine::Ref*, unsigned)
{
    const bool on = dialogsteps::toggleSound();
    NEMBRISK_TRACE(on ? "sound on" : "sound off");
    if (on) createSoundOnButton();
    else createSoundOffButton();
}

void PauseDialog::onMusicButtonClickListener(engine::Ref*, unsigned)
{
    // Uses the level's track, where the options dialog passes the menu's, so switching music on
    // here suits the running level.
    const bool on = dialogsteps::toggleMusic(config::kLevelMusic);
    NEMBRISK_TRACE(on ? "music on" : "music off");
    if (on) createMusicOnButton();
    else createMusicOffButton();
}

void PauseDialog::onLanguageButtonClickListener(engine::Ref*, unsigned)
{
    NEMBRISK_TRACE("to the language dialog");
    if (leaving_) return;
    // The early return above keeps a late press from opening the scene file at all. leaving_ is
    // set only on success, so after a failed opening this dialog can still be used.
    if (dialogsteps::handOverTo(LanguageDialog::dialog(), "language dialog")) leaving_ = true;
}

void PauseDialog::onInstructionButtonClickListener(engine::Ref*, unsigned)
{
    NEMBRISK_TRACE("to the instruction dialog");
    if (leaving_) return;
    // Disabled before the other dialog is opened, so the button takes no further press meanwhile;
    // a failed hand-over enables it again below.
    if (instructionBtn_) instructionBtn_->setEnabled(false);
    if (dialogsteps::handOverTo(InstructionDialog::dialog(), "instruction dialog")) {
        leaving_ = true;
    } else if (instructionBtn_) {
        instructionBtn_->setEnabled(true);  // nothing took over: the button may try again
    }
}

void PauseDialog::onNextLevelButtonClickListener(engine::Ref*, unsigned)
{
    NEMBRISK_TRACE("next level");
    // The completion step is passed as a member pointer, so both level-ending buttons share one
    // sequence and differ only in what runs after the delay.
    endLevelAfterSlide(&PauseDialog::nextLevel);
}

void PauseDialog::onExitLevelButtonClickListener(engine::Ref*, unsigned)
{
    NEMBRISK_TRACE("exit level");
    endLevelAfterSlide(&PauseDialog::exitLevel);
}

// The guard comes first, so the completion step is scheduled at most once however often the
// buttons are pressed. The flags are set before the slide starts, because onExit reads
// touchesWithdrawn_ to decide whether touches stay off.
void PauseDialog::endLevelAfterSlide(void (PauseDialog::*endLevel)())
{
    if (leaving_) return;
    leaving_ = true;
    touchesWithdrawn_ = true;
    engine::Director::getInstance().getTouchDispatcher().removeAllDelegates();
    // The level is over from this press: the back key opens no new pause dialog while this one
    // slides out, and the clock cannot end the level a second time.
    bitwise__ |= PLAY_LEVEL_ENDED;
    dialogsteps::closeTopDialog();
    // The level scene runs the delay: this dialog is gone before it ends, the call-back keeps it.
    engine::Node* levelScene = getParent() ? getParent() : static_cast<engine::Node*>(this);
    levelScene->runAction(engine::Sequence::create({
        engine::DelayTime::create(kEndLevelDelay),
        engine::CallFunc::create([this, endLevel] { (this->*endLevel)(); }, this),
    }));
}

void PauseDialog::closeDialog(engine::Ref*)
{
    // Traced before the guard, so presses that are then ignored still show up in the trace.
    NEMBRISK_TRACE("close");
    if (leaving_) return;
    leaving_ = true;
    dialogsteps::closeTopDialog();
}

// Posts only the result; moving on to another level is left to whoever observes the notification.
void PauseDialog::nextLevel()
{
    postCompletion(kLevelPassed);
}

// With current level 1 the high score is saved and kLevelLeft is posted; with level 4, for
// example, only the notification goes out. Level::sharedLevel() stands in if onEnter has not set
// level_.
void PauseDialog::exitLevel()
{
    Level* level = level_ ? level_ : Level::sharedLevel();
    if (level->getCurLevel() == 1) {
        // Leaving the first level ends the game: it counts for the high score like a lost one.
        if (engine::Scene* running = engine::Director::getInstance().getRunningScene()) {
            // The save is handed to the running scene as an action, so it does not depend on this
            // dialog, which may already have left the stage. Without a running scene there is
            // nothing to run an action, and the save is called directly.
            running->runAction(engine::CallFunc::create([] { saveHighScore(); }));
        } else {
            saveHighScore();
        }
    }
    postCompletion(kLevelLeft);
}
