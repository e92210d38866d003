// The dialog stack: opening, closing and replacing dialogs over a parent scene, with and without
// the standard slides, and the show and hide notifications the screens count on.
#include <string>
#include <vector>

#include "Classes/host/ProjectUtils.h"
#include "dialog_fixture.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Application.h"

namespace dialogtest {
namespace {

using engine::RefPtr;
using engine::Vec2;

// Each test starts from the parent scene of DialogTest with an empty dialog stack. The two
// observers added here turn the show and hide posts into a plain history, which the tests compare
// with the exact order they expect.
class DialogDirectorTest : public DialogTest {
protected:
    // The base SetUp has to run first: it creates parent, the object the observers are registered
    // under, and the running stage whose window size is read here.
    void SetUp() override
    {
        DialogTest::SetUp();
        const engine::Size win = engine::Director::getInstance().getWinSize();
        centre = Vec2(win.width / 2, win.height / 2);
        // Half a window left of the left edge: in a window 480 by 320 the centre is (240, 160) and
        // this point is (-240, 160).
        offLeft = Vec2(-win.width / 2, win.height / 2);
        // The screens' shared flag, as they keep it.
        engine::NotificationCenter& centre_ = engine::NotificationCenter::getInstance();
        centre_.addObserver(parent, "nembrisk-show-dialog", [this](engine::Ref*) { flagChanges.push_back(true); });
        centre_.addObserver(parent, "nembrisk-hide-dialog", [this](engine::Ref*) {
            flagChanges.push_back(false);
            // The count is read inside the handler, so it shows the stack at the moment of the
            // post and not after the whole call has finished.
            stackSizeAtHide.push_back(director()->getDialogCount());
        });
    }

    void TearDown() override
    {
        // The scene leaves the stage during the tear-down: the flag observers must be gone by then.
        engine::NotificationCenter::getInstance().removeAllObservers(parent);
        DialogTest::TearDown();
    }

    // A dialog as the game opens one: its panel waits off the left edge.
    PlainDialog* makeDialog()
    {
        // create() hands back an autoreleased dialog. A test that still looks at it after its
        // removal from the scene holds it in a RefPtr.
        PlainDialog* dialog = PlainDialog::create();
        dialog->getDialogNode()->setPosition(offLeft);
        return dialog;
    }

    Vec2 centre, offLeft;
    // One entry per post in the order heard: true for show, false for hide.
    std::vector<bool> flagChanges;
    // One entry per hide post, the number of dialogs the director counted at that time.
    std::vector<std::size_t> stackSizeAtHide;
};

// With nothing open, closing and replacing do nothing, both at once and with a slide. Replacing
// does not fall back to opening the new dialog.
TEST_F(DialogDirectorTest, AnEmptyStackHasNoCurrentDialogAndIgnoresClosing)
{
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);
    director()->removeDialog();
    director()->end(nullptr);
    director()->end(ProjectUtils::getDialogOutTransition());
    director()->replaceWithDialog(makeDialog(), nullptr, nullptr);
    director()->replaceWithDialog(makeDialog(), ProjectUtils::getDialogOutTransition(), ProjectUtils::getDialogInTransition());
    // Longer than the one second a slide takes, so a removal or an opening put off until the end
    // of a slide would show up in the checks below.
    runFor(1.5);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);
    // The five are the menu, the control button, the quiet layer, the plain holder node and the
    // sprite. The nested layer is a child of the holder and does not count.
    EXPECT_EQ(parent->getChildrenCount(), 5u) << "nothing was added to the parent scene";
    EXPECT_TRUE(flagChanges.empty());
}

// No frame is stepped between the call and the checks, so all that is expected here has to happen
// inside runWithDialog itself.
TEST_F(DialogDirectorTest, OpeningAddsTheDialogAboveTheSceneAndPostsShowDuringTheCall)
{
    PlainDialog* dialog = makeDialog();
    director()->runWithDialog(dialog, nullptr);
    EXPECT_EQ(director()->getCurrentDialog(), dialog);
    EXPECT_EQ(dialog->getParent(), parent);
    EXPECT_EQ(dialog->getZOrder(), nembrisk::DialogDirector::kDialogZOrder);
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_EQ(flagChanges, std::vector<bool>{true});
    EXPECT_EQ(countPosted("nembrisk-show-dialog"), 1u);
    // The post carries no object; observers that want the dialog ask the director for the current
    // one.
    EXPECT_EQ(lastPostedObject("nembrisk-show-dialog"), nullptr);
}

// A dialog that notes which dialog the director calls current while it enters the stage, and
// that may open another one as it enters.
class EnteringDialog : public PlainDialog {
public:
    static EnteringDialog* create() { return engine::createAutoreleased<EnteringDialog>(); }
    void onEnter() override
    {
        // The base class enters first, so a dialog opened below comes on stage while this one is
        // already running.
        PlainDialog::onEnter();
        currentWhileEntering = nembrisk::DialogDirector::sharedDirector()->getCurrentDialog();
        // The nested call runs to its end before the outer runWithDialog returns, which is the
        // order the test below depends on.
        if (opensOnEnter) nembrisk::DialogDirector::sharedDirector()->runWithDialog(opensOnEnter, ProjectUtils::getDialogInTransition());
    }
    nembrisk::Dialog* currentWhileEntering = nullptr;
    // Null for a dialog that opens nothing. It is a plain pointer, set before the dialog is
    // opened.
    nembrisk::Dialog* opensOnEnter = nullptr;
};

// Opening outer leads to its onEnter, which opens inner, all within one call. The stack must hold
// a dialog before that dialog enters, or currentWhileEntering would be null or the dialog below.
TEST_F(DialogDirectorTest, ADialogIsAlreadyTheCurrentOneWhileItEntersAndForTheShowObservers)
{
    std::vector<nembrisk::Dialog*> currentAtShow;
    // A second observer of its own (the parent observes already).
    engine::NotificationCenter::getInstance().addObserver(
        sprite, "nembrisk-show-dialog", [this, &currentAtShow](engine::Ref*) { currentAtShow.push_back(director()->getCurrentDialog()); });
    EnteringDialog* outer = EnteringDialog::create();
    EnteringDialog* inner = EnteringDialog::create();
    outer->getDialogNode()->setPosition(offLeft);
    inner->getDialogNode()->setPosition(offLeft);
    outer->opensOnEnter = inner;

    director()->runWithDialog(outer, ProjectUtils::getDialogInTransition());
    EXPECT_EQ(outer->currentWhileEntering, outer) << "the entering dialog is on top of the stack";
    EXPECT_EQ(inner->currentWhileEntering, inner) << "a dialog opened while another enters is on top while it enters";
    // Outer's show has to be posted before outer enters. If it came after, inner would be heard
    // first and outer's post would find inner on top.
    EXPECT_EQ(currentAtShow, (std::vector<nembrisk::Dialog*>{outer, inner})) << "each show is heard with its own dialog on top";
    // The handler refers to the local currentAtShow, so it must go before the test body ends.
    engine::NotificationCenter::getInstance().removeAllObservers(sprite);
    EXPECT_EQ(director()->getDialogCount(), 2u);
    EXPECT_EQ(director()->getCurrentDialog(), inner);
    runFor(1.1);
    EXPECT_NEAR(inner->getDialogNode()->getPositionX(), centre.x, 0.01) << "the top dialog slid in";
    // Outer's slide would have started after it entered, but by then inner was on top, so its
    // panel still waits at offLeft.
    EXPECT_NEAR(outer->getDialogNode()->getPositionX(), offLeft.x, 0.01) << "the transition is not run on a dialog that is no longer on top";
}

TEST_F(DialogDirectorTest, EndWithoutATransitionRemovesTheDialogInTheSameFrame)
{
    // The RefPtr keeps the dialog alive after the director drops it, so its parent and running
    // state can still be read.
    RefPtr<PlainDialog> dialog = makeDialog();
    director()->runWithDialog(dialog.get(), nullptr);
    step();
    director()->end(nullptr);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);
    // No frame is stepped after end(nullptr): the dialog is off the stage when the call returns.
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_EQ(flagChanges, (std::vector<bool>{true, false}));
    EXPECT_EQ(lastPostedObject("nembrisk-hide-dialog"), nullptr);
}

TEST_F(DialogDirectorTest, TheStandardSlideComesInFromTheLeftAndSettlesInTheCentreWithinASecond)
{
    PlainDialog* dialog = makeDialog();
    engine::Node* panel = dialog->getDialogNode();
    director()->runWithDialog(dialog, ProjectUtils::getDialogInTransition());
    // A tenth of a second into the slide the panel has left its start but not reached the centre.
    // With the 0.95 seconds below the total is 1.05, just past the end of the slide.
    runFor(0.1);
    EXPECT_LT(panel->getPositionX(), centre.x) << "still on its way from the left";
    EXPECT_GT(panel->getPositionX(), offLeft.x);
    runFor(0.95);
    EXPECT_NEAR(panel->getPositionX(), centre.x, 0.01);
    EXPECT_NEAR(panel->getPositionY(), centre.y, 0.01);
}

TEST_F(DialogDirectorTest, EndWithTheSlideKeepsTheDialogForOneSecondThenRemovesIt)
{
    RefPtr<PlainDialog> dialog = makeDialog();
    director()->runWithDialog(dialog.get(), nullptr);
    // Opened without a transition, the panel is still off the left edge. It is put in the centre
    // by hand, where a finished slide would have left it.
    dialog->getDialogNode()->setPosition(centre);
    director()->end(ProjectUtils::getDialogOutTransition());
    runFor(0.9);
    // At 0.9 seconds the dialog is still on the stack and in the scene; at 1.1 it is gone from
    // both.
    EXPECT_EQ(director()->getCurrentDialog(), dialog.get());
    EXPECT_EQ(dialog->getParent(), parent);
    runFor(0.2);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);
    EXPECT_EQ(dialog->getParent(), nullptr);
    const engine::Size win = engine::Director::getInstance().getWinSize();
    // In a window 480 wide this is 720, so the panel's centre ends 240 past the right edge, more
    // than half of its 200 width.
    EXPECT_NEAR(dialog->getDialogNode()->getPositionX(), win.width * 1.5f, 0.01) << "it left off the right edge";
    EXPECT_EQ(flagChanges, (std::vector<bool>{true, false}));
}

TEST_F(DialogDirectorTest, TwoEndsDuringOneSlideOutRemoveOneDialog)
{
    RefPtr<PlainDialog> lower = makeDialog();
    RefPtr<PlainDialog> upper = makeDialog();
    director()->runWithDialog(lower.get(), nullptr);
    director()->runWithDialog(upper.get(), nullptr);
    director()->end(ProjectUtils::getDialogOutTransition());
    runFor(0.3);
    director()->end(ProjectUtils::getDialogOutTransition());
    // Runs to 2.3 seconds after the first end, so a second slide begun at 0.3 would be over too
    // and its removal would be seen.
    runFor(2);
    EXPECT_EQ(director()->getDialogCount(), 1u);
    EXPECT_EQ(director()->getCurrentDialog(), lower.get());
    EXPECT_EQ(lower->getParent(), parent);
    EXPECT_EQ(upper->getParent(), nullptr);
    EXPECT_EQ(countPosted("nembrisk-hide-dialog"), 1u);
}

// The replacement takes two slides in turn: the old dialog leaves for one second, then the swap
// happens and the new one slides in during the next. The checks stand at 0.9, 1.1 and 2.2 seconds
// after the call.
TEST_F(DialogDirectorTest, ReplacingSlidesTheOldOneOutThenAddsTheNewOneWithTheFlagDroppingBetween)
{
    RefPtr<PlainDialog> options = makeDialog();
    director()->runWithDialog(options.get(), ProjectUtils::getDialogInTransition());
    runFor(1.1);
    RefPtr<PlainDialog> instruction = makeDialog();
    director()->replaceWithDialog(instruction.get(), ProjectUtils::getDialogOutTransition(), ProjectUtils::getDialogInTransition());
    runFor(0.9);
    EXPECT_EQ(director()->getCurrentDialog(), options.get()) << "the old panel is still sliding out";
    // The new dialog is not in the scene yet, and the RefPtr keeps this test's hold on it
    // meanwhile.
    EXPECT_EQ(instruction->getParent(), nullptr);
    runFor(0.2);
    EXPECT_EQ(director()->getDialogCount(), 1u);
    EXPECT_EQ(director()->getCurrentDialog(), instruction.get());
    EXPECT_EQ(options->getParent(), nullptr);
    EXPECT_EQ(instruction->getParent(), parent);
    EXPECT_EQ(flagChanges, (std::vector<bool>{true, false, true}));
    // The one dialog counted is the old one, so hide observers still find it on the stack during a
    // replacement.
    EXPECT_EQ(stackSizeAtHide, std::vector<std::size_t>{1u}) << "hide comes before the new dialog is pushed";
    runFor(1.1);
    EXPECT_NEAR(instruction->getDialogNode()->getPositionX(), centre.x, 0.01) << "the new panel slid in";
}

// With both transitions null the swap is complete when the call returns, yet observers still hear
// a hide and then a show, as with the slides.
TEST_F(DialogDirectorTest, ReplacingWithoutTransitionsSwapsAtOnce)
{
    RefPtr<PlainDialog> first = makeDialog();
    RefPtr<PlainDialog> second = makeDialog();
    director()->runWithDialog(first.get(), nullptr);
    director()->replaceWithDialog(second.get(), nullptr, nullptr);
    EXPECT_EQ(director()->getDialogCount(), 1u);
    EXPECT_EQ(director()->getCurrentDialog(), second.get());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(flagChanges, (std::vector<bool>{true, false, true}));
}

TEST_F(DialogDirectorTest, ANewParentSceneForgetsTheOldStackWithoutTouchingItsDialogs)
{
    // The old dialog stays a child of the old parent; only the director's record of it is dropped.
    RefPtr<PlainDialog> old = makeDialog();
    director()->runWithDialog(old.get(), nullptr);
    // This layer is never put into a scene, so the RefPtr is what keeps it alive for the test.
    RefPtr<engine::Layer> next = engine::Layer::create();
    director()->setParentScene(next.get());
    EXPECT_EQ(director()->getParentScene(), next.get());
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);
    // Closing now works on the new, empty stack. It must not reach the dialog left under the old
    // parent, and no hide is posted for it.
    director()->end(nullptr);
    EXPECT_EQ(old->getParent(), parent);
    EXPECT_TRUE(old->isRunning());
    EXPECT_EQ(countPosted("nembrisk-hide-dialog"), 0u);
}

TEST_F(DialogDirectorTest, ADialogRemovedByOtherMeansLeavesTheStack)
{
    PlainDialog* dialog = makeDialog();
    director()->runWithDialog(dialog, nullptr);
    step();
    // The dialog is taken out of the scene directly, without the director's end. The stack must
    // drop it all the same, or getCurrentDialog would name a dialog that is no longer on stage.
    parent->removeChild(dialog);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);
    director()->end(nullptr);  // nothing left to remove
}

TEST_F(DialogDirectorTest, WithoutAParentSceneNothingOpens)
{
    director()->setParentScene(nullptr);
    // The call is refused and logged; the dialog is not kept for a parent set later.
    director()->runWithDialog(makeDialog(), ProjectUtils::getDialogInTransition());
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);
    EXPECT_TRUE(logged("no parent scene"));
}

TEST_F(DialogDirectorTest, AParentSceneThatIsDestroyedIsForgottenWithOrWithoutADirector)
{
    // The argument is compared with the current parent: null does not match and changes nothing,
    // while the parent itself clears the pointer.
    nembrisk::DialogDirector::forgetDestroyedParentScene(nullptr);
    EXPECT_EQ(director()->getParentScene(), parent) << "another scene going leaves the parent alone";
    nembrisk::DialogDirector::forgetDestroyedParentScene(parent);
    EXPECT_EQ(director()->getParentScene(), nullptr);
    nembrisk::DialogDirector::destroySharedDirector();
    // The last scene goes after the application has destroyed the director: nothing to touch.
    nembrisk::DialogDirector::forgetDestroyedParentScene(parent);
}

// A frame size in whole units, turned into floats when it is set.
struct WindowCase {
    int wide, high;
};

// Runs the slides on the fixture's sprite, with no dialog open, to check their end points alone.
class DialogSlideSizeTest : public DialogTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(DialogSlideSizeTest, TheSlidesEndAtTheCentreAndOffTheRightEdgeOfThisWindow)
{
    engine::Director& stage = engine::Director::getInstance();
    // The frame size is set before the slides are made, since they take no size from the caller
    // and have to fit the window of the moment.
    stage.setFrameSize({static_cast<float>(GetParam().wide), static_cast<float>(GetParam().high)});
    const engine::Size win = stage.getWinSize();
    // The fixture's sprite drifts right for ever; left running, that move would add to the slide
    // and shift the end point.
    sprite->stopAllActions();
    sprite->runAction(ProjectUtils::getDialogInTransition());
    runFor(1.05);
    EXPECT_NEAR(sprite->getPositionX(), win.width / 2, 0.01);
    EXPECT_NEAR(sprite->getPositionY(), win.height / 2, 0.01);
    // The slide out starts from where the slide in ended, so both heights should be the middle of
    // the window.
    sprite->runAction(ProjectUtils::getDialogOutTransition());
    runFor(1.05);
    EXPECT_NEAR(sprite->getPositionX(), win.width * 1.5f, 0.01);
    EXPECT_NEAR(sprite->getPositionY(), win.height / 2, 0.01);
}

// From narrow to very wide: the width is about 1.33, 1.78 and 2.37 times the height.
INSTANTIATE_TEST_SUITE_P(Windows, DialogSlideSizeTest, ::testing::Values(WindowCase{1024, 768}, WindowCase{1136, 640}, WindowCase{2560, 1080}));

} // namespace
} // namespace dialogtest

namespace dialogtest {
namespace {

// Built on GameTest and not on DialogTest, whose TearDown destroys the director itself and would
// hide one that the application left behind.
class DialogDirectorLifetimeTest : public gametest::GameTest {};

TEST_F(DialogDirectorLifetimeTest, TheApplicationsTearDownReleasesTheDirector)
{
    launchGame();
    // The director has to exist before the application goes, or there would be nothing to release.
    // Asking twice also shows that both calls share one object.
    nembrisk::DialogDirector* first = nembrisk::DialogDirector::sharedDirector();
    EXPECT_EQ(nembrisk::DialogDirector::sharedDirector(), first);
    engine::destroyApplication();
    // The leak check at the end of the test fails if the director outlived the application.
}

} // namespace
} // namespace dialogtest
