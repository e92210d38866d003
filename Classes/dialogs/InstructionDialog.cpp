/*
 * Runs the guide as a small state machine over a page index, a busy flag and a done flag. A press
 * on the next button raises the index, fades the old page and schedules nextInstruction, which
 * swaps the page node, refreshes the texts for the new index and clears the busy flag. Texts,
 * button title and page file all follow from the index, so it has to be raised before any of them
 * is looked up. The ways of closing meet in postDoneOnce, where the done flag keeps the waiting
 * level from being told twice.
 */
#include "Classes/dialogs/InstructionDialog.h"

#include <cstring>

#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/dialogs/DialogSteps.h"
#include "engine/actions/Actions.h"
#include "engine/base/Value.h"
#include "engine/events/NotificationCenter.h"
#include "foundation/SceneFileUtils.h"
#include "foundation/StringResource.h"
#include "foundation/Trace.h"

namespace {

// Listeners match this exact text, so changing it here alone would leave the level waiting.
constexpr const char* kDoneNotification = "showing-instruction-action-done-notification";

// What each page says, and which file brings the next one.
constexpr const char* kPageTextKeys[InstructionDialog::kPageCount] = {
    "tap_below_to_shoot_the_claw", "tap_dynamite_area_to_throw", "value_of_objects"};
// The press handler raises the index before it reads this table, so it uses entries 1 and 2; the
// first page comes in with the dialog's own file.
constexpr const char* kPageFiles[InstructionDialog::kPageCount] = {"InstructionDialog", "Instruction2", "Instruction3"};
constexpr int kLastPage = InstructionDialog::kPageCount - 1;

// Takes a function that makes an action instead of a finished one, because a running action
// belongs to a single node and each child needs its own.
template <class MakeAction>
void runOnEveryChild(engine::Node* page, MakeAction makeAction)
{
    if (!page) return;
    // Reaches the page's direct children; nodes nested deeper get no action of their own.
    for (engine::Node* child : page->getChildren()) child->runAction(makeAction());
}

} // namespace

InstructionDialog* InstructionDialog::dialog()
{
    engine::Node* root = nembrisk::SceneFileUtils::sharedUtils()->openNode("InstructionDialog");
    // A failed open gives a null root, which the cast passes on as null without the wrong-class
    // message.
    auto* instruction = dynamic_cast<InstructionDialog*>(root);
    if (root && !instruction) engine::log("InstructionDialog: the scene file's root is not an InstructionDialog");
    // A missing panel or button is logged but the dialog is still returned, so a non-null result
    // does not promise that either is bound.
    if (instruction && !instruction->getDialogNode()) engine::log("InstructionDialog: the scene file binds no dialogNode");
    if (instruction && !instruction->nextBtn_) engine::log("InstructionDialog: the scene file binds no nextBtn");
    return instruction;
}

bool InstructionDialog::onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target == this && memberName && std::strcmp(memberName, "nextBtn") == 0) return bindMember(nextBtn_, node, memberName);
    return Dialog::onAssignMember(target, memberName, node);
}

engine::ControlHandler InstructionDialog::onResolveControlSelector(engine::Ref* target, const char* selector)
{
    if (target == this && selector) {
        if (std::strcmp(selector, "onNextButtonClickListener:") == 0) {
            return [this](engine::Ref* sender, unsigned event) { onNextButtonClickListener(sender, event); };
        }
        if (std::strcmp(selector, "onCloseButtonClickListener:") == 0) {
            return [this](engine::Ref* sender, unsigned) { closeDialog(sender); };
        }
    }
    return Dialog::onResolveControlSelector(target, selector);
}

void InstructionDialog::onEnter()
{
    Dialog::onEnter();
    pauseParentScene();
    stringResource_ = nembrisk::StringResource::sharedInstance();
    refreshStrings();
    dialogsteps::placePanelOffLeft(this);
    setCloseCallFunc(engine::CallFuncO::create([this](engine::Ref* dialog) { closeDialog(dialog); }, this, this));

    if (DebugOptionScene::doesShowAutoTestBtn()) {
        // Runs on the dialog itself: it stops when the dialog goes.
        auto* pressNext = engine::CallFunc::create([this] { onNextButtonClickListener(nextBtn_.get(), engine::kControlEventTouchUpInside); });
        // The presses fall at about 2.0, 3.2 and 4.4 seconds: two bring in pages 1 and 2, the
        // third leaves the last page and closes the guide. The 1.2 second gap must stay longer
        // than the 0.26 second page change, or a press would meet the busy flag and be lost.
        runAction(engine::Sequence::create({
            engine::DelayTime::create(kAutoTestStartDelay),
            engine::Repeat::create(engine::Sequence::create({pressNext, engine::DelayTime::create(kAutoTestPageSeconds)}), kPageCount),
        }));
    }
}

void InstructionDialog::onExit()
{
    Dialog::onExit();
    // The scene behind runs again before the notification below goes out, so a level first told
    // from here is no longer paused.
    resumeParentScene();
    // Whatever closed the guide, the level that waits for it must go on.
    postDoneOnce();
}

const engine::String* InstructionDialog::getInstructionString(int page) const
{
    // The index does reach 3 once the last page is left, and that gives null here.
    if (page < 0 || page >= kPageCount) return nullptr;
    // Falls back to the shared table so that the text can be asked for before onEnter has stored
    // it.
    nembrisk::StringResource* strings = stringResource_ ? stringResource_ : nembrisk::StringResource::sharedInstance();
    return strings->getString(kPageTextKeys[page]);
}

engine::Node* InstructionDialog::currentPage() const
{
    engine::Node* panel = getDialogNode();
    // Looked up by tag at every call, because a page change replaces the node and a kept pointer
    // would go stale.
    engine::Node* page = panel ? panel->getChildByTag(kPageTag) : nullptr;
    if (!page) engine::log("InstructionDialog: the panel has no page (tag %d)", kPageTag);
    return page;
}

void InstructionDialog::refreshStrings()
{
    nembrisk::StringResource* strings = stringResource_ ? stringResource_ : nembrisk::StringResource::sharedInstance();
    engine::Node* page = currentPage();
    instructionLabel_ = page ? dynamic_cast<engine::Label*>(page->getChildByTag(kInstructionLabelTag)) : nullptr;
    if (page && !instructionLabel_) engine::log("InstructionDialog: page %d has no text label (tag %d)", pageIndex_, kInstructionLabelTag);
    if (instructionLabel_) {
        const engine::String* text = getInstructionString(pageIndex_);
        // A missing text empties the label, so the placeholder from the scene file does not show.
        instructionLabel_->setString(text ? text->getString() : std::string());
    }

    // The title depends on the index alone, so the button reads "ok" on page 2 even when that page
    // failed to open.
    if (pageIndex_ == kLastPage) {
        auto* extra = page ? dynamic_cast<engine::Label*>(page->getChildByTag(kExtraLabelTag)) : nullptr;
        if (extra) extra->setString(strings->getString("dynamite_or_strength")->getString());
        else if (page) engine::log("InstructionDialog: the last page has no extra label (tag %d)", kExtraLabelTag);
        nembrisk::setButtonTitle(nextBtn_.get(), strings->getString(kLastPageTitleKey)->getCString());
    } else {
        nembrisk::setButtonTitle(nextBtn_.get(), strings->getString("next")->getCString());
    }
}

void InstructionDialog::fadeInInstructionObjects()
{
    runOnEveryChild(currentPage(), [] { return engine::FadeIn::create(kFadeSeconds); });
}

void InstructionDialog::fadeOutInstructionObjects()
{
    runOnEveryChild(currentPage(), [] { return engine::FadeOut::create(kFadeSeconds); });
}

void InstructionDialog::nextInstruction(engine::Ref* pageFileName)
{
    auto* name = dynamic_cast<engine::String*>(pageFileName);
    engine::Node* panel = getDialogNode();
    if (!name || !panel) {
        engine::log("InstructionDialog: no page file or no panel to put the next page in");
        // Lets presses through again. The index has already moved on, so the next press leads to
        // the page after this one.
        pageBusy_ = false;
        return;
    }
    // The label belongs to the page removed on the next line; refreshStrings finds the new page's
    // label.
    instructionLabel_ = nullptr;
    // The old page goes first because both carry the same tag, and a lookup with two of them in
    // the panel could find the old one.
    panel->removeChildByTag(kPageTag);
    if (engine::Node* page = nembrisk::SceneFileUtils::sharedUtils()->openNode(name->getCString())) {
        page->setPosition(0, 0);
        panel->addChild(page, 1, kPageTag);
        // Has to follow addChild, since the fade finds its page through the panel.
        fadeInInstructionObjects();
    }
    // A page that failed to open was logged by the reader; the texts stay empty and the button
    // still leads on.
    refreshStrings();
    // Presses count again from here, while the new page may still be fading in.
    pageBusy_ = false;
}

void InstructionDialog::onNextButtonClickListener(engine::Ref*, unsigned)
{
    if (pageBusy_) return;
    pageBusy_ = true;
    ++pageIndex_;
    if (pageIndex_ <= kLastPage) {
        fadeOutInstructionObjects();
        // A press on page 0, for example, has made the index 1, so "Instruction2" is chosen now
        // and travels with the action until the delay is over.
        runAction(engine::Sequence::create({
            engine::DelayTime::create(kPageChangeDelay),
            engine::CallFuncO::create([this](engine::Ref* file) { nextInstruction(file); },
                                      engine::String::create(kPageFiles[pageIndex_])),
        }));
        return;
    }
    // Past the last page: the guide is done, and stays busy so that later presses do nothing.
    NEMBRISK_TRACE("instruction done");
    dialogsteps::closeTopDialog();
    postDoneOnce();
}

void InstructionDialog::closeDialog(engine::Ref*)
{
    NEMBRISK_TRACE("close");
    // The busy flag is not asked, so the guide can be closed in the middle of a page change.
    dialogsteps::closeTopDialog();
    postDoneOnce();
}

void InstructionDialog::postDoneOnce()
{
    if (donePosted_) return;
    // Set before posting, so a listener that takes the dialog off the stage in response, and so
    // reaches onExit, does not cause a second post.
    donePosted_ = true;
    engine::NotificationCenter::getInstance().postNotification(kDoneNotification);
}
