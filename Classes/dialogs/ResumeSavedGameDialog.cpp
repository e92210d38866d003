/*
 * Asks whether to go on from the saved game or start a new one, showing the saved level and money
 * to help the player decide. Loading the scene file binds the labels and buttons, and onEnter()
 * fills them from the settings and the string table. Both choices pass through beginChoice(),
 * which admits one press and withdraws all touches, then prepare the shared Level before the next
 * scene is requested. Closing shares the leaving_ guard but leaves the touches and the saved game
 * alone.
 */
#include "Classes/dialogs/ResumeSavedGameDialog.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "Classes/dialogs/DialogSteps.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/HighScore.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVPersistence.h"
#include "engine/actions/CallbackActions.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "foundation/SceneFileUtils.h"
#include "foundation/StringResource.h"
#include "foundation/Trace.h"

// Returns null when loading fails or the root has another class. An unbound label or button is
// merely logged, which is why onEnter() tests each label before using it.
ResumeSavedGameDialog* ResumeSavedGameDialog::dialog()
{
    engine::Node* root = nembrisk::SceneFileUtils::sharedUtils()->openNode("ResumeSavedGameDialog");
    auto* resume = dynamic_cast<ResumeSavedGameDialog*>(root);
    if (root && !resume) engine::log("ResumeSavedGameDialog: the scene file's root is not a ResumeSavedGameDialog");
    if (!resume) return nullptr;
    if (!resume->getDialogNode()) engine::log("ResumeSavedGameDialog: the scene file binds no dialogNode");
    const std::pair<const char*, engine::Node*> members[] = {
        {"levelLabel", resume->levelLabel_.get()},     {"moneyLabel", resume->moneyLabel_.get()},
        {"yourSavedGameIsLabel", resume->yourSavedGameIsLabel_.get()}, {"questionLabel", resume->questionLabel_.get()},
        {"cautionLabel", resume->cautionLabel_.get()}, {"resumeBtn", resume->resumeBtn_.get()},
        {"newGameBtn", resume->newGameBtn_.get()},
    };
    for (const auto& [name, node] : members) {
        if (!node) engine::log("ResumeSavedGameDialog: the scene file binds no %s", name);
    }
    return resume;
}

// Takes only names bound to this dialog itself; other targets and names, such as "dialogNode", are
// left to the base class.
bool ResumeSavedGameDialog::onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target == this && memberName) {
        if (std::strcmp(memberName, "levelLabel") == 0) return bindMember(levelLabel_, node, memberName);
        if (std::strcmp(memberName, "moneyLabel") == 0) return bindMember(moneyLabel_, node, memberName);
        if (std::strcmp(memberName, "yourSavedGameIsLabel") == 0) return bindMember(yourSavedGameIsLabel_, node, memberName);
        if (std::strcmp(memberName, "questionLabel") == 0) return bindMember(questionLabel_, node, memberName);
        if (std::strcmp(memberName, "cautionLabel") == 0) return bindMember(cautionLabel_, node, memberName);
        if (std::strcmp(memberName, "resumeBtn") == 0) return bindMember(resumeBtn_, node, memberName);
        if (std::strcmp(memberName, "newGameBtn") == 0) return bindMember(newGameBtn_, node, memberName);
    }
    return Dialog::onAssignMember(target, memberName, node);
}

engine::ControlHandler ResumeSavedGameDialog::onResolveControlSelector(engine::Ref* target, const char* selector)
{
    if (target == this && selector) {
        static constexpr dialogsteps::ButtonSelector<ResumeSavedGameDialog> kButtons[] = {
            {"onResumeButtonClickListener:", &ResumeSavedGameDialog::onResumeButtonClickListener},
            {"onNewGameButtonClickListener:", &ResumeSavedGameDialog::onNewGameButtonClickListener},
        };
        // Falls through to the close selector when the table has no match, as the handler is then
        // empty.
        if (engine::ControlHandler handler = dialogsteps::handlerFor(this, selector, kButtons)) return handler;
        if (std::strcmp(selector, "onCloseButtonClickListener:") == 0) {
            return [this](engine::Ref* sender, unsigned) { closeDialog(sender); };
        }
    }
    return Dialog::onResolveControlSelector(target, selector);
}

void ResumeSavedGameDialog::onEnter()
{
    Dialog::onEnter();
    stringResource_ = nembrisk::StringResource::sharedInstance();
    persistence_ = QVPersistence::sharedInstance();
    // Reads stringResource_ at each call, so that member must be set first. The text comes back by
    // value; the temporary lives to the end of the calling statement, long enough for the c_str()
    // uses below.
    auto text = [this](const char* key) { return stringResource_->getString(key)->getString(); };

    if (levelLabel_) {
        char line[128];
        // The level is clamped for display, so a stored value out of range is not shown as it
        // stands. With the text "Level" and level 7 the line reads "Level 7"; anything beyond 127
        // characters is cut.
        std::snprintf(line, sizeof line, "%s %d", text("level").c_str(), Level::clampedLevel(persistence_->getSavedLevel()));
        levelLabel_->setString(line);
    }
    if (moneyLabel_) {
        // Ample room: a dollar sign, a 32-bit number of at most 11 characters and the terminator
        // need 13. Saved money of 250 reads "$250".
        char line[32];
        std::snprintf(line, sizeof line, "$%d", persistence_->getSavedMoney());
        moneyLabel_->setString(line);
    }
    if (yourSavedGameIsLabel_) yourSavedGameIsLabel_->setString(text("your_saved_game_is"));
    if (questionLabel_) questionLabel_->setString(text("resume_a_saved_game_ques"));
    if (cautionLabel_) cautionLabel_->setString(text("your_saved_game_caution"));
    nembrisk::setButtonTitle(resumeBtn_.get(), text("resume").c_str());
    nembrisk::setButtonTitle(newGameBtn_.get(), text("new_game").c_str());

    dialogsteps::placePanelOffLeft(this);
    // The close call-back and the close button end in the same closeDialog(), so whichever comes
    // second does nothing.
    setCloseCallFunc(engine::CallFuncO::create([this](engine::Ref* dialog) { closeDialog(dialog); }, this, this));
}

void ResumeSavedGameDialog::onExit()
{
    Dialog::onExit();
    // Leaving the stage gives the menu's layers their touches back; after a choice they must stay
    // deaf until the next scene registers its own.
    if (touchesWithdrawn_) disableTouchParentScene();
}

// True for the first choice only; false once a choice or a close is under way, and the caller must
// then do nothing. touchesWithdrawn_ is kept apart from leaving_ because onExit() must withhold
// the touches after a choice but not after a plain close.
bool ResumeSavedGameDialog::beginChoice()
{
    if (leaving_) return false;
    leaving_ = true;
    touchesWithdrawn_ = true;
    engine::Director::getInstance().getTouchDispatcher().removeAllDelegates();
    return true;
}

void ResumeSavedGameDialog::onResumeButtonClickListener(engine::Ref*, unsigned)
{
    NEMBRISK_TRACE("resume the saved game");
    if (!beginChoice()) return;
    // The checkpoint goes onto a new game: whoever opened the dialog, the saved money is not added
    // to money left over from an earlier game.
    Level::sharedLevel()->resetGame();
    // Has to follow the reset, which would otherwise wipe the restored values, and precede the
    // scene change, so that the shop opens on the restored game.
    QVPersistence::sharedInstance()->restoreCheckpoint();
    ProjectUtils::attachAdsThenReplaceScene(SCENE_SHOP);
}

void ResumeSavedGameDialog::onNewGameButtonClickListener(engine::Ref*, unsigned)
{
    NEMBRISK_TRACE("a new game");
    // A second press must stop here, or the saved game would be abandoned twice.
    if (!beginChoice()) return;
    // The abandoned game counts for the high score like a finished one.
    abandonSavedGame();
    // The new game's high-score flag must follow the high score just stored, not the one the menu
    // saw when it reset the game before asking.
    Level::sharedLevel()->resetGame();
    // A new game starts directly in the level, whereas a resumed one goes to the shop first.
    ProjectUtils::attachAdsThenReplaceScene(SCENE_LEVEL);
}

// Makes no choice: neither the Level nor the checkpoint is touched here, and touchesWithdrawn_
// stays false, so onExit() does not withdraw the touches again.
void ResumeSavedGameDialog::closeDialog(engine::Ref*)
{
    NEMBRISK_TRACE("close");
    if (leaving_) return;
    leaving_ = true;
    dialogsteps::closeTopDialog();
}
