/*
 * Opens a question dialog from its scene file and turns a press on either button into an answer.
 * dialog() reads the file, and the label and buttons are bound through onAssignMember() by the
 * time it checks them; build() then fills in texts and call-backs. A press passes through the
 * handler from onResolveControlSelector() to answer(), which ends the dialog through the shared
 * director or runs the call-back on the parent scene. onExit() drops the call-backs, so a dialog
 * shown again needs build() to get them back.
 */
#include "foundation/QuestionDialog.h"

#include <cstring>

#include "engine/actions/Sequence.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "foundation/DialogDirector.h"
#include "foundation/SceneFileUtils.h"
#include "foundation/Trace.h"

namespace nembrisk {

namespace {

// A button's call-back runs from the parent scene's actions, wrapped in a one-step sequence.
void answer(engine::ActionInstant* callFunc)
{
    DialogDirector* director = DialogDirector::sharedDirector();
    if (!callFunc) {
        director->end(nullptr);
        return;
    }
    engine::Node* parent = director->getParentScene();
    if (!parent) {
        engine::log("nembrisk: QuestionDialog: no parent scene to run the answer on");
        return;
    }
    // The sequence gets a copy, so the stored action is never itself started and a second press
    // can run a fresh copy.
    parent->runAction(engine::Sequence::create({static_cast<engine::FiniteTimeAction*>(callFunc->clone())}));
}

} // namespace

QuestionDialog* QuestionDialog::dialog()
{
    // Must come before openNode(), which reads through the same shared library and needs the
    // loader to build this class.
    engine::NodeLoaderLibrary::sharedLibrary()->registerNodeLoader("QuestionDialog", QuestionDialogLoader::loader());
    engine::Node* root = SceneFileUtils::sharedUtils()->openNode("QuestionDialog");
    auto* question = dynamic_cast<QuestionDialog*>(root);
    // A failed open leaves root null and is not reported here. A missing binding below is only
    // logged, and the dialog is still returned.
    if (root && !question) engine::log("nembrisk: QuestionDialog: the scene file's root is not a QuestionDialog");
    if (question && !question->questionLabel_) engine::log("nembrisk: QuestionDialog: the scene file binds no questionLabel");
    if (question && !question->positiveButton_) engine::log("nembrisk: QuestionDialog: the scene file binds no positiveButton");
    if (question && !question->negativeButton_) engine::log("nembrisk: QuestionDialog: the scene file binds no negativeButton");
    return question;
}

bool QuestionDialog::onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target == this && memberName) {
        if (std::strcmp(memberName, "questionLabel") == 0) return bindMember(questionLabel_, node, memberName);
        if (std::strcmp(memberName, "positiveButton") == 0) return bindMember(positiveButton_, node, memberName);
        if (std::strcmp(memberName, "negativeButton") == 0) return bindMember(negativeButton_, node, memberName);
    }
    return Dialog::onAssignMember(target, memberName, node);
}

engine::ControlHandler QuestionDialog::onResolveControlSelector(engine::Ref* target, const char* selector)
{
    if (target == this && selector) {
        if (std::strcmp(selector, "onPositiveButtonClickListener:") == 0) {
            // The handler holds a bare pointer to the dialog, so it must not be called after the
            // dialog is destroyed. The call is virtual, so a subclass's override receives the
            // press.
            return [this](engine::Ref* sender, unsigned event) { onPositiveButtonClickListener(sender, event); };
        }
        if (std::strcmp(selector, "onNegativeButtonClickListener:") == 0) {
            return [this](engine::Ref* sender, unsigned event) { onNegativeButtonClickListener(sender, event); };
        }
    }
    return Dialog::onResolveControlSelector(target, selector);
}

void QuestionDialog::build(const char* question, const char* positiveTitle, engine::ActionInstant* onPositive,
                           const char* negativeTitle, engine::ActionInstant* onNegative)
{
    if (questionLabel_ && question) questionLabel_->setString(question);
    setButtonTitle(positiveButton_.get(), positiveTitle);
    // Null leaves the field as it is; on a new dialog that is null, which answer() takes as a
    // plain close.
    if (onPositive) positiveCallFunc_ = onPositive;
    setButtonTitle(negativeButton_.get(), negativeTitle);
    if (onNegative) negativeCallFunc_ = onNegative;
}

void QuestionDialog::onPositiveButtonClickListener(engine::Ref*, unsigned)
{
    if (positiveCallFunc_) NEMBRISK_TRACE("Run action");
    answer(positiveCallFunc_.get());
}

void QuestionDialog::onNegativeButtonClickListener(engine::Ref*, unsigned)
{
    answer(negativeCallFunc_.get());
}

void QuestionDialog::onExit()
{
    Dialog::onExit();
    positiveCallFunc_ = nullptr;
    negativeCallFunc_ = nullptr;
}

} // namespace nembrisk
