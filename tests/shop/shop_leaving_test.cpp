// Leaving the shop: the next-level button (the seller's farewell, one second, the new level's
// goal), and the back key's question whether to go back to the menu.
#include <string>

#include "Classes/core/GameTypes.h"
#include "Classes/shop/ShopScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "engine/core/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "foundation/DialogDirector.h"
#include "foundation/QuestionDialog.h"
#include "shop_fixture.h"

namespace shoptest {
namespace {

// Each test starts in a shop before level 12 with $30000. The host's log is emptied after the
// entry, so counts take in only what leaving causes.
class ShopLeavingTest : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        ASSERT_NE(openShop(12, 30000), nullptr);
        host->calls.clear();
    }
    // Calls the button's listener directly, without a touch; one test below goes through a real
    // tap.
    void pressNextLevel() { shop()->onNextLevelButtonClickListener(shop()->getNextLevelButton(), 0); }
    // Null when no dialog is open or when the open one is of another kind.
    static nembrisk::QuestionDialog* question()
    {
        return dynamic_cast<nembrisk::QuestionDialog*>(nembrisk::DialogDirector::sharedDirector()->getCurrentDialog());
    }
};

TEST_F(ShopLeavingTest, NextLevelWaitsOneSecondThenSetsTheNewGoalAndOpensTheLevel)
{
    // Puts another goal in place first, so that the check below can only pass if leaving works the
    // goal out again.
    Level::sharedLevel()->calculateGoal(0);  // whatever the level just played asked for
    const double start = now();
    pressNextLevel();
    const double after = secondsUntilAsked(SCENE_LEVEL);
    ASSERT_GE(after, 0) << "the level is asked for";
    // Measured on the clock after the wait, since the returned time is the start of the frame that
    // asked.
    EXPECT_NEAR(now() - start, 1.0, 0.05) << "after one second";
    // 15275 + 2705 * 2 = 20685.
    EXPECT_FLOAT_EQ(Level::sharedLevel()->getGoal(), 15275 + 2705 * 2) << "the goal of level 12";
    EXPECT_EQ(recordedAudio().countCalls("playEffect"), 1u) << "a ring on leaving";
}

// The presses come at 0, 0.5 and 0.9 seconds, all before the level opens at 1. The two seconds
// after them leave time for a second request to show up, had a later press started one.
TEST_F(ShopLeavingTest, ASecondPressWithinTheSecondIsIgnored)
{
    pressNextLevel();
    runFor(0.5);
    pressNextLevel();
    runFor(0.4);
    pressNextLevel();
    runFor(2);
    EXPECT_EQ(timesAsked(SCENE_LEVEL), 1) << "one press, one level";
    EXPECT_EQ(recordedAudio().countCalls("playEffect"), 1u);
}

TEST_F(ShopLeavingTest, ThePlayersTapOnTheButtonPressesIt)
{
    engine::ControlButton* button = shop()->getNextLevelButton();
    ASSERT_NE(button, nullptr);
    // The tap goes to the middle of the button's box and takes the touch path, so this covers the
    // binding that the direct listener calls pass by.
    const engine::Rect box = button->boundingBox();
    tap({box.getMidX(), box.getMidY()});
    step();
    EXPECT_TRUE(shop()->getIsLeaving());
}

// Two separate visits, because the farewell depends on what was tried during the visit.
TEST_F(ShopLeavingTest, TheSellerIsSadWhenNothingWasTriedAndHappyAfterAnyTryEvenAFailedOne)
{
    pressNextLevel();
    EXPECT_EQ(sellerAnimation(), "sad") << "the player bought nothing";

    ASSERT_NE(openShop(12, 30000), nullptr);
    offer(SHOP_ITEM_DIAMOND_POLISH, 40000);
    // The first tap chooses the polish and the second tries to buy it. At $40000 against $30000
    // the purchase fails, which the unchanged money confirms before the farewell is looked at.
    tapItem(SHOP_ITEM_DIAMOND_POLISH);
    tapItem(SHOP_ITEM_DIAMOND_POLISH);
    ASSERT_FLOAT_EQ(Level::sharedLevel()->getMoney(), 30000) << "the polish was too dear";
    runFor(4);
    pressNextLevel();
    EXPECT_EQ(sellerAnimation(), "happy") << "the player at least tried";
}

TEST_F(ShopLeavingTest, TheBackKeyAsksWhetherToLeaveAndYesGoesToTheMenuAfterAMoment)
{
    pressBack();
    step();
    // The full-screen call is made at once on the back key, while the question is looked for only
    // after 1.2 seconds.
    EXPECT_EQ(host->count("performFullScreen"), 1u);
    runFor(1.2);
    nembrisk::QuestionDialog* dialog = question();
    ASSERT_NE(dialog, nullptr) << "the exit question is open";
    ASSERT_NE(dialog->getQuestionLabel(), nullptr);
    EXPECT_EQ(dialog->getQuestionLabel()->getString(), text("back_to_menu_ques")) << "the shop's own question: yes leads to the menu";
    EXPECT_EQ(dialog->getPositiveButton()->getTitleForState(engine::kControlStateNormal), text("yes"));
    EXPECT_EQ(dialog->getNegativeButton()->getTitleForState(engine::kControlStateNormal), text("no"));
    EXPECT_TRUE(dialogVisibility__);

    // The 1.1 seconds count from the answer, not from the back key.
    const double start = now();
    dialog->onPositiveButtonClickListener(dialog->getPositiveButton(), 0);
    const double after = secondsUntilAsked(SCENE_MENU);
    ASSERT_GE(after, 0) << "yes leads to the menu";
    EXPECT_NEAR(now() - start, 1.1, 0.05) << "after 1.1 s";
    EXPECT_TRUE(QVPersistence::sharedInstance()->getSavedGame()) << "the saved game stays to be resumed";
    EXPECT_EQ(timesAsked(SCENE_LEVEL), 0);
}

// Tries both orders: next level and then back, and in a fresh shop yes to the menu and then next
// level.
TEST_F(ShopLeavingTest, OnceOnTheWayOutNeitherTheOtherWayNorANewQuestionOpens)
{
    pressNextLevel();
    pressBack();
    step();
    runFor(0.5);
    EXPECT_EQ(question(), nullptr) << "no exit question while leaving for the level";
    EXPECT_GE(secondsUntilAsked(SCENE_LEVEL), 0);

    ASSERT_NE(openShop(12, 30000), nullptr);
    pressBack();
    step();
    runFor(1.2);
    ASSERT_NE(question(), nullptr);
    question()->onPositiveButtonClickListener(nullptr, 0);
    step();
    pressNextLevel();
    EXPECT_GE(secondsUntilAsked(SCENE_MENU), 0) << "yes leads to the menu";
    // Runs well past the one second a next-level press takes, so that a level still on its way
    // would be seen.
    runFor(2);
    // The count is not cleared between the halves: the 1 comes from the first half, and the second
    // must add nothing.
    EXPECT_EQ(timesAsked(SCENE_LEVEL), 1) << "and the next-level press after it does not lead to the level too";
}

TEST_F(ShopLeavingTest, NoClosesTheQuestionAndTheShopGoesOn)
{
    pressBack();
    step();
    runFor(1.2);
    ASSERT_NE(question(), nullptr);
    question()->onNegativeButtonClickListener(nullptr, 0);
    // Closing takes time, so the dialog and its flag are checked only after 1.5 seconds.
    runFor(1.5);
    EXPECT_EQ(question(), nullptr) << "the question is gone";
    EXPECT_FALSE(dialogVisibility__);
    EXPECT_EQ(timesAsked(SCENE_MENU), 0);
    // A purchase row that reacts again is the proof that the question gave the input back. The
    // item is made visible at $10, so the result does not hang on the random offer.
    offer(SHOP_ITEM_DYNAMITE, 10);
    tapItem(SHOP_ITEM_DYNAMITE);
    EXPECT_EQ(shop()->getSelectedItem(), SHOP_ITEM_DYNAMITE) << "taps count again";
}

TEST_F(ShopLeavingTest, TheBackKeyWithADialogOpenClosesItInsteadOfAskingAgain)
{
    pressBack();
    step();
    runFor(1.2);
    ASSERT_NE(question(), nullptr);
    // Dynamite is put on offer first; otherwise a tap ignored because the item was hidden would
    // pass for one blocked by the dialog.
    offer(SHOP_ITEM_DYNAMITE, 10);
    tapItem(SHOP_ITEM_DYNAMITE);
    EXPECT_NE(shop()->getSelectedItem(), SHOP_ITEM_DYNAMITE) << "no taps on the row while the question is up";

    pressBack();
    step();
    runFor(1.5);
    EXPECT_EQ(question(), nullptr) << "the second back closes the question";
    EXPECT_FALSE(dialogVisibility__);
    EXPECT_EQ(timesAsked(SCENE_MENU), 0) << "and stays in the shop";
    // Both back presses reach the host, the one that asks and the one that closes.
    EXPECT_EQ(host->count("performFullScreen"), 2u);
}

} // namespace
} // namespace shoptest
