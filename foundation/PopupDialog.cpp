/*
 * Creates a message dialog from a scene file and handles its OK button. The loader is registered
 * before the file is opened, the overrides bind the label, button and click handler, and build()
 * then fills in the content. Names not claimed here pass on to Dialog, so its panel and close
 * button keep working.
 */
#include "foundation/PopupDialog.h"

#include <cstring>

#include "engine/scenefile/NodeLoaderLibrary.h"
#include "foundation/DialogDirector.h"
#include "foundation/SceneFileUtils.h"

namespace nembrisk {

PopupDialog* PopupDialog::dialog()
{
    engine::NodeLoaderLibrary::sharedLibrary()->registerNodeLoader("PopupDialog", PopupDialogLoader::loader());
    engine::Node* root = SceneFileUtils::sharedUtils()->openNode("PopupDialog");
    auto* popup = dynamic_cast<PopupDialog*>(root);
    if (root && !popup) engine::log("nembrisk: PopupDialog: the scene file's root is not a PopupDialog");
    // A missing label or button is only logged and the popup is still returned; build() skips
    // whichever is null.
    if (popup && !popup->popupLabel_) engine::log("nembrisk: PopupDialog: the scene file binds no popupLabel");
    if (popup && !popup->okButton_) engine::log("nembrisk: PopupDialog: the scene file binds no okButton");
    return popup;
}

bool PopupDialog::onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target == this && memberName) {
        if (std::strcmp(memberName, "popupLabel") == 0) return bindMember(popupLabel_, node, memberName);
        if (std::strcmp(memberName, "okButton") == 0) return bindMember(okButton_, node, memberName);
    }
    return Dialog::onAssignMember(target, memberName, node);
}

engine::ControlHandler PopupDialog::onResolveControlSelector(engine::Ref* target, const char* selector)
{
    if (target == this && selector && std::strcmp(selector, "onOkButtonClickListener:") == 0) {
        return [this](engine::Ref* sender, unsigned event) { onOkButtonClickListener(sender, event); };
    }
    return Dialog::onResolveControlSelector(target, selector);
}

void PopupDialog::build(const char* message, const char* buttonTitle, engine::ActionInstant* onOk)
{
    if (popupLabel_ && message) popupLabel_->setString(message);
    setButtonTitle(okButton_.get(), buttonTitle);
    // A null onOk keeps the call-back set earlier, if there is one.
    if (onOk) okCallFunc_ = onOk;
}

void PopupDialog::onOkButtonClickListener(engine::Ref*, unsigned)
{
    if (!okCallFunc_) {
        DialogDirector::sharedDirector()->end(nullptr);
        return;
    }
    // With a call-back set, OK does not close the dialog itself; the call-back has to do that.
    runCallbackCopy(okCallFunc_.get(), this);
}

void PopupDialog::onExit()
{
    Dialog::onExit();
    // Like the close call-back, this one may target the dialog and keep it alive, so it is dropped
    // here and must be set again before another showing.
    okCallFunc_ = nullptr;
}

} // namespace nembrisk
