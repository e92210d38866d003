#pragma once
// The bot in the shop: once the offer stands on the desk it reads each visible item's price label,
// ranks the items by what they are worth to its play against their price, buys (two taps each)
// those worth at least their price while its money is more than the price, then taps the
// next-level button.
#include <vector>

#include "desktop/SteadyTarget.h"

namespace engine {
class Node;
class TouchDispatcher;
}
class ShopScene;

namespace desktop {

class ShopPilot {
public:
    // Frames in the shop before the offer is read: the scene's transition is over by then.
    static constexpr int kSettleFrames = 60;
    // Between the two taps on an item, and after a purchase.
    static constexpr int kTapGapFrames = 15;

    // A visible item and what its label asks.
    struct Offer {
        int kind = 0;     // SHOP_ITEM_TYPE
        int price = 0;
        float worthPerPrice = 0;
    };

    // Money a level is roughly better off for an item of `kind` (SHOP_ITEM_TYPE); 0 for others.
    static float worthOf(int kind);
    // The price a label such as "$152" shows; -1 when it shows none.
    static int priceShown(const char* text);
    // What the bot buys, best worth per price first, from what is on offer.
    static std::vector<Offer> shoppingList(std::vector<Offer> offered);

    void enter();
    void beforeFrame(ShopScene& shop, engine::TouchDispatcher& touches);

private:
    void readOffer(ShopScene& shop);
    // The next tap on the item being bought; false once the list is done.
    bool buyNext(ShopScene& shop, engine::TouchDispatcher& touches);

    SteadyTarget target_;
    std::vector<Offer> list_;
    std::size_t next_ = 0;
    int tapsOnItem_ = 0;
    int frames_ = 0;
    int waitFrames_ = 0;
    bool offerRead_ = false;
    bool left_ = false;
};

} // namespace desktop
