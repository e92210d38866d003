#pragma once
// The base of every modal dialog: a layer laid over the running scene with a panel (the dialog
// node) that the open and close transitions move. While on the stage it takes the touches away
// from every other layer under its parent, and it can freeze the rest of the scene.
#include "engine/actions/CallbackActions.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/SceneBinding.h"
#include "foundation/MemberBinding.h"

namespace nembrisk {

class Dialog : public engine::Layer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    Dialog() = default;

    // "dialogNode" on this dialog; subclasses claim their own names first and hand the rest here.
    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // The base dialog resolves no menu-item selectors.
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
    // "onCloseButtonClickListener:" on this dialog.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

    // Without a close call-back the dialog closes at once; with one, the call-back runs from the
    // parent scene's actions on a following frame and decides how to close.
    virtual void onCloseButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual engine::Node* getDialogNode() const { return dialogNode_.get(); }
    virtual void setDialogNode(engine::Node* node) { dialogNode_ = node; }

    void setCloseCallFunc(engine::CallFuncO* callFunc) { closeCallFunc_ = callFunc; }
    engine::CallFuncO* getCloseCallFunc() const { return closeCallFunc_.get(); }

    // Pauses (resumes) all sound effects and the actions and timers of every node under the
    // parent except the parent itself and this dialog's own subtree.
    void pauseParentScene();
    void resumeParentScene();
    // Turns touches off (on) for every layer under the parent outside this dialog, also for layers
    // that had them off before the dialog opened.
    void disableTouchParentScene();
    void enableTouchParentScene();

    // Disables the parent's other layers and posts "nembrisk-show-dialog".
    void onEnter() override;
    // Enables the parent's other layers (a dialog still open below then silences them again),
    // posts "nembrisk-hide-dialog" and lets go of the close call-back (each dialog sets it again
    // when it enters).
    void onExit() override;

protected:
    ~Dialog() override;

    // The node a bound member must be of `T`; anything else is logged and leaves the field as it was.
    template <class T>
    static bool bindMember(engine::RefPtr<T>& field, engine::Node* node, const char* memberName)
    {
        return nembrisk::bindMember(field, node, memberName);
    }

private:
    void setTouchParentScene(bool enabled);
    // The last-drawn other dialog on the stage under the same parent, or null.
    Dialog* topOtherDialog() const;

    engine::RefPtr<engine::Node> dialogNode_;
    engine::RefPtr<engine::CallFuncO> closeCallFunc_;
};

// Runs a stored call-back on `target`: a fresh copy each time, so that the stored one can be run
// again and nothing that is still running shares it.
void runCallbackCopy(engine::ActionInstant* callFunc, engine::Node* target);

// A button's title stays this far from each end of the button (its picture's margin and rounded ends).
inline constexpr float kButtonTitleInset = 12;

// The same title for the button's normal and highlighted states, on a dark outline, on one line in
// a frame the button's height and its width less the insets, so that a title too long for it
// shrinks to fit rather than run over the ends; a null button or text is skipped.
void setButtonTitle(engine::ControlButton* button, const char* title);

} // namespace nembrisk
