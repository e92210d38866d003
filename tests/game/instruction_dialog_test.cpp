// The three-page guide: its pages, texts and titles, the busy time of a page change, the automatic
// stepping of the developer test, and the one done notification the waiting level gets for every
// way the guide can close.
#include <cstdio>
#include <string>

#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/dialogs/InstructionDialog.h"
#include "Classes/host/ProjectUtils.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/Value.h"
#include "engine/scene/Scene.h"
#include "foundation/StringResource.h"
#include "game_dialog_fixture.h"

namespace dialogtest {
namespace {

using engine::RefPtr;

// Drives an InstructionDialog through the dialog director and checks what shows from outside: page
// index, busy flag, labels, button titles and the number of done notifications posted. Presses are
// dispatched with a frame, so a check straight after one sees the start of a page change, and the
// length of each wait decides which stage the next check meets. Two parameterised suites repeat
// the flow for each language and for each way of closing. Tests that question the guide after it
// has closed hold it in a RefPtr, since the stage may have let go of it by then.
constexpr const char* kDone = "showing-instruction-action-done-notification";

class InstructionDialogTest : public GameDialogTest {
protected:
    // A null guide is recorded as a non-fatal failure and still returned, because ASSERT macros
    // cannot be used in a function that returns a value. Callers must therefore assert on the
    // pointer before they use it.
    InstructionDialog* openInstruction()
    {
        InstructionDialog* dialog = InstructionDialog::dialog();
        EXPECT_NE(dialog, nullptr);
        if (dialog) openAndSettle(dialog);
        return dialog;
    }

    // Looked up afresh on each call, because a page change puts another node under the page tag. A
    // pointer kept from before the change would still mean the old page.
    static engine::Node* page(InstructionDialog* dialog) { return dialog->getDialogNode()->getChildByTag(InstructionDialog::kPageTag); }
    // Null when there is no page, when the page has no child with the tag, and when that child is
    // not a label.
    static engine::Label* pageLabel(InstructionDialog* dialog, int tag)
    {
        engine::Node* current = page(dialog);
        return current ? dynamic_cast<engine::Label*>(current->getChildByTag(tag)) : nullptr;
    }
    static std::string title(InstructionDialog* dialog, engine::ControlState state = engine::kControlStateNormal)
    {
        return dialog->getNextBtn()->getTitleForState(state);
    }

    // One press of next and the page change after it.
    void nextPage(InstructionDialog* dialog)
    {
        press(dialog->getNextBtn());
        // Long enough for the new page to be in place and the guide to accept a press again. With
        // a shorter wait the next press could fall into the busy time and be ignored, leaving the
        // page index one behind.
        runFor(0.3);
    }
};

TEST_F(InstructionDialogTest, TheSceneFileBindsTheNextButtonAndTheFirstPageShowsItsText)
{
    InstructionDialog* dialog = openInstruction();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(logged("nobody")) << "every member and selector of the file was claimed";
    EXPECT_FALSE(logged("binds no"));
    ASSERT_NE(dialog->getNextBtn(), nullptr);
    ASSERT_NE(page(dialog), nullptr);
    EXPECT_NE(page(dialog)->getChildByTag(kFirstPageMarkerTag), nullptr);
    EXPECT_EQ(dialog->getPageIndex(), 0);
    EXPECT_FALSE(dialog->isPageBusy());
    // The guide's own label must be the one found by tag on the current page.
    EXPECT_EQ(dialog->getInstructionLabel(), pageLabel(dialog, InstructionDialog::kInstructionLabelTag));
    EXPECT_EQ(dialog->getInstructionLabel()->getString(), text("tap_below_to_shoot_the_claw"));
    EXPECT_EQ(title(dialog), "Next");
    EXPECT_EQ(title(dialog, engine::kControlStateHighlighted), "Next");
    EXPECT_FALSE(dialog->hasPostedDone());
    // Opening must post nothing, or the counts of exactly one in the closing tests would mean
    // something else.
    EXPECT_EQ(countPosted(kDone), 0u);
}

TEST_F(InstructionDialogTest, NextStepsThroughTheThreePagesThenClosesAndASecondPressDuringAChangeIsIgnored)
{
    RefPtr<InstructionDialog> dialog = openInstruction();
    ASSERT_NE(dialog.get(), nullptr);
    // Held by a counted reference, so that the marker outlives its page whenever the page change
    // drops it.
    RefPtr<engine::Node> firstMarker = page(dialog.get())->getChildByTag(kFirstPageMarkerTag);
    ASSERT_NE(firstMarker.get(), nullptr);

    press(dialog->getNextBtn());
    // The index moves with the press itself, while the old page is still on show; the page node is
    // swapped only later.
    EXPECT_EQ(dialog->getPageIndex(), 1);
    EXPECT_TRUE(dialog->isPageBusy());
    runFor(0.1);
    EXPECT_LT(firstMarker->getOpacity(), 255) << "the old page fades out";
    // Together with the check above this catches the fade under way: an opacity of 255 would mean
    // it has not begun, 0 that the picture has already gone.
    EXPECT_GT(firstMarker->getOpacity(), 0);
    press(dialog->getNextBtn());
    EXPECT_EQ(dialog->getPageIndex(), 1) << "a press while the page changes does nothing";
    runFor(0.2);
    ASSERT_NE(page(dialog.get()), nullptr);
    EXPECT_EQ(page(dialog.get())->getChildByTag(kFirstPageMarkerTag), nullptr) << "the second page took the first one's place";
    engine::Node* secondMarker = page(dialog.get())->getChildByTag(kSecondPageMarkerTag);
    ASSERT_NE(secondMarker, nullptr) << "the page from Instruction2";
    EXPECT_LT(secondMarker->getOpacity(), 255) << "the new page fades in";
    EXPECT_EQ(page(dialog.get())->getPosition(), engine::Vec2(0, 0));
    // The busy time ends before the fade-in does: the second marker is still below 255 here, yet a
    // press would already be taken.
    EXPECT_FALSE(dialog->isPageBusy());
    EXPECT_EQ(dialog->getInstructionLabel()->getString(), text("tap_dynamite_area_to_throw"));
    EXPECT_EQ(title(dialog.get()), "Next");
    runFor(0.3);
    EXPECT_EQ(secondMarker->getOpacity(), 255);

    nextPage(dialog.get());
    EXPECT_EQ(dialog->getPageIndex(), 2);
    ASSERT_NE(page(dialog.get())->getChildByTag(kThirdPageMarkerTag), nullptr) << "the page from Instruction3";
    EXPECT_EQ(dialog->getInstructionLabel()->getString(), text("value_of_objects"));
    ASSERT_NE(pageLabel(dialog.get(), InstructionDialog::kExtraLabelTag), nullptr);
    EXPECT_EQ(pageLabel(dialog.get(), InstructionDialog::kExtraLabelTag)->getString(), text("dynamite_or_strength"));
    EXPECT_EQ(title(dialog.get()), text("ok"));
    EXPECT_EQ(title(dialog.get(), engine::kControlStateHighlighted), text("ok"));
    EXPECT_EQ(countPosted(kDone), 0u);

    press(dialog->getNextBtn());
    EXPECT_EQ(countPosted(kDone), 1u) << "the last press tells the waiting level at once";
    EXPECT_TRUE(dialog->isPageBusy()) << "and stays busy";
    press(dialog->getNextBtn());
    // The first press took the index from 2 to 3, one past the last page. The second fell into the
    // busy time, so it neither raised the index to 4 nor posted again.
    EXPECT_EQ(dialog->getPageIndex(), 3);
    runFor(1.1);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr) << "the guide slid out";
    EXPECT_EQ(countPosted(kDone), 1u);
}

class InstructionLanguageTest : public InstructionDialogTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(InstructionLanguageTest, TheLastPageSaysOkAndItsTextsInTheLanguage)
{
    const std::string code = GetParam();
    nembrisk::StringResource* strings = nembrisk::StringResource::sharedInstance();
    // Set before the guide is built, so that its very first title is already expected in this
    // language.
    strings->setDefaultLanguageCode(code);
    InstructionDialog* dialog = openInstruction();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(title(dialog), strings->getString("next", code)->getString());
    nextPage(dialog);
    nextPage(dialog);
    ASSERT_EQ(dialog->getPageIndex(), 2);
    const std::string ok = strings->getString("ok", code)->getString();
    // Keeps the comparisons below from passing for nothing: a missing translation that came out
    // empty on both sides would compare equal.
    EXPECT_FALSE(ok.empty());
    EXPECT_EQ(title(dialog), ok);
    EXPECT_EQ(title(dialog, engine::kControlStateHighlighted), ok);
    const std::string pageText = strings->getString("value_of_objects", code)->getString();
    EXPECT_FALSE(pageText.empty());
    EXPECT_EQ(dialog->getInstructionLabel()->getString(), pageText);
    EXPECT_EQ(pageLabel(dialog, InstructionDialog::kExtraLabelTag)->getString(),
              strings->getString("dynamite_or_strength", code)->getString());
}

INSTANTIATE_TEST_SUITE_P(Languages, InstructionLanguageTest,
                         ::testing::Values("english", "turkish", "thai", "russian", "vietnamese"));

// Each value picks one branch of the switch in the test below. A new way needs a branch there and
// a row in the instantiation, or it is never run.
enum class WayOut {
    OkOnTheLastPage,
    CloseButton,
    CloseCallBack,
    DirectorSlideOut,  // the level's back key
    DirectorAtOnce,
    CloseTwice,
    OkThenClose,
    ReplacedByAnotherDialog,
    SceneReplaced,
};

struct WayOutCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    WayOut way;
    bool toldAtOnce;  // the waiting level hears of it before the slide-out ends
};

class InstructionWayOutTest : public InstructionDialogTest, public ::testing::WithParamInterface<WayOutCase> {};

TEST_P(InstructionWayOutTest, TheWaitingLevelHearsExactlyOnceThatTheGuideClosed)
{
    const WayOutCase& c = GetParam();
    RefPtr<InstructionDialog> dialog = openInstruction();
    ASSERT_NE(dialog.get(), nullptr);
    switch (c.way) {
    case WayOut::OkOnTheLastPage:
        nextPage(dialog.get());
        nextPage(dialog.get());
        press(dialog->getNextBtn());
        break;
    case WayOut::CloseButton:
        press(buttonShowing(dialog.get(), "dialog-close-0.png"));
        break;
    case WayOut::CloseCallBack:
        // Naming the class in the call bypasses virtual dispatch, so the base dialog's own handler
        // runs directly, without a button or a press.
        dialog->Dialog::onCloseButtonClickListener(nullptr, engine::kControlEventTouchUpInside);
        step();
        break;
    case WayOut::DirectorSlideOut:
        director()->end(ProjectUtils::getDialogOutTransition());
        step();
        break;
    case WayOut::DirectorAtOnce:
        director()->end(nullptr);
        break;
    case WayOut::CloseTwice:
        press(buttonShowing(dialog.get(), "dialog-close-0.png"));
        runFor(0.2);
        // This close reaches a guide that was told to close 0.2 s earlier. It must not post again,
        // which the final count of 1 shows.
        dialog->closeDialog(nullptr);
        break;
    case WayOut::OkThenClose:
        nextPage(dialog.get());
        nextPage(dialog.get());
        press(dialog->getNextBtn());
        runFor(0.2);
        dialog->closeDialog(nullptr);
        break;
    case WayOut::ReplacedByAnotherDialog:
        director()->replaceWithDialog(PlainDialog::create(), ProjectUtils::getDialogOutTransition(), ProjectUtils::getDialogInTransition());
        step();
        break;
    case WayOut::SceneReplaced:
        runScene(engine::Scene::create());
        break;
    }
    // A way that takes the guide off the stage at once leaves no slide-out to look into, so
    // toldAtOnce is compared only while the guide still has a parent.
    const bool gone = dialog->getParent() == nullptr;
    if (!gone) {
        EXPECT_EQ(countPosted(kDone), c.toldAtOnce ? 1u : 0u) << "while the guide slides out";
    }
    // Other tests allow 1.1 s for a slide-out; the longer wait also gives a late second
    // notification time to show up in the count.
    runFor(2.5);
    EXPECT_EQ(dialog->getParent(), nullptr) << "the guide left the stage";
    EXPECT_EQ(countPosted(kDone), 1u);
    EXPECT_EQ(lastPostedObject(kDone), nullptr) << "the notification carries nothing";
    EXPECT_TRUE(dialog->hasPostedDone());
}

// The rows with false are those where the director itself slides the guide out or replaces it with
// a transition. The notification then comes between the test's two counts, not with the call.
INSTANTIATE_TEST_SUITE_P(
    Ways, InstructionWayOutTest,
    ::testing::Values(WayOutCase{"OkOnTheLastPage", WayOut::OkOnTheLastPage, true},
                      WayOutCase{"CloseButton", WayOut::CloseButton, true},
                      WayOutCase{"CloseCallBack", WayOut::CloseCallBack, true},
                      WayOutCase{"DirectorSlideOutAsTheBackKeyDoes", WayOut::DirectorSlideOut, false},
                      WayOutCase{"DirectorAtOnce", WayOut::DirectorAtOnce, true},
                      WayOutCase{"CloseTwice", WayOut::CloseTwice, true},
                      WayOutCase{"OkThenClose", WayOut::OkThenClose, true},
                      WayOutCase{"ReplacedByAnotherDialog", WayOut::ReplacedByAnotherDialog, false},
                      WayOutCase{"SceneReplaced", WayOut::SceneReplaced, true}),
    [](const ::testing::TestParamInfo<WayOutCase>& info) { return std::string(info.param.name); });

TEST_F(InstructionDialogTest, WhileOpenTheSceneBehindStandsStillAndItMovesAgainWhenTheGuideLeaves)
{
    InstructionDialog* dialog = openInstruction();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(parentSceneFrozen());
    dialog->closeDialog(nullptr);
    runFor(1.1);
    EXPECT_FALSE(parentSceneFrozen());
}

TEST_F(InstructionDialogTest, WithTheAutomaticTestOnTheGuideStepsThroughItsPagesByItself)
{
    DebugOptionScene::setShowAutoTestBtn(true);
    RefPtr<InstructionDialog> dialog = InstructionDialog::dialog();
    ASSERT_NE(dialog.get(), nullptr);
    // Run directly instead of through openAndSettle, whose settling time would use up part of the
    // 2 s measured below.
    director()->runWithDialog(dialog.get(), ProjectUtils::getDialogInTransition());
    // Steps are due at 2.0, 3.2 and 4.4 s after opening. The waits add up to 1.9 and 2.1 s around
    // the first, reach 3.3 s just after the second, and stand at 4.3 and 4.5 s around the third,
    // so a shifted delay fails a check.
    runFor(1.9);
    EXPECT_EQ(dialog->getPageIndex(), 0) << "it waits 2 s first";
    runFor(0.2);
    EXPECT_EQ(dialog->getPageIndex(), 1);
    runFor(0.4);
    EXPECT_NE(page(dialog.get())->getChildByTag(kSecondPageMarkerTag), nullptr);
    runFor(0.8);
    EXPECT_EQ(dialog->getPageIndex(), 2) << "1.2 s per page";
    runFor(0.4);
    EXPECT_NE(page(dialog.get())->getChildByTag(kThirdPageMarkerTag), nullptr);
    runFor(0.6);
    EXPECT_EQ(countPosted(kDone), 0u);
    runFor(0.2);
    EXPECT_EQ(countPosted(kDone), 1u) << "the third step closes the guide";
    runFor(1.2);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(countPosted(kDone), 1u);
}

TEST_F(InstructionDialogTest, WithoutTheAutomaticTestTheGuideWaitsForThePlayer)
{
    InstructionDialog* dialog = openInstruction();
    ASSERT_NE(dialog, nullptr);
    // Longer than the 4.4 s in which the automatic test would have gone through all pages and
    // closed the guide.
    runFor(6);
    EXPECT_EQ(dialog->getPageIndex(), 0);
    EXPECT_EQ(director()->getCurrentDialog(), dialog);
}

TEST_F(InstructionDialogTest, EachPageNumberHasItsTextAndOtherNumbersHaveNone)
{
    RefPtr<InstructionDialog> dialog = InstructionDialog::dialog();
    ASSERT_NE(dialog.get(), nullptr);
    const char* keys[] = {"tap_below_to_shoot_the_claw", "tap_dynamite_area_to_throw", "value_of_objects"};
    // The keys are indexed by page number, so a larger kPageCount needs a further key here, or the
    // loop reads past the array.
    for (int page = 0; page < InstructionDialog::kPageCount; ++page) {
        ASSERT_NE(dialog->getInstructionString(page), nullptr) << page;
        EXPECT_EQ(dialog->getInstructionString(page)->getString(), text(keys[page])) << page;
    }
    EXPECT_EQ(dialog->getInstructionString(-1), nullptr);
    // The index really reaches 3 after the last press, so this number must be answered with null
    // as well.
    EXPECT_EQ(dialog->getInstructionString(3), nullptr);
}

TEST_F(InstructionDialogTest, APageFileThatCannotBeOpenedIsLoggedAndTheGuideStillLeadsOn)
{
    InstructionDialog* dialog = openInstruction();
    ASSERT_NE(dialog, nullptr);
    // Removed only after opening, so the first page is already up and just the change to the
    // second one fails.
    std::remove((dataDir() + "/Instruction2.scene").c_str());
    // Leaves the test's data folder as the one search path, so that a shipped Instruction2 cannot
    // stand in for the removed file.
    engine::FileUtils::getInstance().setSearchPaths({dataDir()});
    nextPage(dialog);
    EXPECT_TRUE(logged("Instruction2"));
    EXPECT_EQ(dialog->getPageIndex(), 1);
    EXPECT_FALSE(dialog->isPageBusy()) << "the next press is taken";
    // The third page's file is still there, so this change and the closing press after it run as
    // usual: three presses in all, with or without the missing page.
    nextPage(dialog);
    press(dialog->getNextBtn());
    EXPECT_EQ(countPosted(kDone), 1u);
}

TEST_F(InstructionDialogTest, OnlyItsOwnMembersAndSelectorsAreClaimed)
{
    RefPtr<InstructionDialog> dialog = InstructionDialog::create();
    // The name is claimed although the node has the wrong type: the answer is true, the mismatch
    // is logged and the button stays null.
    EXPECT_TRUE(dialog->onAssignMember(dialog.get(), "nextBtn", engine::Node::create()));
    EXPECT_EQ(dialog->getNextBtn(), nullptr) << "a plain node is not a button";
    EXPECT_TRUE(logged("nextBtn"));
    EXPECT_FALSE(dialog->onAssignMember(dialog.get(), "instructionLabel", engine::Label::create("", "font/Marker Felt.ttf", 12))) << "found by tag, not bound";
    // A known name is refused when the target is another object than the guide itself.
    EXPECT_FALSE(dialog->onAssignMember(parent, "nextBtn", engine::ControlButton::create()));
    EXPECT_TRUE(dialog->onResolveControlSelector(dialog.get(), "onNextButtonClickListener:"));
    EXPECT_TRUE(dialog->onResolveControlSelector(dialog.get(), "onCloseButtonClickListener:"));
    EXPECT_FALSE(dialog->onResolveControlSelector(parent, "onNextButtonClickListener:"));
    // Here the target is right but the selector is not one of the guide's, so it stays unclaimed.
    EXPECT_FALSE(dialog->onResolveControlSelector(dialog.get(), "onLanguageButtonClickListener:"));
}

} // namespace
} // namespace dialogtest
