/*
 * Runs a shop visit as a sequence spread over frames: settle, read the offer once, work through
 * the shopping list, then tap the next-level button. beforeFrame does at most one tap a call, and
 * the counters and flags carry the progress between calls. The list is fixed when the offer is
 * read, but money and the presence of an item are checked again before each tap. enter() must
 * start each visit, since nothing else clears left_ or offerRead_.
 */
#include "desktop/ShopPilot.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/core/GameTypes.h"
#include "Classes/shop/ShopScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "engine/base/Log.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"

namespace desktop {

// These figures are in the same money as the prices, since shoppingList divides one by the other.
// Raising one makes the bot accept a higher price and moves the item forward.
float ShopPilot::worthOf(int kind)
{
    switch (kind) {
    case SHOP_ITEM_DYNAMITE: return 300;            // a slow stone blown up: seconds for a better catch
    case SHOP_ITEM_STRENGTH_DRINK: return 400;      // every heavy catch reeled in faster
    case SHOP_ITEM_LUCKY_CLOVER: return 250;        // richer treasure bags
    case SHOP_ITEM_ROCK_COLLECTORS_BOOK: return 100; // stones pay more
    case SHOP_ITEM_DIAMOND_POLISH: return 500;      // diamonds pay more
    default: return 0;
    }
}

// The whole text must be a dollar sign and a number: "$152" gives 152, while "$", "$12a" and "$-5"
// give -1. A price of 0 is valid, which is why failure needs a negative value.
int ShopPilot::priceShown(const char* text)
{
    if (!text || text[0] != '$') return -1;
    char* end = nullptr;
    const long price = std::strtol(text + 1, &end, 10);
    return end != text + 1 && *end == '\0' && price >= 0 ? static_cast<int>(price) : -1;
}

// At $200 dynamite rates 1.5, at $500 the strength drink rates 0.8 and is dropped, and at $100 the
// clover rates 2.5 and goes first. The divisor is at least 1, so a free item does not divide by
// zero. Equal ratings keep the order they were offered in.
std::vector<ShopPilot::Offer> ShopPilot::shoppingList(std::vector<Offer> offered)
{
    for (Offer& offer : offered) offer.worthPerPrice = worthOf(offer.kind) / static_cast<float>(std::max(1, offer.price));
    std::erase_if(offered, [](const Offer& offer) { return offer.worthPerPrice < 1; });
    std::stable_sort(offered.begin(), offered.end(),
                     [](const Offer& a, const Offer& b) { return a.worthPerPrice > b.worthPerPrice; });
    return offered;
}

void ShopPilot::enter()
{
    target_.forget();
    list_.clear();
    next_ = 0;
    tapsOnItem_ = 0;
    frames_ = 0;
    waitFrames_ = 0;
    offerRead_ = false;
    left_ = false;
}

void ShopPilot::beforeFrame(ShopScene& shop, engine::TouchDispatcher& touches)
{
    ++frames_;
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    if (left_ || dialogVisibility__ || frames_ < kSettleFrames) return;
    if (!offerRead_) readOffer(shop);
    // A tap made here ends the frame's work; the exit is considered only once the list is
    // exhausted.
    if (buyNext(shop, touches)) return;
    if (!target_.isSteady(shop.getNextLevelButton())) return;
    const engine::Vec2 at = target_.point();
    engine::log("autoplay: shop, next level at (%.0f, %.0f)", at.x, at.y);
    SteadyTarget::tap(touches, at);
    left_ = true;
}

void ShopPilot::readOffer(ShopScene& shop)
{
    offerRead_ = true;
    std::vector<Offer> offered;
    for (int kind = 0; kind < ShopScene::kItemCount; ++kind) {
        engine::Node* item = shop.getShopItem(kind);
        // An item without its picture is treated as absent, the same sign buyNext uses for a
        // bought one.
        if (!item || !item->isVisible() || !item->getChildByTag(ShopScene::kItemPictureTag)) continue;
        auto* label = dynamic_cast<engine::Label*>(item->getChildByTag(ShopScene::kItemPriceTag));
        const int price = label ? priceShown(label->getString().c_str()) : -1;
        if (price >= 0) offered.push_back({kind, price, 0});
    }
    list_ = shoppingList(std::move(offered));
    std::string plan;
    for (const Offer& offer : list_) {
        plan.append(" ").append(std::to_string(offer.kind)).append(" $").append(std::to_string(offer.price));
    }
    engine::log("autoplay: shop, money %.0f, buying:%s", static_cast<double>(Level::sharedLevel()->getMoney()),
                plan.empty() ? " nothing" : plan.c_str());
}

bool ShopPilot::buyNext(ShopScene& shop, engine::TouchDispatcher& touches)
{
    // Skipping costs no frame: the loop moves on until it finds an item to tap or runs out. The
    // tap count returns to 0 with each step, so it always belongs to the current entry.
    while (next_ < list_.size()) {
        const Offer& offer = list_[next_];
        engine::Node* item = shop.getShopItem(offer.kind);
        engine::Node* picture = item ? item->getChildByTag(ShopScene::kItemPictureTag) : nullptr;
        // Bought (the item left the desk), out of reach, or tapped twice already: the next one.
        if (!picture || !item->isVisible() || tapsOnItem_ >= 2 ||
            !(Level::sharedLevel()->getMoney() > static_cast<float>(offer.price))) {
            ++next_;
            tapsOnItem_ = 0;
            continue;
        }
        const engine::Vec2 at = SteadyTarget::middleOnScreen(*picture);
        engine::log("autoplay: shop, item %d tap %d at (%.0f, %.0f)", offer.kind, tapsOnItem_ + 1, at.x, at.y);
        SteadyTarget::tap(touches, at);
        ++tapsOnItem_;
        // The next 15 calls only count down, so the following tap comes on the sixteenth at the
        // earliest.
        waitFrames_ = kTapGapFrames;
        return true;
    }
    return false;
}

} // namespace desktop
