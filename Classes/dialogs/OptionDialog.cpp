/*
 * Wires the options scene file to button handlers and keeps the buttons in step with the stored
 * settings. Opening the scene file fills the button members; onEnter() then fetches the shared
 * services and shows the stored state. The switch and background handlers change a setting first
 * and redraw their button from the new value. The handlers that lead away share leaving_, so once
 * one exit has succeeded, later presses of the others do nothing.
 */
#include "Classes/dialogs/OptionDialog.h"

#include <cstring>
#include <string>
#include <utility>

#include "Classes/core/GameConfig.h"
#include "Classes/dialogs/AboutDialog.h"
#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/dialogs/DialogSteps.h"
#include "Classes/dialogs/InstructionDialog.h"
#include "Classes/dialogs/LanguageDialog.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/QVPersistence.h"
#include "engine/actions/CallbackActions.h"
#include "engine/base/Value.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "foundation/SceneFileUtils.h"
#include "foundation/StringResource.h"
#include "foundation/Trace.h"

// Off with every start of the process; the about dialog turns it on.
bool OptionDialog::_doesShowDebugOptionBtn = false;

namespace {

// Observers are matched by this text, so a change here must also be made wherever the notification
// is observed.
constexpr const char* kChangeBackgroundNotification = "change-background-notification";

} // namespace

// A null root and a root of another class both end in null, but the log line here covers just the
// second. Missing members are logged and the dialog is still returned, so callers may get one with
// some buttons null.
OptionDialog* OptionDialog::dialog()
{
    engine::Node* root = nembrisk::SceneFileUtils::sharedUtils()->openNode("OptionDialog");
    auto* options = dynamic_cast<OptionDialog*>(root);
    if (root && !options) engine::log("OptionDialog: the scene file's root is not an OptionDialog");
    if (!options) return nullptr;
    if (!options->getDialogNode()) engine::log("OptionDialog: the scene file binds no dialogNode");
    // The table can be built only after openNode() has returned, because the members are bound
    // while the file loads. A newly bound member needs an entry here as well as a branch in
    // onAssignMember().
    const std::pair<const char*, engine::Node*> members[] = {
        {"instructionBtn", options->instructionBtn_.get()}, {"aboutBtn", options->aboutBtn_.get()},
        {"musicBtn", options->musicBtn_.get()},             {"soundBtn", options->soundBtn_.get()},
        {"languageBtn", options->languageBtn_.get()},       {"backgroundBtn", options->backgroundBtn_.get()},
        {"debugOptionMenuItem", options->debugOptionMenuItem_.get()},
    };
    for (const auto& [name, node] : members) {
        if (!node) engine::log("OptionDialog: the scene file binds no %s", name);
    }
    return options;
}

// Claims a name only when the file binds it to this dialog. Everything else, "dialogNode"
// included, goes on to the base class. On a match bindMember()'s answer is final and the base is
// not asked.
bool OptionDialog::onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target == this && memberName) {
        if (std::strcmp(memberName, "instructionBtn") == 0) return bindMember(instructionBtn_, node, memberName);
        if (std::strcmp(memberName, "aboutBtn") == 0) return bindMember(aboutBtn_, node, memberName);
        if (std::strcmp(memberName, "musicBtn") == 0) return bindMember(musicBtn_, node, memberName);
        if (std::strcmp(memberName, "soundBtn") == 0) return bindMember(soundBtn_, node, memberName);
        if (std::strcmp(memberName, "languageBtn") == 0) return bindMember(languageBtn_, node, memberName);
        if (std::strcmp(memberName, "backgroundBtn") == 0) return bindMember(backgroundBtn_, node, memberName);
        if (std::strcmp(memberName, "debugOptionMenuItem") == 0) return bindMember(debugOptionMenuItem_, node, memberName);
    }
    return Dialog::onAssignMember(target, memberName, node);
}

engine::MenuHandler OptionDialog::onResolveMenuItemSelector(engine::Ref* target, const char* selector)
{
    // The comparison is exact, and the trailing colon is part of the selector. The handler holds a
    // plain pointer to this dialog, so it must not be called after the dialog is gone.
    if (target == this && selector && std::strcmp(selector, "onDebugOptionMenuClickListener:") == 0) {
        return [this](engine::Ref* sender) { onDebugOptionMenuClickListener(sender); };
    }
    return Dialog::onResolveMenuItemSelector(target, selector);
}

engine::ControlHandler OptionDialog::onResolveControlSelector(engine::Ref* target, const char* selector)
{
    if (target == this && selector) {
        static constexpr dialogsteps::ButtonSelector<OptionDialog> kButtons[] = {
            {"onSoundButtonClickListener:", &OptionDialog::onSoundButtonClickListener},
            {"onMusicButtonClickListener:", &OptionDialog::onMusicButtonClickListener},
            {"onLanguageButtonClickListener:", &OptionDialog::onLanguageButtonClickListener},
            {"onInstructionButtonClickListener:", &OptionDialog::onInstructionButtonClickListener},
            {"onAboutButtonClickListener:", &OptionDialog::onAboutButtonClickListener},
            {"onBackgroundButtonClickListener:", &OptionDialog::onBackgroundButtonClickListener},
        };
        // An empty handler means that no table entry matched, and the search goes on with the
        // close selector.
        if (engine::ControlHandler handler = dialogsteps::handlerFor(this, selector, kButtons)) return handler;
        // Handled apart from the table because closeDialog() takes just the sender, while the
        // table's handlers also take the control event.
        if (std::strcmp(selector, "onCloseButtonClickListener:") == 0) {
            return [this](engine::Ref* sender, unsigned) { closeDialog(sender); };
        }
    }
    return Dialog::onResolveControlSelector(target, selector);
}

void OptionDialog::onEnter()
{
    Dialog::onEnter();
    persistence_ = QVPersistence::sharedInstance();
    if (persistence_->getSoundEnabled()) createSoundOnButton();
    else createSoundOffButton();
    // Must be read before refreshStrings() below, which chooses the background title from this
    // copy.
    backgroundMode_ = persistence_->getBackgroundMode();
    if (persistence_->getMusicEnabled()) createMusicOnButton();
    else createMusicOffButton();
    // The flag is read on entry only: if it changes while this dialog is on the stage, the entry
    // appears or goes at the next onEnter().
    if (debugOptionMenuItem_) debugOptionMenuItem_->setVisible(_doesShowDebugOptionBtn);
    // The language button shows its setting through pictures, not a title: a prefix "x" would give
    // "x-0.png" and "x-1.png".
    const std::string prefix = ProjectUtils::getLanguageBtnFrameNamePrefix(persistence_->getLanguageCode());
    dialogsteps::setButtonPictures(languageBtn_.get(), prefix + "-0.png", prefix + "-1.png");

    stringResource_ = nembrisk::StringResource::sharedInstance();
    refreshStrings();
    dialogsteps::placePanelOffLeft(this);
    // Sends the close call-back through the same closeDialog() as the close button, so both obey
    // leaving_.
    setCloseCallFunc(engine::CallFuncO::create([this](engine::Ref* dialog) { closeDialog(dialog); }, this, this));
}

void OptionDialog::refreshStrings()
{
    // stringResource_ is null until onEnter() has run; the fallback lets this public method be
    // called earlier.
    nembrisk::StringResource* strings = stringResource_ ? stringResource_ : nembrisk::StringResource::sharedInstance();
    nembrisk::setButtonTitle(instructionBtn_.get(), strings->getString("instruction")->getCString());
    nembrisk::setButtonTitle(aboutBtn_.get(), strings->getString("about")->getCString());
    // An unknown mode is shown as automatic but not corrected: with 7 in the store,
    // backgroundMode_ stays 7 until the next press of the background button.
    switch (backgroundMode_) {
    case 1: createDayButton(); break;
    case 2: createNightButton(); break;
    case 3: createRandomButton(); break;
    default: createAutoButton(); break;  // 0, and anything a foreign store may hold
    }
}

// Changes the title alone. backgroundMode_ and the stored mode are the caller's business, which is
// why refreshStrings() can use the same path without saving anything.
void OptionDialog::showBackgroundTitle(const char* key)
{
    nembrisk::StringResource* strings = stringResource_ ? stringResource_ : nembrisk::StringResource::sharedInstance();
    nembrisk::setButtonTitle(backgroundBtn_.get(), strings->getString(key)->getCString());
}

void OptionDialog::createAutoButton() { showBackgroundTitle("automatic"); }
void OptionDialog::createDayButton() { showBackgroundTitle("day"); }
void OptionDialog::createNightButton() { showBackgroundTitle("night"); }
void OptionDialog::createRandomButton() { showBackgroundTitle("random"); }

// The caller decides the state: onEnter() takes it from the stored setting, the click handler from
// the result of the toggle.
void OptionDialog::createSoundOnButton()
{
    dialogsteps::showSoundPictures(soundBtn_.get(), true);
}

void OptionDialog::createSoundOffButton()
{
    dialogsteps::showSoundPictures(soundBtn_.get(), false);
}

void OptionDialog::createMusicOnButton()
{
    dialogsteps::showMusicPictures(musicBtn_.get(), true);
}

void OptionDialog::createMusicOffButton()
{
    dialogsteps::showMusicPictures(musicBtn_.get(), false);
}

void OptionDialog::onSoundButtonClickListener(engine::Ref*, unsigned)
{
    // The result is the state after the flip, so the picture follows what was just set and not an
    // older copy.
    const bool on = dialogsteps::toggleSound();
    NEMBRISK_TRACE(on ? "sound on" : "sound off");
    if (on) createSoundOnButton();
    else createSoundOffButton();
}

void OptionDialog::onMusicButtonClickListener(engine::Ref*, unsigned)
{
    // The track is passed along because switching music on may have to start one; here it is the
    // menu's.
    const bool on = dialogsteps::toggleMusic(config::kMenuMusic);
    NEMBRISK_TRACE(on ? "music on" : "music off");
    if (on) createMusicOnButton();
    else createMusicOffButton();
}

void OptionDialog::onBackgroundButtonClickListener(engine::Ref*, unsigned)
{
    engine::log("onBackgroundButtonClickListener");
    // Steps through 0 to 3 and wraps: 1 gives 2, 3 gives 0. Values outside the range also restart
    // at 0, so 7 or -1 becomes 0 and the button still reads automatic after that press.
    backgroundMode_ = backgroundMode_ >= kLastBackgroundMode || backgroundMode_ < 0 ? 0 : backgroundMode_ + 1;
    // Stored before the notification goes out, so an observer that reads the setting finds the new
    // mode.
    QVPersistence::sharedInstance()->setBackgroundMode(backgroundMode_);
    engine::log("Background Mode is: %d", backgroundMode_);
    switch (backgroundMode_) {
    case 0:
        createAutoButton();
        engine::log("Automatic time is set!");
        break;
    case 1:
        createDayButton();
        engine::log("Daytime is set!");
        break;
    case 2:
        createNightButton();
        engine::log("Nighttime is set!");
        break;
    // Only 3 can arrive here, since the step above keeps the mode within 0 to 3. In
    // refreshStrings() the default case means automatic instead.
    default: createRandomButton(); break;
    }
    engine::NotificationCenter::getInstance().postNotification(kChangeBackgroundNotification);
}

void OptionDialog::handOver(nembrisk::Dialog* next, const char* nextName)
{
    if (leaving_) return;
    // leaving_ is set only when the hand-over succeeds. After a failure this dialog stays usable
    // and the button can be pressed again.
    if (dialogsteps::handOverTo(next, nextName)) leaving_ = true;
}

void OptionDialog::onLanguageButtonClickListener(engine::Ref*, unsigned)
{
    NEMBRISK_TRACE("to the language dialog");
    // Tested here although handOver() tests it too: the argument is evaluated before the call, so
    // without this check a late press would load a whole scene file for nothing. The instruction
    // and about handlers do the same.
    if (!leaving_) handOver(LanguageDialog::dialog(), "language dialog");
}

void OptionDialog::onInstructionButtonClickListener(engine::Ref*, unsigned)
{
    NEMBRISK_TRACE("to the instruction dialog");
    if (!leaving_) handOver(InstructionDialog::dialog(), "instruction dialog");
}

void OptionDialog::onAboutButtonClickListener(engine::Ref*, unsigned)
{
    NEMBRISK_TRACE("to the about dialog");
    if (!leaving_) handOver(AboutDialog::dialog(), "about dialog");
}

void OptionDialog::onDebugOptionMenuClickListener(engine::Ref*)
{
    NEMBRISK_TRACE("to the developer screen");
    // Below, leaving_ takes the answer of the scene change instead of a plain true, so a developer
    // screen that fails to open does not leave the other buttons dead.
    if (leaving_) return;
    // No transition: the developer screen takes over at once, and this dialog goes with its scene.
    leaving_ = ProjectUtils::replaceSceneAtOnce("the developer screen", [] {
        engine::Scene* debugScene = DebugOptionScene::scene();
        if (!debugScene) engine::log("OptionDialog: the developer screen could not be opened; the dialog stays");
        return debugScene;
    });
}

void OptionDialog::closeDialog(engine::Ref*)
{
    NEMBRISK_TRACE("close");
    if (leaving_) return;
    // Set before the call, which is not told which dialog to close, so a second press cannot
    // trigger it again. Nothing sets leaving_ back to false: one dialog object serves one exit.
    leaving_ = true;
    dialogsteps::closeTopDialog();
}
