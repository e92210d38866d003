/*
 * Keeps the rest of a scene from taking touches while a dialog is on the stage, freezes it on
 * request, and binds scene-file names to the dialog. Entering silences the other layers under the
 * parent; leaving wakes them, then lets the topmost dialog still running silence them again. Touch
 * changes and pausing walk the same set of nodes, found through the parent, so they need the
 * dialog attached. The close button either ends the current dialog through the director or runs a
 * copy of the stored call-back.
 */
#include "foundation/Dialog.h"

#include <cstring>

#include "engine/audio/AudioPlayer.h"
#include "engine/base/Value.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "foundation/DialogDirector.h"
#include "foundation/Utils.h"

namespace nembrisk {

namespace {

// Button titles stand on the buttons' dark outline colour.
constexpr engine::Color3B kTitleOutline{59, 36, 17};
constexpr float kTitleOutlineWidth = 1.2f;

// Every node under the dialog's parent except the parent itself and the dialog's own subtree.
template <class Visit>
void forEachOtherNode(Dialog* dialog, Visit visit)
{
    engine::Array* nodes = Utils::getChildrenRecursively(dialog->getParent(), dialog);
    for (std::size_t i = 0; i < nodes->count(); ++i) {
        if (auto* node = dynamic_cast<engine::Node*>(nodes->objectAtIndex(i))) visit(node);
    }
}

} // namespace

void runCallbackCopy(engine::ActionInstant* callFunc, engine::Node* target)
{
    if (!callFunc || !target) return;
    // Since the copy is what runs, onExit can let go of the stored call-back while the copy is
    // still at work.
    target->runAction(callFunc->clone());
}

Dialog::~Dialog()
{
    // A dialog that goes away by any other road than the director must not stay on its stack.
    DialogDirector::forgetDestroyedDialog(this);
}

bool Dialog::onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this || !memberName) return false;
    if (std::strcmp(memberName, "dialogNode") == 0) {
        if (!node) {
            engine::log("nembrisk: Dialog: member dialogNode has no node; left unbound");
            // The name is claimed even though nothing was bound: the result tells whose name it
            // is, not whether a node came with it. An earlier dialogNode stays in place.
            return true;
        }
        setDialogNode(node);
        return true;
    }
    return false;
}

engine::MenuHandler Dialog::onResolveMenuItemSelector(engine::Ref*, const char*)
{
    return {};
}

engine::ControlHandler Dialog::onResolveControlSelector(engine::Ref* target, const char* selector)
{
    if (target != this || !selector) return {};
    if (std::strcmp(selector, "onCloseButtonClickListener:") == 0) {
        // The call goes through the virtual method, so a subclass that overrides the click is
        // reached from here. The handler takes no reference on the dialog.
        return [this](engine::Ref* sender, unsigned event) { onCloseButtonClickListener(sender, event); };
    }
    return {};
}

void Dialog::onCloseButtonClickListener(engine::Ref*, unsigned)
{
    DialogDirector* director = DialogDirector::sharedDirector();
    if (!closeCallFunc_) {
        // With no transition the removal happens inside this call and may free the dialog, so no
        // member may be touched after it.
        director->end(nullptr);
        return;
    }
    // Run on the parent scene, the copy is not stopped when the call-back removes this dialog and
    // its actions are cleaned up. The dialog itself is the target only when the director has no
    // parent scene.
    runCallbackCopy(closeCallFunc_.get(), director->getParentScene() ? director->getParentScene() : static_cast<engine::Node*>(this));
}

// Neither onEnter nor onExit calls this or its counterpart: whoever pauses must also resume, while
// the dialog still has its parent.
void Dialog::pauseParentScene()
{
    engine::AudioPlayer::shared().pauseAllEffects();
    forEachOtherNode(this, [](engine::Node* node) { node->pauseSchedulerAndActions(); });
}

void Dialog::resumeParentScene()
{
    engine::AudioPlayer::shared().resumeAllEffects();
    forEachOtherNode(this, [](engine::Node* node) { node->resumeSchedulerAndActions(); });
}

void Dialog::setTouchParentScene(bool enabled)
{
    forEachOtherNode(this, [enabled](engine::Node* node) {
        // Dialogs are layers too. With A open and B opened over it, B silences A with the scene;
        // when B leaves, all wake and A silences everything but itself.
        if (auto* layer = dynamic_cast<engine::Layer*>(node)) layer->setTouchEnabled(enabled);
    });
}

Dialog* Dialog::topOtherDialog() const
{
    engine::Node* parent = getParent();
    if (!parent) return nullptr;
    const std::vector<engine::Node*>& siblings = parent->getChildren();
    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
        auto* dialog = dynamic_cast<Dialog*>(*it);
        // A sibling that is off the stage is passed over, so it cannot silence the scene on
        // leaving.
        if (dialog && dialog != this && dialog->isRunning()) return dialog;
    }
    return nullptr;
}

void Dialog::disableTouchParentScene() { setTouchParentScene(false); }

void Dialog::enableTouchParentScene() { setTouchParentScene(true); }

void Dialog::onEnter()
{
    engine::Layer::onEnter();
    // Done before the notification because an observer may open another dialog from it, and
    // silencing afterwards would deafen that newer one.
    disableTouchParentScene();
    engine::NotificationCenter::getInstance().postNotification("nembrisk-show-dialog");
}

void Dialog::onExit()
{
    engine::Layer::onExit();
    // The close call-back targets this dialog: holding it past the stage would keep both alive.
    closeCallFunc_ = nullptr;
    enableTouchParentScene();
    // A dialog still open below this one keeps the rest of the scene deaf.
    if (Dialog* below = topOtherDialog()) below->disableTouchParentScene();
    engine::NotificationCenter::getInstance().postNotification("nembrisk-hide-dialog");
}

void setButtonTitle(engine::ControlButton* button, const char* title)
{
    if (!button || !title) return;
    button->setTitleForState(title, engine::kControlStateNormal);
    button->setTitleForState(title, engine::kControlStateHighlighted);
    engine::Label* label = button->getTitleLabel();
    if (!label) return;
    // Light titles on bright buttons stand on a dark outline, like all text over art.
    label->enableOutline(kTitleOutline, kTitleOutlineWidth);
    const engine::Size face = button->getContentSize();
    // The inset of 12 at each end turns a button 100 wide into a frame of 76. At a width of 24 or
    // less, or with no height, the title keeps its text and outline but gets no frame.
    if (face.width <= 2 * kButtonTitleInset || face.height <= 0) return;
    label->setSingleLine(true);
    label->setDimensions({face.width - 2 * kButtonTitleInset, face.height});
    label->setHorizontalAlignment(engine::TextAlignment::Center);
    label->setVerticalAlignment(engine::VerticalTextAlignment::Center);
}

} // namespace nembrisk
