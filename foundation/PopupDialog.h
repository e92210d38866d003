#pragma once
// A message with one button, built from the scene file "PopupDialog".
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "foundation/Dialog.h"

namespace nembrisk {

class PopupDialog : public Dialog {
public:
    static PopupDialog* create() { return engine::createAutoreleased<PopupDialog>(); }
    // Registers the loader and opens the scene file; null (logged by the reader) when it fails.
    static PopupDialog* dialog();

    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

    // Shows `message` with `buttonTitle` on the button; `onOk` (may be null) replaces closing.
    void build(const char* message, const char* buttonTitle, engine::ActionInstant* onOk);

    // Without a call-back the dialog closes at once; with one, it runs on this dialog.
    virtual void onOkButtonClickListener(engine::Ref* sender, unsigned controlEvent);

    // Lets go of the call-back once the dialog has left the stage: it may hold the dialog.
    void onExit() override;

    engine::Label* getPopupLabel() const { return popupLabel_.get(); }
    engine::ControlButton* getOkButton() const { return okButton_.get(); }

private:
    engine::RefPtr<engine::Label> popupLabel_;
    engine::RefPtr<engine::ControlButton> okButton_;
    engine::RefPtr<engine::ActionInstant> okCallFunc_;
};

class PopupDialogLoader : public engine::LayerLoader {
public:
    static PopupDialogLoader* loader() { return engine::createAutoreleased<PopupDialogLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return PopupDialog::create(); }
};

} // namespace nembrisk
