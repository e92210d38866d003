/*
 * Takes a language from a button press to the stored setting and the string table. dialog() opens
 * the scene file, and the two matching hooks tie its names to the title label and the button
 * handlers. onEnter fetches the shared settings and strings, and each language button then passes
 * its own code to chooseLanguage, which stores it, switches the table and closes the dialog. The
 * scene behind is paused in onEnter and resumed in onExit, so the two must stay paired.
 */
#include "Classes/dialogs/LanguageDialog.h"

#include <cstring>

#include "Classes/dialogs/DialogSteps.h"
#include "Classes/state/QVPersistence.h"
#include "engine/actions/CallbackActions.h"
#include "engine/base/Value.h"
#include "foundation/SceneFileUtils.h"
#include "foundation/StringResource.h"
#include "foundation/Trace.h"

// A root of another class is logged and becomes null through the cast. A missing panel or label is
// only logged and the dialog is still returned, so later code has to check the label before using
// it.
LanguageDialog* LanguageDialog::dialog()
{
    engine::Node* root = nembrisk::SceneFileUtils::sharedUtils()->openNode("LanguageDialog");
    auto* language = dynamic_cast<LanguageDialog*>(root);
    if (root && !language) engine::log("LanguageDialog: the scene file's root is not a LanguageDialog");
    if (language && !language->getDialogNode()) engine::log("LanguageDialog: the scene file binds no dialogNode");
    if (language && !language->chooseLanguageLabel_) engine::log("LanguageDialog: the scene file binds no chooseLanguageLabel");
    return language;
}

// Takes a name only when this dialog is the target. Every other name goes on to Dialog, so
// dropping the last call would cut off whatever the base class binds.
bool LanguageDialog::onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target == this && memberName && std::strcmp(memberName, "chooseLanguageLabel") == 0) {
        return bindMember(chooseLanguageLabel_, node, memberName);
    }
    return Dialog::onAssignMember(target, memberName, node);
}

engine::ControlHandler LanguageDialog::onResolveControlSelector(engine::Ref* target, const char* selector)
{
    if (target == this && selector) {
        // The strings must match the scene file's selectors exactly, trailing colon included. A
        // new language needs a row here and a listener that passes its code.
        static constexpr dialogsteps::ButtonSelector<LanguageDialog> kButtons[] = {
            {"onEnglishButtonClickListener:", &LanguageDialog::onEnglishButtonClickListener},
            {"onTurkishButtonClickListener:", &LanguageDialog::onTurkishButtonClickListener},
            {"onThaiButtonClickListener:", &LanguageDialog::onThaiButtonClickListener},
            {"onRussianButtonClickListener:", &LanguageDialog::onRussianButtonClickListener},
            {"onVietnameseButtonClickListener:", &LanguageDialog::onVietnameseButtonClickListener},
        };
        if (engine::ControlHandler handler = dialogsteps::handlerFor(this, selector, kButtons)) return handler;
        // closeDialog takes no control event, so it does not fit the table's listener signature
        // and gets a lambda that drops the event.
        if (std::strcmp(selector, "onCloseButtonClickListener:") == 0) {
            return [this](engine::Ref* sender, unsigned) { closeDialog(sender); };
        }
    }
    return Dialog::onResolveControlSelector(target, selector);
}

void LanguageDialog::onEnter()
{
    Dialog::onEnter();
    pauseParentScene();
    persistence_ = QVPersistence::sharedInstance();
    stringResource_ = nembrisk::StringResource::sharedInstance();
    // The title is read on entering, so it follows the language the string table holds at that
    // moment.
    if (chooseLanguageLabel_) chooseLanguageLabel_->setString(stringResource_->getString("choose_language")->getString());
    dialogsteps::placePanelOffLeft(this);
    // Closing by the call-back runs the same closeDialog as the close button.
    setCloseCallFunc(engine::CallFuncO::create([this](engine::Ref* dialog) { closeDialog(dialog); }, this, this));
}

void LanguageDialog::onExit()
{
    Dialog::onExit();
    resumeParentScene();
}

// Works before onEnter as well: while the member pointers are still null, the shared instances are
// fetched on the spot.
void LanguageDialog::chooseLanguage(const char* code)
{
    NEMBRISK_TRACE(code);
    QVPersistence* persistence = persistence_ ? persistence_ : QVPersistence::sharedInstance();
    nembrisk::StringResource* strings = stringResource_ ? stringResource_ : nembrisk::StringResource::sharedInstance();
    persistence->setLanguageCode(code);
    // The table follows what the settings now hold, so the two never disagree.
    strings->setDefaultLanguageCode(persistence->getLanguageCode());
    dialogsteps::closeTopDialog();
}

void LanguageDialog::onEnglishButtonClickListener(engine::Ref*, unsigned) { chooseLanguage("english"); }
void LanguageDialog::onTurkishButtonClickListener(engine::Ref*, unsigned) { chooseLanguage("turkish"); }
void LanguageDialog::onThaiButtonClickListener(engine::Ref*, unsigned) { chooseLanguage("thai"); }
void LanguageDialog::onRussianButtonClickListener(engine::Ref*, unsigned) { chooseLanguage("russian"); }
void LanguageDialog::onVietnameseButtonClickListener(engine::Ref*, unsigned) { chooseLanguage("vietnamese"); }

void LanguageDialog::closeDialog(engine::Ref*)
{
    NEMBRISK_TRACE("close");
    dialogsteps::closeTopDialog();
}
