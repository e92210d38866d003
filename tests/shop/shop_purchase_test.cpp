// Choosing and buying: the first tap on an item shows its description, the second buys it while
// the money is more than its price; what each item does, what it counts and reports.
#include <string>

#include "Classes/core/GameTypes.h"
#include "Classes/shop/ShopScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVPersistence.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Node.h"
#include "shop_fixture.h"

namespace shoptest {
namespace {

// Plays a customer in an open shop and checks what each tap leaves behind in the level state, the
// saved settings, the labels and the list of reports. SetUp opens the shop at level 3 with 2000
// dollars; a test then puts an item on offer at its own price, taps it once to select and again to
// buy, and reads the outcome. Level and QVPersistence are shared instances, so money spent and
// counters raised carry on from one purchase to the next within a test. A case that needs a full
// purse and no power-ups opens the shop again.
class ShopPurchaseTest : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        // A fatal failure here keeps the test body from running, so the tests can use shop()
        // without checking it again.
        ASSERT_NE(openShop(3, 2000), nullptr);
        // Cleared after opening, so the exact comparisons of reports see only what the purchases
        // add.
        reports.clear();
    }
    static Level* state() { return Level::sharedLevel(); }
    static QVPersistence* settings() { return QVPersistence::sharedInstance(); }
    float pictureScale(int type) const
    {
        // The selection scales the picture inside the slot, so the scale is read from the tagged
        // child and not from the slot's own node.
        return shop()->getShopItem(type)->getChildByTag(ShopScene::kItemPictureTag)->getScale();
    }
    std::string description() const { return shop()->getDescriptionLabel()->getString(); }
};

TEST_F(ShopPurchaseTest, TheFirstTapShowsTheDescriptionAndTheSecondBuys)
{
    offer(SHOP_ITEM_STRENGTH_DRINK, 150);
    tapItem(SHOP_ITEM_STRENGTH_DRINK);
    runFor(0.2);
    EXPECT_EQ(shop()->getSelectedItem(), SHOP_ITEM_STRENGTH_DRINK);
    EXPECT_EQ(description(), text("strength_desc")) << "the seller tells what the drink does";
    EXPECT_FLOAT_EQ(pictureScale(SHOP_ITEM_STRENGTH_DRINK), 1.25f) << "the chosen item grows";
    EXPECT_FLOAT_EQ(state()->getMoney(), 2000) << "a first tap buys nothing";
    EXPECT_FALSE(shop()->getHasTriedToBuy());

    // The drink is already selected, so this tap is the buying one: 2000 is more than 150, and
    // 1850 is left.
    tapItem(SHOP_ITEM_STRENGTH_DRINK);
    EXPECT_FLOAT_EQ(state()->getMoney(), 1850) << "the second tap pays the price";
    EXPECT_FLOAT_EQ(state()->getStrengthPowerUp(), 7.0f);
    EXPECT_FALSE(offered(SHOP_ITEM_STRENGTH_DRINK)) << "a bought item leaves the row";
    EXPECT_FALSE(shop()->getDescriptionLabel()->isVisible()) << "and its description goes";
    EXPECT_EQ(recordedAudio().countCalls("playEffect"), 1u) << "one ring of the till";
    EXPECT_EQ(sellerAnimation(), "happy");
    EXPECT_TRUE(shop()->getHasTriedToBuy());
}

TEST_F(ShopPurchaseTest, TheSpeechBubbleGoesWithTheDescriptionAfterAPurchaseAndComesBackWithTheNext)
{
    engine::Sprite* bubble = shop()->getSpeechBubbleSprite();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isVisible()) << "the greeting";
    offer(SHOP_ITEM_DYNAMITE, 100);
    // Both items go on offer before the first purchase, so a filled slot is left to tap once the
    // dynamite is gone.
    offer(SHOP_ITEM_ROCK_COLLECTORS_BOOK, 100);
    tapItem(SHOP_ITEM_DYNAMITE);
    tapItem(SHOP_ITEM_DYNAMITE);
    ASSERT_FALSE(offered(SHOP_ITEM_DYNAMITE)) << "bought";
    EXPECT_FALSE(shop()->getDescriptionLabel()->isVisible());
    EXPECT_FALSE(bubble->isVisible()) << "no empty bubble stays on screen";
    // One tap is enough to bring the bubble back, because showing it belongs to selecting and not
    // to buying.
    tapItem(SHOP_ITEM_ROCK_COLLECTORS_BOOK);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_TRUE(shop()->getDescriptionLabel()->isVisible());
    EXPECT_EQ(description(), text("rock_desc"));
}

TEST_F(ShopPurchaseTest, TheMoneyOnItsTagShowsWhatEveryPurchaseIsJudgedAgainst)
{
    engine::Label* money = shop()->getMoneyLabel();
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->getString(), "$2000") << "what the player brings";
    offer(SHOP_ITEM_STRENGTH_DRINK, 150);
    tapItem(SHOP_ITEM_STRENGTH_DRINK);
    EXPECT_EQ(money->getString(), "$2000") << "choosing costs nothing";
    tapItem(SHOP_ITEM_STRENGTH_DRINK);
    EXPECT_EQ(money->getString(), "$1850") << "a purchase takes its price off at once";
    // The price is set to just what is left after the drink, 2000 - 150 = 1850, so the comparison
    // 1850 > 1850 fails and the tag must not change.
    offer(SHOP_ITEM_LUCKY_CLOVER, 1850);
    tapItem(SHOP_ITEM_LUCKY_CLOVER);
    tapItem(SHOP_ITEM_LUCKY_CLOVER);
    EXPECT_EQ(money->getString(), "$1850") << "exactly the price does not buy";

    // However long the sum, the coin and the amount stand on the tag.
    for (const float sum : {0.0f, 2000.0f, 123456789.0f}) {
        // Each sum gets a shop of its own, and the label and tag are fetched again from it; the
        // pointer taken above belongs to the earlier shop. The sums run from one digit to nine, to
        // try the tag with its shortest and its longest text.
        ASSERT_NE(openShop(3, sum), nullptr);
        engine::Label* label = shop()->getMoneyLabel();
        const engine::Rect tag = shop()->getMoneyTagSprite()->boundingBox();
        const engine::Rect text = label->boundingBox();
        EXPECT_GE(text.getMinX(), tag.getMinX() + 20) << label->getString() << ": the coin's room on the left";
        EXPECT_LE(text.getMaxX(), tag.getMaxX() - 4) << label->getString();
        // Bounding boxes are in the parent's space. That is enough to compare label and tag with
        // each other, but the parent's x has to be added before comparing with the window's left
        // edge at 0.
        EXPECT_GE(tag.getMinX() + label->getParent()->getPositionX(), 0) << label->getString() << ": within the window";
    }
}

TEST_F(ShopPurchaseTest, MoneyEqualToThePriceDoesNotBuy)
{
    offer(SHOP_ITEM_LUCKY_CLOVER, 2000);
    tapItem(SHOP_ITEM_LUCKY_CLOVER);
    tapItem(SHOP_ITEM_LUCKY_CLOVER);
    EXPECT_FLOAT_EQ(state()->getMoney(), 2000) << "money must be more than the price";
    // The flag is checked besides the money, so a refused purchase that still handed out the
    // clover would be caught.
    EXPECT_EQ(state()->getBitwise() & BIT_LUCKY_CLOVER, 0);
    EXPECT_TRUE(offered(SHOP_ITEM_LUCKY_CLOVER)) << "the item stays on offer";
    EXPECT_EQ(settings()->getCloverBoughtCounter(), 0);
    EXPECT_TRUE(shop()->getHasTriedToBuy()) << "a try that the money does not cover still counts as a try";
    EXPECT_EQ(shop()->getSelectedItem(), SHOP_ITEM_LUCKY_CLOVER) << "the selection stays";
    EXPECT_TRUE(logged("Run out of money"));

    // The clover is still selected after the refused try, so the single tap that follows is
    // already a buying tap: 2000 > 1999 holds and 1 dollar is left.
    offer(SHOP_ITEM_LUCKY_CLOVER, 1999);
    tapItem(SHOP_ITEM_LUCKY_CLOVER);
    EXPECT_FLOAT_EQ(state()->getMoney(), 1) << "one dollar more than the price buys it";
}

TEST_F(ShopPurchaseTest, ATapOnAnEmptySlotMovesTheSelectionSoTheNextTapSelectsAgain)
{
    offer(SHOP_ITEM_DYNAMITE, 100);
    // Hiding the item is what makes its slot empty; the slot itself keeps its place in the row and
    // still takes taps.
    shop()->getShopItem(SHOP_ITEM_ROCK_COLLECTORS_BOOK)->setVisible(false);
    tapItem(SHOP_ITEM_DYNAMITE);
    tapItem(SHOP_ITEM_ROCK_COLLECTORS_BOOK);
    EXPECT_EQ(shop()->getSelectedItem(), SHOP_ITEM_ROCK_COLLECTORS_BOOK) << "the empty slot takes the selection";
    EXPECT_FLOAT_EQ(pictureScale(SHOP_ITEM_DYNAMITE), 1.0f) << "the item chosen before shrinks back";
    // The selection has moved to the book's slot, so this counts as a first tap on the dynamite.
    // Only the next one buys, leaving 2000 - 100 = 1900.
    tapItem(SHOP_ITEM_DYNAMITE);
    EXPECT_FLOAT_EQ(state()->getMoney(), 2000) << "back on the dynamite, the tap selects it again";
    EXPECT_EQ(shop()->getSelectedItem(), SHOP_ITEM_DYNAMITE);
    tapItem(SHOP_ITEM_DYNAMITE);
    EXPECT_FLOAT_EQ(state()->getMoney(), 1900);
}

TEST_F(ShopPurchaseTest, OnlyTheXOfATouchCountsAnywhereUpOrDownTheScreen)
{
    offer(SHOP_ITEM_DIAMOND_POLISH, 300);
    // The touches fall 29 left of the slot's centre, 29 right of it and 1 right of it, each at a
    // different height. Both outer ones stay just inside a slot 60 wide.
    const float slotLeft = slotCentre(SHOP_ITEM_DIAMOND_POLISH).x - 29;
    struct Touch {
        float x, y;
    };
    const Touch touches[] = {{slotLeft, 2}, {slotLeft + 58, 318}, {slotLeft + 30, 100}};
    for (const Touch& touch : touches) {
        // The second touch finds the item already selected and 2000 covers 300, so it buys and the
        // item leaves the row. Showing it again keeps the slot filled for the touch that follows.
        shop()->getShopItem(SHOP_ITEM_DIAMOND_POLISH)->setVisible(true);
        tap({touch.x, touch.y});
        step();
        EXPECT_EQ(shop()->getSelectedItem(), SHOP_ITEM_DIAMOND_POLISH) << "a touch at (" << touch.x << ", " << touch.y << ")";
    }
    EXPECT_EQ(description(), text("diamond_polish_desc"));

    // Left of the first slot and right of the last one, nothing changes.
    const float first = slotCentre(0).x;
    // Slot centres are 60 apart, so 4 * 60 leads from the first to the fifth. Half a slot is 30,
    // and 31 puts each touch one unit outside the row.
    for (float x : {first - 31, first + 4 * 60 + 31}) {
        tap({x, 160});
        step();
        EXPECT_EQ(shop()->getSelectedItem(), SHOP_ITEM_DIAMOND_POLISH) << "a touch at x " << x << " is off the row";
    }
}

TEST_F(ShopPurchaseTest, EachItemDoesItsOwnThingForTheNextLevel)
{
    // What the level state must hold after one purchase of the item; the zeros matter as much as
    // the rest, since they show that no other item's effect came along.
    struct Case {
        int type;
        int dynamite;
        float strength;
        int flags;
    };
    const Case cases[] = {
        {SHOP_ITEM_DYNAMITE, 1, 0, 0},
        {SHOP_ITEM_STRENGTH_DRINK, 0, 7.0f, 0},
        {SHOP_ITEM_LUCKY_CLOVER, 0, 0, BIT_LUCKY_CLOVER},
        {SHOP_ITEM_ROCK_COLLECTORS_BOOK, 0, 0, BIT_ROCK_BOOK},
        {SHOP_ITEM_DIAMOND_POLISH, 0, 0, BIT_DIAMOND_POLISH},
    };
    for (const Case& c : cases) {
        // Opening the shop again resets money and effects. Without it the 7 of the strength drink
        // would still be there when the clover's case expects 0.
        ASSERT_NE(openShop(3, 2000), nullptr);
        offer(c.type, 500);
        tapItem(c.type);
        tapItem(c.type);
        EXPECT_FLOAT_EQ(state()->getMoney(), 1500) << "item " << c.type << " costs its price";
        EXPECT_EQ(state()->getDynamiteCount(), c.dynamite) << "item " << c.type;
        EXPECT_FLOAT_EQ(state()->getStrengthPowerUp(), c.strength) << "item " << c.type;
        // The high score flag is masked out, so it may be set or clear without affecting the
        // result; the remaining bits must match exactly.
        EXPECT_EQ(state()->getBitwise() & ~BIT_NEW_HIGH_SCORE, c.flags) << "item " << c.type << " sets only its own flag";
    }
}

TEST_F(ShopPurchaseTest, DynamiteBoughtWithFiveSticksTakesTheMoneyAndCountsButTheStockStaysAtFive)
{
    // Set after SetUp has opened the shop, so the purchase starts from a full stock.
    state()->setDynamiteCount(5);
    offer(SHOP_ITEM_DYNAMITE, 40);
    tapItem(SHOP_ITEM_DYNAMITE);
    tapItem(SHOP_ITEM_DYNAMITE);
    EXPECT_FLOAT_EQ(state()->getMoney(), 1960) << "the money is taken";
    EXPECT_EQ(settings()->getDynamiteBoughtCounter(), 1) << "the purchase counts";
    EXPECT_EQ(state()->getDynamiteCount(), 5) << "five sticks is all the pool holds";
}

TEST_F(ShopPurchaseTest, TheBoughtCountersReportTheirFirstThirtiethAndHundredthPurchase)
{
    // Both counters start one short of a threshold. The drink goes from 29 to 30 and is reported,
    // while the book waits at 99 for its own purchase.
    settings()->setStrengthDrinkBoughtCounter(29);
    settings()->setBookBoughtCounter(99);
    offer(SHOP_ITEM_STRENGTH_DRINK, 100);
    tapItem(SHOP_ITEM_STRENGTH_DRINK);
    tapItem(SHOP_ITEM_STRENGTH_DRINK);
    EXPECT_EQ(settings()->getStrengthDrinkBoughtCounter(), 30);
    ASSERT_EQ(reports, (std::vector<AchievementReport>{{ACHIEVEMENT_SHOP_ITEM, 30, SHOP_ITEM_STRENGTH_DRINK}}))
        << "the thirtieth drink is reported, the book at 99 is not";

    reports.clear();
    offer(SHOP_ITEM_ROCK_COLLECTORS_BOOK, 100);
    tapItem(SHOP_ITEM_ROCK_COLLECTORS_BOOK);
    tapItem(SHOP_ITEM_ROCK_COLLECTORS_BOOK);
    EXPECT_EQ(settings()->getBookBoughtCounter(), 100);
    // The drink was not bought this time, yet its counter still stands at 30 and is reported again
    // beside the book's 100.
    EXPECT_EQ(reports, (std::vector<AchievementReport>{{ACHIEVEMENT_SHOP_ITEM, 30, SHOP_ITEM_STRENGTH_DRINK},
                                                       {ACHIEVEMENT_SHOP_ITEM, 100, SHOP_ITEM_ROCK_COLLECTORS_BOOK}}))
        << "every purchase reports every counter that stands at a threshold, in item order";

    // The dynamite counter goes from 0 to 1, the lowest threshold. Its report comes first though
    // it was bought last, because the order follows the items and not the purchases.
    reports.clear();
    offer(SHOP_ITEM_DYNAMITE, 100);
    tapItem(SHOP_ITEM_DYNAMITE);
    tapItem(SHOP_ITEM_DYNAMITE);
    EXPECT_EQ(reports, (std::vector<AchievementReport>{{ACHIEVEMENT_SHOP_ITEM, 1, SHOP_ITEM_DYNAMITE},
                                                       {ACHIEVEMENT_SHOP_ITEM, 30, SHOP_ITEM_STRENGTH_DRINK},
                                                       {ACHIEVEMENT_SHOP_ITEM, 100, SHOP_ITEM_ROCK_COLLECTORS_BOOK}}));
}

TEST_F(ShopPurchaseTest, TheCheckpointKeepsTheMoneyOfTheEntryNotWhatIsSpentAfter)
{
    // Nothing has been tapped yet, so these saved values come from the opening in SetUp.
    EXPECT_TRUE(settings()->getSavedGame()) << "entering the shop saves the game";
    EXPECT_EQ(settings()->getSavedLevel(), 3);
    EXPECT_EQ(settings()->getSavedMoney(), 2000);
    offer(SHOP_ITEM_DYNAMITE, 700);
    tapItem(SHOP_ITEM_DYNAMITE);
    tapItem(SHOP_ITEM_DYNAMITE);
    // Makes sure that the purchase went through, 2000 - 700 = 1300; otherwise an unchanged
    // checkpoint would prove nothing.
    ASSERT_FLOAT_EQ(state()->getMoney(), 1300);
    EXPECT_EQ(settings()->getSavedMoney(), 2000) << "a purchase writes no checkpoint";
    EXPECT_EQ(settings()->getSavedLevel(), 3);
}

} // namespace
} // namespace shoptest
