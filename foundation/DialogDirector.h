#pragma once
// The stack of open dialogs of one parent scene. It opens, closes and replaces dialogs, each with
// an optional transition run on the dialog's panel. The stack holds no references: the parent
// scene's child list holds the only one, so removing a dialog frees it.
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class FiniteTimeAction;
class Layer;
class Node;
}

namespace nembrisk {

class Dialog;

class DialogDirector : public engine::Ref {
public:
    // Z order of every dialog among the parent scene's children.
    static constexpr int kDialogZOrder = 100;

    static DialogDirector* sharedDirector();
    // The application's tear-down: releases the shared director if it exists.
    static void destroySharedDirector();
    // Called by a dialog that is being destroyed: it leaves the stack, wherever it stands.
    static void forgetDestroyedDialog(Dialog* dialog);
    // Called by a scene that is being destroyed: the director, if there still is one, no longer
    // opens dialogs over it.
    static void forgetDestroyedParentScene(engine::Layer* layer);

    // The scene that takes over; the dialogs of the previous one are forgotten, not touched.
    void setParentScene(engine::Layer* layer);
    engine::Layer* getParentScene() const { return parentScene_; }

    // Opens `dialog` over the parent scene, running `inTransition` (may be null) on its panel.
    void runWithDialog(Dialog* dialog, engine::FiniteTimeAction* inTransition);
    // `description` is a dictionary: "dialog" (the dialog to open) and, optionally,
    // "inTransition" (the action to run on its panel).
    void addDialog(engine::Ref* description);
    // Closes the top dialog: at once without a transition, else when the transition ends.
    void end(engine::FiniteTimeAction* outTransition);
    // Removes the top dialog from the parent scene (which frees it) and pops it.
    void removeDialog();
    // Closes the top dialog (after `outTransition`, if any) and then opens `dialog`.
    void replaceWithDialog(Dialog* dialog, engine::FiniteTimeAction* outTransition, engine::FiniteTimeAction* inTransition);
    // The top of the stack, or null.
    Dialog* getCurrentDialog() const;
    std::size_t getDialogCount() const { return dialogStack_.size(); }
    // Pops every entry without removing any dialog from its scene.
    void clear();

private:
    DialogDirector() = default;

    static engine::Dictionary* describe(Dialog* dialog, engine::FiniteTimeAction* inTransition);
    // The panel a transition moves; the dialog itself, with a log line, when its file bound none.
    static engine::Node* transitionTarget(Dialog* dialog);

    engine::Layer* parentScene_ = nullptr;  // not retained
    std::vector<Dialog*> dialogStack_;      // last in, first out; not retained
};

} // namespace nembrisk
