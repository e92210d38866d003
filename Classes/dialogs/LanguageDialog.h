#pragma once
// The choice among the five interface languages, from the scene file "LanguageDialog". A choice is
// stored in the settings at once, every later lookup in the string table uses it, and the dialog
// slides out. Texts already on screen keep their language until their owner fetches them again.
// While it is on the stage the scene behind stands still.
#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "foundation/Dialog.h"

class QVPersistence;
namespace nembrisk {
class StringResource;
}

class LanguageDialog : public nembrisk::Dialog {
public:
    static LanguageDialog* create() { return engine::createAutoreleased<LanguageDialog>(); }
    // Opens the scene file "LanguageDialog"; null (logged) when it fails or its root is another class.
    static LanguageDialog* dialog();

    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

    // Pauses the scene behind, titles the dialog and waits off the left edge for the slide-in.
    void onEnter() override;
    // Resumes the scene behind.
    void onExit() override;

    virtual void onEnglishButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual void onTurkishButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual void onThaiButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual void onRussianButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual void onVietnameseButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    // The dialog's own close handler (the close button and the close call-back): slides it out.
    void closeDialog(engine::Ref* sender);

    engine::Label* getChooseLanguageLabel() const { return chooseLanguageLabel_.get(); }

private:
    // Stores `code`, switches the string table to the stored code and slides the dialog out.
    void chooseLanguage(const char* code);

    engine::RefPtr<engine::Label> chooseLanguageLabel_;
    QVPersistence* persistence_ = nullptr;
    nembrisk::StringResource* stringResource_ = nullptr;
};

class LanguageDialogLoader : public engine::LayerLoader {
public:
    static LanguageDialogLoader* loader() { return engine::createAutoreleased<LanguageDialogLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return LanguageDialog::create(); }
};
