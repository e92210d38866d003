#pragma once
// The three-page how-to-play guide, from the scene files "InstructionDialog" (the panel with the
// first page), "Instruction2" and "Instruction3". The first level ever played opens it and waits
// for "showing-instruction-action-done-notification"; the options and pause dialogs open it too.
//
// Inside the panel the current page is the node tagged 23, its text the label tagged 24; the third
// page also has the label tagged 21. "next" fades the page's children out, puts the next page in
// its place and fades that in; on the last page the button reads "ok" and closes the guide.
//
// The done notification is posted exactly once per dialog, however it goes: by "ok", by the close
// button, or by anything else that takes it off the stage (the level's back key closes it through
// the dialog director, which knows nothing of the waiting level).
#include "engine/base/RefPtr.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "foundation/Dialog.h"

namespace engine {
class String;
}
namespace nembrisk {
class StringResource;
}

class InstructionDialog : public nembrisk::Dialog {
public:
    static constexpr int kPageTag = 23;
    static constexpr int kInstructionLabelTag = 24;
    static constexpr int kExtraLabelTag = 21;
    // Pages 0, 1, 2; the index goes to 3 when the last page is left.
    static constexpr int kPageCount = 3;
    static constexpr float kFadeSeconds = 0.25f;
    // The next page comes in just after the old one has faded out.
    static constexpr float kPageChangeDelay = 0.26f;
    // The automatic test steps through the pages without touches.
    static constexpr float kAutoTestStartDelay = 2.0f;
    static constexpr float kAutoTestPageSeconds = 1.2f;
    // The string key of the last page's button title.
    static constexpr const char* kLastPageTitleKey = "ok";

    static InstructionDialog* create() { return engine::createAutoreleased<InstructionDialog>(); }
    // Opens the scene file "InstructionDialog"; null (logged) when it fails or its root is another class.
    static InstructionDialog* dialog();

    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

    // Pauses the scene behind, shows the first page's texts, waits off the left edge for the
    // slide-in, and with the automatic test on steps through the pages by itself.
    void onEnter() override;
    // Resumes the scene behind; posts the done notification if nothing has posted it yet.
    void onExit() override;

    // The string-table text of a page's instruction; null for a number that is no page.
    const engine::String* getInstructionString(int page) const;
    // The current page's texts and the next button's title.
    void refreshStrings();
    void fadeInInstructionObjects();
    void fadeOutInstructionObjects();
    // Replaces the current page with the one in the scene file named by `pageFileName` (a boxed
    // string), fades it in and takes presses again.
    void nextInstruction(engine::Ref* pageFileName);

    // Ignored while a page changes. Pages 1 and 2 come in after a fade; after the last page the
    // dialog closes and the waiting level hears of it.
    virtual void onNextButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    // The dialog's own close handler (the close button and the close call-back): slides it out
    // and tells the waiting level.
    void closeDialog(engine::Ref* sender);

    engine::ControlButton* getNextBtn() const { return nextBtn_.get(); }
    engine::Label* getInstructionLabel() const { return instructionLabel_; }
    int getPageIndex() const { return pageIndex_; }
    bool isPageBusy() const { return pageBusy_; }
    bool hasPostedDone() const { return donePosted_; }

private:
    // The current page in the panel, or null (logged) when the scene files give none.
    engine::Node* currentPage() const;
    // Posts "showing-instruction-action-done-notification" unless this dialog already did.
    void postDoneOnce();

    engine::RefPtr<engine::ControlButton> nextBtn_;
    engine::Label* instructionLabel_ = nullptr;  // belongs to the current page
    int pageIndex_ = 0;
    bool pageBusy_ = false;
    bool donePosted_ = false;
    nembrisk::StringResource* stringResource_ = nullptr;
};

class InstructionDialogLoader : public engine::LayerLoader {
public:
    static InstructionDialogLoader* loader() { return engine::createAutoreleased<InstructionDialogLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return InstructionDialog::create(); }
};
