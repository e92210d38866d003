#pragma once
// A question with a positive and a negative button, built from the scene file "QuestionDialog".
// A button with a call-back leaves the dialog open: the call-back decides how it closes.
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "foundation/Dialog.h"

namespace nembrisk {

class QuestionDialog : public Dialog {
public:
    static QuestionDialog* create() { return engine::createAutoreleased<QuestionDialog>(); }
    // Registers the loader and opens the scene file; null (logged by the reader) when it fails.
    static QuestionDialog* dialog();

    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

    // Each call-back may be null: that button then closes the dialog at once.
    void build(const char* question, const char* positiveTitle, engine::ActionInstant* onPositive,
               const char* negativeTitle, engine::ActionInstant* onNegative);

    // Without a call-back: closes at once. With one: runs it from the parent scene's actions.
    virtual void onPositiveButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual void onNegativeButtonClickListener(engine::Ref* sender, unsigned controlEvent);

    // Lets go of the call-backs once the dialog has left the stage.
    void onExit() override;

    engine::Label* getQuestionLabel() const { return questionLabel_.get(); }
    engine::ControlButton* getPositiveButton() const { return positiveButton_.get(); }
    engine::ControlButton* getNegativeButton() const { return negativeButton_.get(); }
    engine::ActionInstant* getPositiveCallFunc() const { return positiveCallFunc_.get(); }
    engine::ActionInstant* getNegativeCallFunc() const { return negativeCallFunc_.get(); }

private:
    engine::RefPtr<engine::Label> questionLabel_;
    engine::RefPtr<engine::ActionInstant> positiveCallFunc_;
    engine::RefPtr<engine::ActionInstant> negativeCallFunc_;
    engine::RefPtr<engine::ControlButton> positiveButton_;
    engine::RefPtr<engine::ControlButton> negativeButton_;
};

class QuestionDialogLoader : public engine::LayerLoader {
public:
    static QuestionDialogLoader* loader() { return engine::createAutoreleased<QuestionDialogLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return QuestionDialog::create(); }
};

} // namespace nembrisk
