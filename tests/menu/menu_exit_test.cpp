// The back key and the exit question: an open dialog closes first; otherwise the question asks,
// "yes" leaves the app and "no" closes it.
#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/dialogs/OptionDialog.h"
#include "Classes/state/PlayState.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "foundation/QuestionDialog.h"
#include "foundation/StringResource.h"
#include "menu_fixture.h"

namespace menutest {
namespace {

// Looks the text up in the player's current language, so the tests hold no wording of their own.
// The key must exist, because the result is used without a check.
std::string text(const char* key)
{
    return nembrisk::StringResource::sharedInstance()->getString(key)->getString();
}

class MenuExitTest : public MenuTest {
protected:
    // The back key as the player presses it, then the question's slide-in.
    nembrisk::QuestionDialog* askToLeave()
    {
        pressBack();
        step();
        // Caught one frame after the key, before the slide-in. The 1.1 s that follow bring the
        // buttons to their final places, where a press can find them.
        auto* question = dynamic_cast<nembrisk::QuestionDialog*>(topDialog());
        runFor(1.1);
        return question;
    }
};

TEST_F(MenuExitTest, TheBackKeyAsksWhetherToLeaveInThePlayersLanguage)
{
    ASSERT_NE(showMenu(), nullptr);
    nembrisk::QuestionDialog* question = askToLeave();
    ASSERT_NE(question, nullptr) << "the exit question";
    EXPECT_EQ(countHostCalls("performFullScreen"), 1u) << "back to immersive full screen first";
    // The flag shared by the dialogs has to follow the question: set while it is open and cleared
    // once it has closed.
    EXPECT_TRUE(dialogVisibility__);
    EXPECT_EQ(question->getQuestionLabel()->getString(), text("do_you_want_to_exit"));
    EXPECT_EQ(question->getPositiveButton()->getTitleForState(engine::kControlStateNormal), text("yes"));
    EXPECT_EQ(question->getNegativeButton()->getTitleForState(engine::kControlStateNormal), text("no"));
    const engine::Vec2 centre(windowWidth() / 2, 160);
    EXPECT_NEAR(question->getDialogNode()->getPositionX(), centre.x, 0.5f) << "slid in to the centre";
}

TEST_F(MenuExitTest, TheQuestionSlidesInFromOffTheLeftEdge)
{
    ASSERT_NE(showMenu(), nullptr);
    // Does not use askToLeave, which would run the slide to its end; the starting place can be
    // seen only in the first frames.
    pressBack();
    step();
    auto* question = dynamic_cast<nembrisk::QuestionDialog*>(topDialog());
    ASSERT_NE(question, nullptr);
    EXPECT_LT(question->getDialogNode()->getPositionX(), 0.0f) << "it starts at minus half the window";
}

TEST_F(MenuExitTest, YesLeavesTheAppThroughTheHostAndEndsTheDirector)
{
    ASSERT_NE(showMenu(), nullptr);
    nembrisk::QuestionDialog* question = askToLeave();
    ASSERT_NE(question, nullptr);
    press(question->getPositiveButton());
    step();
    // Leaving takes both steps, once each through the host and the engine: the activity is
    // finished and the director is asked to end.
    EXPECT_EQ(countHostCalls("finishActivity"), 1u);
    EXPECT_TRUE(engine::Director::getInstance().isEndRequested()) << "the engine's loop ends: the app closes";
}

TEST_F(MenuExitTest, NoClosesTheQuestionAndTheMenuGoesOn)
{
    ASSERT_NE(showMenu(), nullptr);
    nembrisk::QuestionDialog* question = askToLeave();
    ASSERT_NE(question, nullptr);
    press(question->getNegativeButton());
    // The question counts as the current dialog until its slide-out is over, so the test waits for
    // that first.
    runFor(1.2);
    EXPECT_EQ(topDialog(), nullptr) << "closed with the slide-out";
    EXPECT_FALSE(dialogVisibility__);
    EXPECT_EQ(countHostCalls("finishActivity"), 0u);
    EXPECT_FALSE(engine::Director::getInstance().isEndRequested());
    // Asking again shows that the closed question left nothing behind that would block the next
    // one.
    EXPECT_NE(askToLeave(), nullptr) << "the back key asks again";
}

TEST_F(MenuExitTest, TheBackKeyWithADialogOpenClosesThatDialogInstead)
{
    ASSERT_NE(showMenu(), nullptr);
    menu->onOptionButtonClickListener(menu->getOptionBtn(), engine::kControlEventTouchUpInside);
    // The dialog must have finished sliding in before the back key is tried on it.
    runFor(1.1);
    ASSERT_NE(dynamic_cast<OptionDialog*>(topDialog()), nullptr);
    pressBack();
    runFor(1.2);
    EXPECT_EQ(topDialog(), nullptr) << "the options dialog closed";
    EXPECT_FALSE(dialogVisibility__);
    EXPECT_EQ(countHostCalls("finishActivity"), 0u) << "nothing asked to leave";

    // The exit question itself is such a dialog: back again closes it.
    ASSERT_NE(askToLeave(), nullptr);
    // The second press must count as closing the question, not as a yes, so the director must not
    // have been asked to end.
    pressBack();
    runFor(1.2);
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_FALSE(engine::Director::getInstance().isEndRequested());
}

TEST_F(MenuExitTest, TheExitItemAsksTheSameQuestion)
{
    // The item is hidden without this switch, which has to be set before the menu is built.
    DebugOptionScene::setShowExitBtn(true);
    ASSERT_NE(showMenu(), nullptr);
    press(menu->getExitMenuItem());
    EXPECT_NE(dynamic_cast<nembrisk::QuestionDialog*>(topDialog()), nullptr);
}

} // namespace
} // namespace menutest
