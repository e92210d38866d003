#include "foundation/DialogDirector.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/scene/Layer.h"
#include "foundation/Dialog.h"

namespace nembrisk {

namespace {
DialogDirector* sharedInstance = nullptr;
} // namespace

DialogDirector* DialogDirector::sharedDirector()
{
    if (!sharedInstance) sharedInstance = new DialogDirector();
    return sharedInstance;
}

void DialogDirector::destroySharedDirector()
{
    DialogDirector* instance = sharedInstance;
    sharedInstance = nullptr;
    if (instance) instance->release();
}

void DialogDirector::forgetDestroyedDialog(Dialog* dialog)
{
    if (!sharedInstance) return;
    std::vector<Dialog*>& stack = sharedInstance->dialogStack_;
    stack.erase(std::remove(stack.begin(), stack.end(), dialog), stack.end());
}

void DialogDirector::forgetDestroyedParentScene(engine::Layer* layer)
{
    if (sharedInstance && sharedInstance->parentScene_ == layer) sharedInstance->parentScene_ = nullptr;
}

void DialogDirector::setParentScene(engine::Layer* layer)
{
    parentScene_ = layer;
    clear();
}

engine::Dictionary* DialogDirector::describe(Dialog* dialog, engine::FiniteTimeAction* inTransition)
{
    engine::Dictionary* description = engine::Dictionary::create();
    description->setObject(dialog, "dialog");
    if (inTransition) description->setObject(inTransition, "inTransition");
    return description;
}

engine::Node* DialogDirector::transitionTarget(Dialog* dialog)
{
    if (engine::Node* panel = dialog->getDialogNode()) return panel;
    engine::log("nembrisk: DialogDirector: the dialog has no dialogNode; its transition moves the whole dialog");
    return dialog;
}

void DialogDirector::runWithDialog(Dialog* dialog, engine::FiniteTimeAction* inTransition)
{
    if (!dialog) {
        engine::log("nembrisk: DialogDirector::runWithDialog: no dialog to open");
        return;
    }
    addDialog(describe(dialog, inTransition));
}

void DialogDirector::addDialog(engine::Ref* description)
{
    auto* entries = dynamic_cast<engine::Dictionary*>(description);
    Dialog* dialog = entries ? entries->objectForKeyAs<Dialog>("dialog") : nullptr;
    if (!dialog) {
        engine::log("nembrisk: DialogDirector::addDialog: the description names no dialog");
        return;
    }
    if (!parentScene_) {
        engine::log("nembrisk: DialogDirector::addDialog: no parent scene to open the dialog in");
        return;
    }
    auto* inTransition = entries->objectForKeyAs<engine::FiniteTimeAction>("inTransition");
    // On the stack first: while it enters the stage (and the show observers hear of it, and it may
    // open another dialog) it is already the current one.
    dialogStack_.push_back(dialog);
    parentScene_->addChild(dialog, kDialogZOrder);
    // Entering may have opened or closed dialogs; the transition belongs to this one.
    if (inTransition && getCurrentDialog() == dialog) transitionTarget(dialog)->runAction(inTransition);
}

void DialogDirector::end(engine::FiniteTimeAction* outTransition)
{
    Dialog* top = getCurrentDialog();
    if (!top) return;
    if (!outTransition) {
        removeDialog();
        return;
    }
    // Removing the dialog cleans up its panel, which stops any other closing sequence on it:
    // two ends during one slide-out remove one dialog.
    transitionTarget(top)->runAction(engine::Sequence::create({
        outTransition,
        engine::CallFunc::create([this] { removeDialog(); }, this),
    }));
}

void DialogDirector::removeDialog()
{
    if (dialogStack_.empty()) return;
    // Held until it is popped: removal frees it, and a freed dialog leaves the stack by itself.
    engine::RefPtr<Dialog> top = dialogStack_.back();
    top->removeFromParentAndCleanup(true);
    auto it = std::find(dialogStack_.rbegin(), dialogStack_.rend(), top.get());
    if (it != dialogStack_.rend()) dialogStack_.erase(std::next(it).base());
}

void DialogDirector::replaceWithDialog(Dialog* dialog, engine::FiniteTimeAction* outTransition,
                                       engine::FiniteTimeAction* inTransition)
{
    if (!dialog) {
        engine::log("nembrisk: DialogDirector::replaceWithDialog: no dialog to open");
        return;
    }
    Dialog* top = getCurrentDialog();
    if (!top) {
        engine::log("nembrisk: DialogDirector::replaceWithDialog: no dialog is open to replace");
        return;
    }
    engine::Dictionary* description = describe(dialog, inTransition);
    if (!outTransition) {
        removeDialog();
        addDialog(description);
        return;
    }
    // One call-back does both steps: removing the old dialog cleans up its panel and so stops the
    // sequence running on it, which would never reach a second call-back.
    transitionTarget(top)->runAction(engine::Sequence::create({
        outTransition,
        engine::CallFuncO::create(
            [this](engine::Ref* next) {
                removeDialog();
                addDialog(next);
            },
            description, this),
    }));
}

Dialog* DialogDirector::getCurrentDialog() const
{
    return dialogStack_.empty() ? nullptr : dialogStack_.back();
}

void DialogDirector::clear()
{
    dialogStack_.clear();
}

} // namespace nembrisk
