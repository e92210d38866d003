// The bot's rules that need no running game: what it reads off a price label, what it buys, and
// how it reads the process's memory figures.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/core/GameTypes.h"
#include "desktop/MemoryUse.h"
#include "desktop/ShopPilot.h"

namespace {

using desktop::MemoryUse;
using desktop::ShopPilot;

TEST(ShopPilotRules, APriceLabelIsReadOnlyWhenItShowsADollarSignAndAWholeNumber)
{
    // A label's text and the price read from it; -1 means that no price can be read, which keeps
    // it apart from a real price of 0.
    struct Case {
        const char* text;
        int price;
    };
    // The number must follow the dollar sign directly and run to the end of the text, so "$15x"
    // gives -1, not 15. A null text is allowed and counts as no price.
    const Case cases[] = {{"$152", 152}, {"$0", 0}, {"$12000", 12000}, {"152", -1}, {"$", -1},
                          {"$15x", -1},  {"", -1},  {"$-3", -1},       {nullptr, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShopPilot::priceShown(c.text), c.price) << "label \"" << (c.text ? c.text : "(none)") << "\"";
    }
}

TEST(ShopPilotRules, TheBotBuysWhatIsWorthItsPriceBestWorthPerPriceFirst)
{
    // Listed out of order on purpose: the best ratio, 10, stands third, so a list that merely kept
    // the order offered would fail.
    const std::vector<ShopPilot::Offer> offered = {
        {SHOP_ITEM_DYNAMITE, 250, 0},            // 300 / 250 = 1.2
        {SHOP_ITEM_STRENGTH_DRINK, 399, 0},      // 400 / 399, just worth it
        {SHOP_ITEM_LUCKY_CLOVER, 25, 0},         // 10
        {SHOP_ITEM_ROCK_COLLECTORS_BOOK, 150, 0}, // 100 / 150: not worth it
        {SHOP_ITEM_DIAMOND_POLISH, 900, 0},      // 500 / 900: not worth it
    };
    const std::vector<ShopPilot::Offer> list = ShopPilot::shoppingList(offered);
    std::vector<int> kinds;
    // Compares the kinds as a sequence, because the order of buying is part of the rule.
    for (const ShopPilot::Offer& offer : list) kinds.push_back(offer.kind);
    EXPECT_EQ(kinds, (std::vector<int>{SHOP_ITEM_LUCKY_CLOVER, SHOP_ITEM_DYNAMITE, SHOP_ITEM_STRENGTH_DRINK}))
        << "the clover first, the book and the dear polish left on the desk";
}

TEST(ShopPilotRules, AFreeItemIsWorthBuyingAndAnUnknownKindIsNot)
{
    // The book was refused at 150 above (100 / 150), and a price of 0 makes it worth taking
    // without a ratio to divide out. The unknown kind costs just 1, so it is not the price that
    // keeps it off the list.
    const std::vector<ShopPilot::Offer> list =
        ShopPilot::shoppingList({{SHOP_ITEM_ROCK_COLLECTORS_BOOK, 0, 0}, {SHOP_ITEM_NONE, 1, 0}});
    ASSERT_EQ(list.size(), 1u) << "only the book";
    EXPECT_EQ(list[0].kind, SHOP_ITEM_ROCK_COLLECTORS_BOOK);
}

TEST(MemoryUseReading, ThePeakAndTheResidentFiguresAreReadFromAStatusText)
{
    // VmPeak stands first with a larger figure, so a reader that took the wrong line would return
    // 99999.
    const MemoryUse use = MemoryUse::parse("Name:\tgame\nVmPeak:\t  99999 kB\nVmHWM:\t   36848 kB\nVmRSS:\t   30100 kB\n");
    EXPECT_EQ(use.peakKilobytes, 36848) << "VmHWM, not VmPeak";
    EXPECT_EQ(use.residentKilobytes, 30100);
    const MemoryUse none = MemoryUse::parse("Name:\tgame\n");
    EXPECT_EQ(none.peakKilobytes, 0) << "missing figures read as zero";
    EXPECT_EQ(MemoryUse::parse(nullptr).residentKilobytes, 0);
}

TEST(MemoryUseReading, ThisProcessHasAPeakAtLeastAsLargeAsWhatItHoldsNow)
{
    // The real figures differ from run to run, so only their relation is checked. Above zero also
    // means that the figure was found, since a missing one reads as zero.
    const MemoryUse use = MemoryUse::now();
    EXPECT_GT(use.residentKilobytes, 0);
    EXPECT_GE(use.peakKilobytes, use.residentKilobytes);
}

} // namespace
