// The offer of one visit: every price within its item's range, the whole row (hidden items too)
// within the money the player brings, and never an empty row.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Classes/core/GameTypes.h"
#include "Classes/shop/ShopScene.h"
#include "Classes/state/Level.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/AssetProblems.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "shop_fixture.h"

namespace shoptest {
namespace {

// Both ends are possible prices.
struct PriceRange {
    int low, high;
};

// What each item may cost at `level`.
PriceRange rangeOf(int type, int level)
{
    // At level 10 this gives dynamite 21 to 320, the clover 21 to 520 and the polish, which falls
    // under default, 201 to 1200. The drink and the book cost the same at each level.
    switch (type) {
    case SHOP_ITEM_DYNAMITE: return {2 * level + 1, 2 * level + 300};
    case SHOP_ITEM_STRENGTH_DRINK: return {100, 399};
    case SHOP_ITEM_LUCKY_CLOVER: return {2 * level + 1, 52 * level};
    case SHOP_ITEM_ROCK_COLLECTORS_BOOK: return {1, 150};
    default: return {201, 100 * level + 200};
    }
}

// The goal of the level before `level`: the least money a player can bring to this shop (the
// goals of levels 1, 6, 9 and 49).
float leastMoneyBefore(int level)
{
    // Only the levels used below are listed. Another level records a failure and yields 0, so the
    // test goes on but cannot pass.
    static const std::map<int, float> kGoalBefore = {{2, 650}, {7, 6075}, {10, 12570}, {50, 120770}};
    const auto goal = kGoalBefore.find(level);
    if (goal == kGoalBefore.end()) ADD_FAILURE() << "no goal written down for the level before " << level;
    return goal == kGoalBefore.end() ? 0 : goal->second;
}

// Draws new offers in a shop that is already open, which lets a test go through hundreds of seeds
// without building a scene for each.
class ShopPricesTest : public ShopTest {
protected:
    // A fresh draw of the offer at `level` with `money`, from `seed`.
    void redraw(int level, float money, long seed)
    {
        Level* state = Level::sharedLevel();
        state->setCurLevel(level);
        // changeMoney takes a difference, so the present balance is subtracted: going from $650 to
        // $12570 adds 11920.
        state->changeMoney(money - state->getMoney());
        // Seeded directly before the draw, with nothing in between that could use up random
        // numbers.
        srand48(seed);
        shop()->generateShopItems();
    }
};

// Enough draws for each price to reach both ends of its range; the seeds are fixed, so a failure
// comes back on the next run.
constexpr int kSeeds = 300;

TEST_F(ShopPricesTest, EveryPriceLiesWithinItsItemsRangeAtLevels1_10And50)
{
    // With a billion dollars the budget never narrows a draw: even at level 50 the five highest
    // prices come to 400 + 399 + 2600 + 150 + 5200 = 8749.
    ASSERT_NE(openShop(1, 1e9f), nullptr);
    for (int level : {1, 10, 50}) {
        // Declared inside the level loop, so each level has to show its own spread.
        bool lowSeen[ShopScene::kItemCount] = {}, highHalfSeen[ShopScene::kItemCount] = {};
        for (long seed = 1; seed <= kSeeds; ++seed) {
            redraw(level, 1e9f, seed);
            for (int type = 0; type < ShopScene::kItemCount; ++type) {
                const PriceRange range = rangeOf(type, level);
                const int price = priceOf(type);
                ASSERT_GE(price, range.low) << "item " << type << " at level " << level << ", seed " << seed;
                ASSERT_LE(price, range.high) << "item " << type << " at level " << level << ", seed " << seed;
                // Each flag stands for an outer quarter of the range. For the drink, 100 to 399, a
                // quarter is 299 / 4 = 74, so one draw must fall below 174 and another above 325.
                lowSeen[type] = lowSeen[type] || price < range.low + (range.high - range.low) / 4;
                highHalfSeen[type] = highHalfSeen[type] || price > range.high - (range.high - range.low) / 4;
                // The label is compared with the node's tag because the two are kept separately
                // and could drift apart.
                auto* label = dynamic_cast<engine::Label*>(shop()->getShopItem(type)->getChildByTag(ShopScene::kItemPriceTag));
                ASSERT_NE(label, nullptr) << "item " << type << " has a price label";
                ASSERT_EQ(label->getString(), "$" + std::to_string(price)) << "the label shows the price of item " << type;
            }
        }
        for (int type = 0; type < ShopScene::kItemCount; ++type) {
            EXPECT_TRUE(lowSeen[type] && highHalfSeen[type])
                << "item " << type << " at level " << level << " is drawn over its whole range, not a corner of it";
        }
    }
}

// Level 2 is the tight case: the highest prices there add up to 304 + 399 + 104 + 150 + 400 =
// 1357, more than the $650 at hand, while the lowest make 312. At levels 10 and 50 even the
// highest prices fit.
TEST_F(ShopPricesTest, TheWholeRowHiddenItemsIncludedNeverCostsMoreThanTheMoneyAtEntry)
{
    ASSERT_NE(openShop(2, leastMoneyBefore(2)), nullptr);
    for (int level : {2, 10, 50}) {
        const float money = leastMoneyBefore(level);
        for (long seed = 1; seed <= kSeeds; ++seed) {
            redraw(level, money, seed);
            float sum = 0;
            // priceOf reads the tag whether or not the item is visible, so hidden items are in the
            // sum.
            for (int type = 0; type < ShopScene::kItemCount; ++type) sum += static_cast<float>(priceOf(type));
            ASSERT_LE(sum, money) << "level " << level << ", seed " << seed << ": the five prices together";
        }
    }
}

TEST_F(ShopPricesTest, ItemsStandSixtyApartOnTheRowWithPictureAndPriceBelowIt)
{
    ASSERT_NE(openShop(3, 5000), nullptr);
    for (int type = 0; type < ShopScene::kItemCount; ++type) {
        engine::Node* item = shop()->getShopItem(type);
        ASSERT_NE(item, nullptr) << type;
        EXPECT_EQ(item->getParent(), shop()->getShopNode()) << "item " << type << " is on the row";
        // Positions are relative to the row node, which is why the parent is checked first.
        EXPECT_FLOAT_EQ(item->getPositionX(), 60.0f * static_cast<float>(type)) << "item " << type;
        EXPECT_FLOAT_EQ(item->getPositionY(), 0) << "item " << type;
        engine::Node* picture = item->getChildByTag(ShopScene::kItemPictureTag);
        ASSERT_NE(picture, nullptr) << "item " << type << " has its picture " << ShopScene::getItemResource(type);
        EXPECT_FLOAT_EQ(picture->getAnchorPoint().y, 0) << "the picture stands on the desk";
        engine::Node* price = item->getChildByTag(ShopScene::kItemPriceTag);
        ASSERT_NE(price, nullptr) << type;
        EXPECT_FLOAT_EQ(price->getPositionX(), -8);
        EXPECT_FLOAT_EQ(price->getPositionY(), -15);
    }
    EXPECT_STREQ(ShopScene::getItemResource(SHOP_ITEM_DIAMOND_POLISH), "diamond-polish.png");
    // SHOP_ITEM_NONE and -1 are not items; they get a fixed text instead of reading past a table.
    EXPECT_STREQ(ShopScene::getItemResource(SHOP_ITEM_NONE), "wrong resource type");
    EXPECT_STREQ(ShopScene::getItemResource(-1), "wrong resource type");
    EXPECT_EQ(ShopScene::getShopItemDescription(SHOP_ITEM_NONE), "");
    EXPECT_EQ(ShopScene::getShopItemDescription(SHOP_ITEM_ROCK_COLLECTORS_BOOK), text("rock_desc"));
}

// Whether the first draw from `seed` hides all five items (each item takes a price draw, then a
// visibility draw that offers it unless it is a multiple of three).
bool firstDrawHidesAll(long seed)
{
    // Has to use up random numbers in the same order as the shop's own draw; a draw added or moved
    // there makes the seed found here the wrong one.
    srand48(seed);
    for (int type = 0; type < ShopScene::kItemCount; ++type) {
        // The price itself does not matter here, but its number must be taken so that the next one
        // is the visibility draw.
        lrand48();
        if (lrand48() % 3 != 0) return false;
    }
    return true;
}

// All five items are hidden in about one draw of 3 to the fifth, 243, so the search below finds a
// seed long before its limit.
TEST_F(ShopPricesTest, WhenTheDrawHidesEveryItemDynamiteIsOffered)
{
    long hidingSeed = -1;
    for (long seed = 1; seed < 100000 && hidingSeed < 0; ++seed) {
        if (firstDrawHidesAll(seed)) hidingSeed = seed;
    }
    ASSERT_GE(hidingSeed, 0) << "some seed hides all five";
    // Plenty of money makes sure the first draw is kept; one that was too dear would be drawn
    // again, and the seed's later numbers would decide.
    ASSERT_NE(openShop(4, 1e9f), nullptr);
    redraw(4, 1e9f, hidingSeed);
    EXPECT_TRUE(offered(SHOP_ITEM_DYNAMITE)) << "dynamite is shown when the draw hides all";
    for (int type = 1; type < ShopScene::kItemCount; ++type) EXPECT_FALSE(offered(type)) << "item " << type << " stays hidden";

    // The second part asks for the same promise under a real budget, the least money a player
    // brings to level 7.
    for (long seed = 1; seed <= kSeeds; ++seed) {
        redraw(7, leastMoneyBefore(7), seed);
        EXPECT_GE(firstOffered(), 0) << "seed " << seed << ": something is on offer";
    }
}

TEST_F(ShopPricesTest, TooLittleMoneyForAnyOfferEndsWithTheLowestPricesInsteadOfDrawingForever)
{
    // At level 5 the lowest prices are 11 + 100 + 11 + 1 + 201 = 324, so no draw can ever fit into
    // $100.
    ASSERT_NE(openShop(5, 100), nullptr);
    EXPECT_TRUE(logged("no offer within $100")) << "the impossible offer is logged once";
    const int lowest[] = {11, 100, 11, 1, 201};
    for (int type = 0; type < ShopScene::kItemCount; ++type) {
        EXPECT_EQ(priceOf(type), lowest[type]) << "item " << type << " at its lowest price";
        // In this fallback all five are shown, although none of the visibility draws is consulted
        // in the check.
        EXPECT_TRUE(offered(type)) << "item " << type;
    }
}

TEST_F(ShopPricesTest, AnItemWithoutItsPictureIsAnAssetProblemAndNotOffered)
{
    std::vector<std::string> problems;
    // The previous listener is kept and put back right after opening, before any check can end the
    // test, since the new one refers to a local list.
    engine::AssetProblemListener before =
        engine::setAssetProblemListener([&problems](const std::string& line) { problems.push_back(line); });
    // The frame is taken out before the shop opens, because the items get their pictures while it
    // is being built.
    engine::SpriteFrameCache::getInstance().removeSpriteFrameByName(ShopScene::getItemResource(SHOP_ITEM_LUCKY_CLOVER));
    ASSERT_NE(openShop(3, 1e6f), nullptr);
    engine::setAssetProblemListener(before);
    ASSERT_EQ(problems.size(), 1u) << "one line for the one missing picture";
    EXPECT_NE(problems[0].find("lucky-clover.png"), std::string::npos) << problems[0];
    EXPECT_FALSE(offered(SHOP_ITEM_LUCKY_CLOVER)) << "no bare price that cannot be bought";
    // Two taps would choose and buy an item on offer; the untouched money shows that neither had
    // any effect on this one.
    tapItem(SHOP_ITEM_LUCKY_CLOVER);
    tapItem(SHOP_ITEM_LUCKY_CLOVER);
    EXPECT_FLOAT_EQ(Level::sharedLevel()->getMoney(), 1e6f);
    // One missing picture must not cost the other four items theirs.
    for (int type : {SHOP_ITEM_DYNAMITE, SHOP_ITEM_STRENGTH_DRINK, SHOP_ITEM_ROCK_COLLECTORS_BOOK, SHOP_ITEM_DIAMOND_POLISH}) {
        EXPECT_NE(shop()->getShopItem(type)->getChildByTag(ShopScene::kItemPictureTag), nullptr) << "item " << type;
    }
}

} // namespace
} // namespace shoptest
