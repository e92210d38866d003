// The ready-made dialogs from their scene files: what binds, what build shows, and what each
// button does with and without a call-back.
#include <string>

#include "Classes/host/ProjectUtils.h"
#include "dialog_fixture.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "foundation/PopupDialog.h"
#include "foundation/QuestionDialog.h"

namespace dialogtest {
namespace {

using engine::RefPtr;
using nembrisk::PopupDialog;
using nembrisk::QuestionDialog;

// Most tests open the dialog through openQuestion, act on it by a tap or by calling a listener
// directly, and then step the frames. The difference matters: calling a listener lets a test look
// at the state before the next frame.
class QuestionDialogTest : public DialogTest {
protected:
    // Opened as the game does it, and settled in the centre.
    QuestionDialog* openQuestion(engine::ActionInstant* onYes, engine::ActionInstant* onNo)
    {
        QuestionDialog* dialog = QuestionDialog::dialog();
        EXPECT_NE(dialog, nullptr);
        // ASSERT macros return without a value and cannot be used in a function that returns a
        // pointer. The failure is recorded here and null returned, so callers assert on the
        // result.
        if (!dialog) return nullptr;
        const engine::Size win = engine::Director::getInstance().getWinSize();
        // The panel starts off the left edge at mid-height: for a window of 480 by 320 that is
        // (-240, 160). The transition then brings it in.
        dialog->getDialogNode()->setPosition(-win.width / 2, win.height / 2);
        dialog->build("Leave the mine?", "Yes", onYes, "No", onNo);
        director()->runWithDialog(dialog, ProjectUtils::getDialogInTransition());
        // Lets the slide finish, so that the buttons are at rest when a test works out where to
        // tap.
        runFor(1.1);
        return dialog;
    }

    // The action holds a reference to the counter, so the counter has to outlive the action.
    engine::CallFunc* counting(int& counter) { return engine::CallFunc::create([&counter] { ++counter; }); }
};

TEST_F(QuestionDialogTest, TheSceneFileBindsEveryMemberAndBuildFillsThemIn)
{
    QuestionDialog* dialog = QuestionDialog::dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(logged("nobody")) << "every member and selector of the file was claimed";
    EXPECT_FALSE(logged("binds no"));
    ASSERT_NE(dialog->getDialogNode(), nullptr);
    ASSERT_NE(dialog->getQuestionLabel(), nullptr);
    ASSERT_NE(dialog->getPositiveButton(), nullptr);
    ASSERT_NE(dialog->getNegativeButton(), nullptr);
    EXPECT_EQ(dialog->getQuestionLabel()->getParent(), dialog->getDialogNode()) << "the text moves with the panel";

    dialog->build("Leave the mine?", "Yes", nullptr, "No", nullptr);
    EXPECT_EQ(dialog->getQuestionLabel()->getString(), "Leave the mine?");
    // Titles are kept per state, so both are checked; otherwise the text could change while a
    // button is held down.
    for (const engine::ControlState state : {engine::kControlStateNormal, engine::kControlStateHighlighted}) {
        EXPECT_EQ(dialog->getPositiveButton()->getTitleForState(state), "Yes");
        EXPECT_EQ(dialog->getNegativeButton()->getTitleForState(state), "No");
    }
    // A null call-back is stored as null, and that is the case in which a button closes the dialog
    // by itself.
    EXPECT_EQ(dialog->getPositiveCallFunc(), nullptr);
    EXPECT_EQ(dialog->getNegativeCallFunc(), nullptr);
}

// The name becomes the end of the test's name, so it has to be unique and made of letters, digits
// or underscores.
struct ButtonCase {
    const char* name;
    bool pressPositive;
    bool withCallback;
};

class QuestionButtonTest : public QuestionDialogTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(QuestionButtonTest, WithoutACallBackTheButtonClosesAtOnceWithOneTheCallBackDecides)
{
    const ButtonCase& c = GetParam();
    int yes = 0, no = 0;
    // Both buttons get a counter even though one is pressed, so the test also shows that the other
    // call-back did not run.
    QuestionDialog* dialog = openQuestion(c.withCallback ? counting(yes) : nullptr, c.withCallback ? counting(no) : nullptr);
    ASSERT_NE(dialog, nullptr);
    // Drops what opening the dialog logged, so that the check for "Run action" sees the tap alone.
    clearLog();
    tap(centreOf(c.pressPositive ? dialog->getPositiveButton() : dialog->getNegativeButton()));
    step();
    if (!c.withCallback) {
        EXPECT_EQ(director()->getCurrentDialog(), nullptr) << "closed in the frame of the tap";
        return;
    }
    EXPECT_EQ(director()->getCurrentDialog(), dialog);
    EXPECT_EQ(yes, c.pressPositive ? 1 : 0) << "the call-back ran from the parent scene's actions";
    EXPECT_EQ(no, c.pressPositive ? 0 : 1);
    // The message is expected for the positive button only; the negative one runs its call-back
    // without it.
    EXPECT_EQ(logged("Run action"), c.pressPositive);
    runFor(1);
    EXPECT_EQ(director()->getCurrentDialog(), dialog) << "a call-back that does not close leaves it open";
}

// Covers both buttons with and without a call-back. The last argument names each case, so a
// failure reads as ending in "/YesAlone" and not in an index.
INSTANTIATE_TEST_SUITE_P(Buttons, QuestionButtonTest,
                         ::testing::Values(ButtonCase{"YesAlone", true, false}, ButtonCase{"NoAlone", false, false},
                                           ButtonCase{"YesWithCallBack", true, true}, ButtonCase{"NoWithCallBack", false, true}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(QuestionDialogTest, AnAnswerRunsFromTheParentScenesActionsNotDuringThePress)
{
    int yes = 0;
    QuestionDialog* dialog = openQuestion(counting(yes), nullptr);
    ASSERT_NE(dialog, nullptr);
    // Calling the listener directly shows the state between press and frame: the counter is still
    // 0 and one action waits on the parent. The next step runs it and the counter becomes 1.
    dialog->onPositiveButtonClickListener(dialog->getPositiveButton(), engine::kControlEventTouchUpInside);
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(parent->numberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(yes, 1);
    dialog->onPositiveButtonClickListener(dialog->getPositiveButton(), engine::kControlEventTouchUpInside);
    step();
    EXPECT_EQ(yes, 2) << "the stored call-back can answer again";
}

TEST_F(QuestionDialogTest, TheNoCallBackOfTheExitQuestionSlidesTheDialogOut)
{
    QuestionDialog* dialog = openQuestion(nullptr, engine::CallFunc::create([] {
        nembrisk::DialogDirector::sharedDirector()->end(ProjectUtils::getDialogOutTransition());
    }));
    ASSERT_NE(dialog, nullptr);
    tap(centreOf(dialog->getNegativeButton()));
    // Half a second in, the dialog is still current because it is sliding out; after 1.1 seconds
    // in total it is gone.
    runFor(0.5);
    EXPECT_EQ(director()->getCurrentDialog(), dialog);
    runFor(0.6);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);
}

TEST_F(QuestionDialogTest, LeavingTheStageLetsGoOfTheCallBacks)
{
    int yes = 0, no = 0;
    // The RefPtr keeps the dialog alive after the director lets go of it, so that its getters can
    // still be read below.
    RefPtr<QuestionDialog> dialog = openQuestion(counting(yes), counting(no));
    ASSERT_NE(dialog.get(), nullptr);
    // Shows that a call-back was there, so that the null after leaving the stage means it was
    // released.
    ASSERT_NE(dialog->getPositiveCallFunc(), nullptr);
    director()->end(nullptr);
    EXPECT_EQ(dialog->getPositiveCallFunc(), nullptr);
    EXPECT_EQ(dialog->getNegativeCallFunc(), nullptr);
}

TEST_F(QuestionDialogTest, TheCloseButtonClosesAtOnceOrRunsTheCloseCallBackWithTheDialog)
{
    QuestionDialog* dialog = openQuestion(nullptr, nullptr);
    ASSERT_NE(dialog, nullptr);
    dialog->onCloseButtonClickListener(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);

    // The first dialog has ended, so the second half needs a new one.
    dialog = openQuestion(nullptr, nullptr);
    engine::Ref* closed = nullptr;
    // The action hands over the object it was created with, here the dialog, and the test compares
    // that pointer.
    dialog->setCloseCallFunc(engine::CallFuncO::create([&closed](engine::Ref* object) { closed = object; }, dialog, dialog));
    dialog->onCloseButtonClickListener(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(director()->getCurrentDialog(), dialog);
    // As with the answers, the call-back runs in the next frame and not during the press.
    step();
    EXPECT_EQ(closed, dialog) << "the close handler gets the dialog";
    EXPECT_EQ(director()->getCurrentDialog(), dialog) << "and decides itself how to close";
}

TEST_F(QuestionDialogTest, AMemberOfTheWrongKindIsLoggedAndLeftEmpty)
{
    RefPtr<QuestionDialog> dialog = QuestionDialog::create();
    // The name is claimed although the node is no label: the result is true, the member stays null
    // and the name is logged. False is kept for names the dialog does not know and for other
    // targets.
    EXPECT_TRUE(dialog->onAssignMember(dialog.get(), "questionLabel", engine::Node::create()));
    EXPECT_EQ(dialog->getQuestionLabel(), nullptr);
    EXPECT_TRUE(logged("questionLabel"));
    EXPECT_FALSE(dialog->onAssignMember(dialog.get(), "somethingElse", engine::Node::create()));
    EXPECT_FALSE(dialog->onAssignMember(parent, "dialogNode", engine::Node::create())) << "another target's member";
    EXPECT_FALSE(dialog->onResolveControlSelector(dialog.get(), "onSomethingElse:"));
    EXPECT_TRUE(dialog->onResolveControlSelector(dialog.get(), "onCloseButtonClickListener:"));
    // The same selector is known for controls but not for menu items; the two kinds are resolved
    // separately.
    EXPECT_FALSE(dialog->onResolveMenuItemSelector(dialog.get(), "onCloseButtonClickListener:"));
}

TEST_F(QuestionDialogTest, APopupRegistersItsOwnLoaderAndItsButtonClosesOrCallsBackOnTheDialog)
{
    // Has to be checked before the first PopupDialog::dialog(), because that call registers the
    // loader.
    EXPECT_EQ(engine::NodeLoaderLibrary::sharedLibrary()->getNodeLoader("PopupDialog"), nullptr) << "the game does not register it";
    PopupDialog* popup = PopupDialog::dialog();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(engine::NodeLoaderLibrary::sharedLibrary()->getNodeLoader("PopupDialog"), nullptr);
    EXPECT_FALSE(logged("binds no"));
    popup->build("You found a diamond!", "Great", nullptr);
    EXPECT_EQ(popup->getPopupLabel()->getString(), "You found a diamond!");
    EXPECT_EQ(popup->getOkButton()->getTitleForState(engine::kControlStateHighlighted), "Great");
    director()->runWithDialog(popup, nullptr);
    step();
    tap(centreOf(popup->getOkButton()));
    step();
    // Without a call-back the tap on the button closes the popup, as it does for a question.
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);

    popup = PopupDialog::dialog();
    engine::Node* ranOn = nullptr;
    // This kind of action passes on the node it runs on. That turns out to be the popup itself,
    // whereas a question's answer runs on the parent scene.
    popup->build("Again?", "OK", engine::CallFuncN::create([&ranOn](engine::Node* node) { ranOn = node; }));
    director()->runWithDialog(popup, nullptr);
    step();
    popup->onOkButtonClickListener(nullptr, engine::kControlEventTouchUpInside);
    step();
    EXPECT_EQ(ranOn, popup);
    // The call-back did not end the dialog, so it stays open.
    EXPECT_EQ(director()->getCurrentDialog(), popup);
}

} // namespace
} // namespace dialogtest
