/*
 * Runs one visit to the shop between two levels. On entry a row of five items is drawn with random
 * prices and visibility that fit the player's money, day or night pictures are put in, and the
 * resumable game is saved. The first touch on an item selects it and makes the seller describe it,
 * and a second touch tries to buy it. Money and purchases live in the shared Level, bought
 * counters in QVPersistence. The visit ends towards the level or the menu, and one leaving flag
 * keeps the two ways from both running.
 */
#include "Classes/shop/ShopScene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Classes/core/GameConfig.h"
#include "Classes/core/GameTypes.h"
#include "Classes/core/ScreenFit.h"
#include "Classes/core/Texts.h"
#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/dialogs/DialogSteps.h"
#include "Classes/dialogs/SceneSteps.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/BackgroundChoice.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "Classes/state/QVSoundMusic.h"
#include "engine/actions/Actions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/AssetProblems.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/DialogDirector.h"
#include "foundation/MemberBinding.h"
#include "foundation/StringResource.h"
#include "foundation/Trace.h"

namespace {

// This name picks the scene file whose node and selector names must match the strings compared in
// onAssignMember and onResolveControlSelector.
constexpr const char* kSceneFile = "ShopScene";
constexpr const char* kAutoTestTimer = "autoTestNextLevel";
constexpr const char* kBuySound = config::kTillSound;
constexpr const char* kPriceFont = "font/Marker Felt.ttf";
constexpr float kPriceFontSize = 16;
// The price sits below the picture's foot, a little left of its centre; its tag behind it.
const engine::Vec2 kPricePosition(-8, -15);
constexpr int kPriceTagBackZOrder = -1;
constexpr const char* kPriceTagFrame = "price-tag.png";
// Dark ink on the parchment tag; the tag keeps this much room beside the price.
constexpr engine::Color3B kPriceColour{74, 42, 16};
constexpr float kPriceTagMargin = 8;
// The money read-out's coin keeps this much room to its amount, and both this much to the tag's ends.
constexpr float kMoneyIconGap = 3;
constexpr float kMoneyTagMargin = 9;

constexpr const char* kDayBackground = "shop-background.jpg";
constexpr const char* kNightBackground = "shop-background-night.jpg";
constexpr const char* kDayDesk = "shop-desk.png";
constexpr const char* kNightDesk = "shop-desk-night.png";
constexpr const char* kDayShelf = "shop-shelf.png";
constexpr const char* kNightShelf = "shop-shelf-night.png";

constexpr const char* kSellerSkeleton = "spine/seller.json";
constexpr const char* kSellerAtlas = "seller.atlas";
// Spine counts a positive delay from the start of the animation queued before. Talking therefore
// begins 3 s after the wave and the look around 4 s after that, at 7 s of animation time, which
// kSellerTimeScale stretches or shortens.
constexpr float kSellerTalkDelay = 3.0f;
constexpr float kSellerWaitDelay = 4.0f;
constexpr float kSellerBlinkAfterHappy = 3.0f;

// The row's position in the table is the item type, so the table, the SHOP_ITEM_TYPE values and
// the switches below must stay in the same order. The frame name also identifies the item in the
// log.
struct ItemKind {
    const char* frame;
    const char* descriptionKey;
};

// Indexed by SHOP_ITEM_TYPE.
constexpr ItemKind kItemKinds[ShopScene::kItemCount] = {
    {"dynamite.png", "dynamite_desc"},
    {"strength-drink.png", "strength_desc"},
    {"lucky-clover.png", "lucky_clover_desc"},
    {"rock-collectors-book.png", "rock_desc"},
    {"diamond-polish.png", "diamond_polish_desc"},
};

// Guards each lookup in kItemKinds and shopItems that takes a type from a caller. Both arrays have
// kItemCount entries, so -1 and kItemCount are the nearest values turned away.
bool isItemType(int type)
{
    return type >= 0 && type < ShopScene::kItemCount;
}

// One price draw of an item kind at `level` (1 or more), from the random draw `r` (0 or more).
int drawPrice(int type, int level, long r)
{
    // A draw of 0 gives each item's lowest price, which generateShopItems relies on for its
    // fallback row. At level 10 dynamite costs 21 to 320, the drink 100 to 399, the clover 21 to
    // 520, the book 1 to 150 and the polish 201 to 1200. A level of 0 would make the clover and
    // polish divide by zero.
    switch (type) {
    case SHOP_ITEM_DYNAMITE: return static_cast<int>(r % 300) + 2 * level + 1;
    case SHOP_ITEM_STRENGTH_DRINK: return static_cast<int>(r % 300) + 100;
    case SHOP_ITEM_LUCKY_CLOVER: return static_cast<int>(r % (50L * level)) + 2 * level + 1;
    case SHOP_ITEM_ROCK_COLLECTORS_BOOK: return static_cast<int>(r % 150) + 1;
    case SHOP_ITEM_DIAMOND_POLISH: return static_cast<int>(r % (100L * level)) + 201;
    default: return 0;
    }
}

// The bought counters, in item order.
int boughtCounter(QVPersistence* settings, int type)
{
    // An unknown type reads as 0, and setBoughtCounter ignores it in turn, so the pair can be used
    // together for raising a counter by one. A new item needs a case in both.
    switch (type) {
    case SHOP_ITEM_DYNAMITE: return settings->getDynamiteBoughtCounter();
    case SHOP_ITEM_STRENGTH_DRINK: return settings->getStrengthDrinkBoughtCounter();
    case SHOP_ITEM_LUCKY_CLOVER: return settings->getCloverBoughtCounter();
    case SHOP_ITEM_ROCK_COLLECTORS_BOOK: return settings->getBookBoughtCounter();
    case SHOP_ITEM_DIAMOND_POLISH: return settings->getPolishBoughtCounter();
    default: return 0;
    }
}

void setBoughtCounter(QVPersistence* settings, int type, int count)
{
    switch (type) {
    case SHOP_ITEM_DYNAMITE: settings->setDynamiteBoughtCounter(count); break;
    case SHOP_ITEM_STRENGTH_DRINK: settings->setStrengthDrinkBoughtCounter(count); break;
    case SHOP_ITEM_LUCKY_CLOVER: settings->setCloverBoughtCounter(count); break;
    case SHOP_ITEM_ROCK_COLLECTORS_BOOK: settings->setBookBoughtCounter(count); break;
    case SHOP_ITEM_DIAMOND_POLISH: settings->setPolishBoughtCounter(count); break;
    default: break;
    }
}

} // namespace

engine::Scene* ShopScene::scene()
{
    return scenesteps::openFullScreenScene(kSceneFile, SCENE_SHOP);
}

ShopScene* ShopScene::create()
{
    return engine::createAutoreleased<ShopScene>();
}

// An unknown type yields a readable text instead of null, so the result can be printed, but it
// names no sprite frame.
const char* ShopScene::getItemResource(int type)
{
    return isItemType(type) ? kItemKinds[type].frame : "wrong resource type";
}

std::string ShopScene::getShopItemDescription(int type)
{
    return isItemType(type) ? localizedText(kItemKinds[type].descriptionKey) : std::string();
}

bool ShopScene::isRatingLevel(int level)
{
    // The range is tested first, so the remainder is taken of a number that is not negative. Steps
    // are counted from the first rating level and not from 0, so that level itself qualifies with
    // a remainder of 0.
    return level >= kFirstRatingLevel && level <= kLastRatingLevel && (level - kFirstRatingLevel) % kRatingLevelStep == 0;
}

ShopScene::ShopScene() = default;

ShopScene::~ShopScene()
{
    // Gives back the stage that init took.
    scenesteps::leaveStage(this);
}

bool ShopScene::init()
{
    if (!engine::Layer::init()) return false;

    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // Both observers only switch the dialog flag that touchesBegan checks. The callbacks capture
    // this object directly.
    centre.addObserver(this, "nembrisk-show-dialog", [this](engine::Ref* object) { receiveShowDialogNotification(object); });
    centre.addObserver(this, "nembrisk-hide-dialog", [this](engine::Ref* object) { receiveHideDialogNotification(object); });

    scenesteps::takeStage(this);

    // The shared level is fetched once here and then used without a null check from onEnter
    // onwards, so init must have succeeded before the scene is entered.
    level_ = Level::sharedLevel();
    stringResource_ = nembrisk::StringResource::sharedInstance();
    dialogDirector_ = nembrisk::DialogDirector::sharedDirector();
    return true;
}

bool ShopScene::onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this || !memberName) return false;
    // The money tag's scale as the scene file sets it is the narrowest the tag gets.
    if (std::strcmp(memberName, "moneyTagSpr") == 0) {
        // The scale has to be taken at binding time, because showMoney later overwrites it.
        // Reading it from the sprite afterwards would make a widened tag the new minimum, and the
        // tag could never shrink back after a purchase.
        const bool bound = nembrisk::bindMember(moneyTagSpr_, node, memberName);
        if (bound && moneyTagSpr_) moneyTagScaleX_ = moneyTagSpr_->getScaleX();
        return bound;
    }
    using nembrisk::NamedMember;
    // Each name pairs a member variable with a node of the scene file. The rest of the class tests
    // most of these members for null, so a scene file that lacks one still opens with that part
    // left out.
    return nembrisk::bindNamedMember(memberName, node,
                                     NamedMember{"shop", shop_},
                                     NamedMember{"descriptionLabel", descriptionLabel_},
                                     NamedMember{"deskSpr", deskSpr_},
                                     NamedMember{"sellerNode", sellerNode_},
                                     NamedMember{"nextLevelLabel", nextLevelLabel_},
                                     NamedMember{"backgroundSpr", backgroundSpr_},
                                     NamedMember{"nextLevelBtn", nextLevelBtn_},
                                     NamedMember{"speechBubbleSpr", speechBubbleSpr_},
                                     NamedMember{"moneyIconSpr", moneyIconSpr_},
                                     NamedMember{"moneyLabel", moneyLabel_});
}

engine::MenuHandler ShopScene::onResolveMenuItemSelector(engine::Ref*, const char*)
{
    // The empty handler means that no menu item in the scene file is wired to this class. The one
    // button comes through onResolveControlSelector.
    return {};
}

engine::ControlHandler ShopScene::onResolveControlSelector(engine::Ref* target, const char* selector)
{
    // The comparison is exact and includes the closing colon, so renaming the selector in the
    // scene file without changing this string leaves the button without a handler.
    if (target == this && selector && std::strcmp(selector, "onNextLevelButtonClickListener:") == 0) {
        return [this](engine::Ref* sender, unsigned event) { onNextLevelButtonClickListener(sender, event); };
    }
    return {};
}

engine::Node* ShopScene::getShopItem(int type) const
{
    // Gives null for an unknown type, and also for a valid one while no row has been built.
    return isItemType(type) ? shopItems[type].get() : nullptr;
}

void ShopScene::onEnter()
{
    engine::Layer::onEnter();

    engine::AudioPlayer::shared().stopAllEffects();

    // The level number is already the one to be played next.
    const int nextLevel = level_->getCurLevel();
    if (isRatingLevel(nextLevel)) ProjectUtils::showRateAppPrompt();

    // The offer is drawn from the money and level as they stand on arrival. The power-up reset
    // follows here, before a touch can reach the shelf, so it cannot undo what is bought during
    // this visit.
    generateShopItems();
    logOffer();
    level_->resetPowerUps();

    // The mode must be read before the pictures are chosen, since useDayOrNightPictures works from
    // the stored choice.
    setBackgroundMode();
    useDayOrNightPictures();

    const float stretch = windowWidthStretch();
    if (backgroundSpr_) backgroundSpr_->setScaleX(stretch);
    if (deskSpr_) deskSpr_->setScaleX(stretch);
    // The child with this tag is the shelf, the same one that useDayOrNightPictures looks up. It
    // is no bound member, so it is found by tag both times.
    stretchToWindowWidth(this, kStretchedChildTag);

    if (descriptionLabel_) {
        descriptionLabel_->setString(localizedText("seller_talk"));
        const engine::Size size = descriptionLabel_->getContentSize();
        descriptionLabel_->setDimensions(engine::Size(size.width * descriptionLabel_->getScaleX(), size.height));
    }
    if (nextLevelLabel_) nextLevelLabel_->setString(localizedText("next_level"));
    showMoney();

    startSeller();

    // Saved after the power-up reset and before the first purchase is possible. This is the game
    // that stays behind when the player leaves for the menu.
    QVPersistence::sharedInstance()->saveResumableGame();

    ProjectUtils::locateBannerAds(0, true);
    ProjectUtils::showInterstitial();

    if (DebugOptionScene::doesShowAutoTestBtn()) {
        // The automatic test goes through the same handler as a real press, so the leaving flag,
        // the seller's reaction and the delay apply to it too.
        scheduleOnce(kAutoTestTimer, [this](float) { onNextLevelButtonClickListener(this, 0); }, kAutoTestPressSeconds);
    }
}

void ShopScene::setBackgroundMode()
{
    background_ = BackgroundChoice::read();
}

void ShopScene::useDayOrNightPictures()
{
    // The answer is kept in one flag and used for all three pictures, so background, desk and
    // shelf agree even if the hour changes between two calls.
    night_ = background_.showsNightNow();
    scenesteps::showImageFile(backgroundSpr_.get(), night_ ? kNightBackground : kDayBackground);
    scenesteps::showImageFile(deskSpr_.get(), night_ ? kNightDesk : kDayDesk);
    scenesteps::showImageFile(dynamic_cast<engine::Sprite*>(getChildByTag(kStretchedChildTag)), night_ ? kNightShelf : kDayShelf);
}

void ShopScene::startSeller()
{
    // Without the node there is nowhere to hang the skeleton. The member then stays null, and
    // buyItem and the next-level handler check it before each reaction, so the shop works without
    // a seller.
    if (!sellerNode_) return;
    sellerAnimation = engine::SkeletonAnimation::createWithFile(kSellerSkeleton, kSellerAtlas, kSellerScale);
    if (!sellerAnimation) {
        engine::log("ShopScene: no seller skeleton, the shop opens without its seller");
        return;
    }
    sellerAnimation->setTimeScale(kSellerTimeScale);
    sellerNode_->addChild(sellerAnimation.get());
    // He waves, talks while the greeting is read, looks around once, then only blinks.
    sellerAnimation->setAnimation(0, "hi", true);
    sellerAnimation->addAnimation(0, "talk", true, kSellerTalkDelay);
    sellerAnimation->addAnimation(0, "wait", false, kSellerWaitDelay);
    // With a delay of 0 the blinking follows as soon as the single look around has ended, and it
    // loops until a purchase or the departure replaces the track.
    sellerAnimation->addAnimation(0, "blink", true, 0);
}

engine::Node* ShopScene::buildItem(int type, int price, bool visible)
{
    engine::Node* item = engine::Node::create();
    // The item's place in the row depends on its type alone, so hidden items leave a gap and the
    // others do not close up. touchesBegan reverses this formula to find the item under a finger.
    item->setPosition(kItemSpacing * static_cast<float>(type), 0);
    // The node's tag is the price itself. touchesBegan, buyItem and logOffer read it back from
    // there, so the tag must not be used for anything else.
    item->setTag(price);
    item->setVisible(visible);

    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    // Built once a visit, after the draw. An item without its picture could be neither chosen nor
    // bought: it is not offered, rather than standing there as a bare price.
    if (frames.spriteFrameByName(kItemKinds[type].frame)) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(kItemKinds[type].frame);
        // Anchored at the middle of its foot, the picture grows upwards and to both sides when
        // selected, and its foot stays put on the shelf.
        picture->setAnchorPoint(engine::Vec2(0.5f, 0));
        picture->setPosition(0, 0);
        item->addChild(picture, 0, kItemPictureTag);
    } else {
        engine::logAssetProblem("ShopScene: no sprite frame \"%s\" for item %d; it is not offered", kItemKinds[type].frame, type);
        item->setVisible(false);
    }
    char text[24];
    std::snprintf(text, sizeof text, "$%d", price);
    engine::Label* label = engine::Label::create(text, kPriceFont, kPriceFontSize);
    label->setPosition(kPricePosition);
    label->setColor(kPriceColour);
    item->addChild(label, 0, kItemPriceTag);
    if (frames.spriteFrameByName(kPriceTagFrame)) {
        engine::Sprite* back = engine::Sprite::createWithSpriteFrameName(kPriceTagFrame);
        back->setPosition(kPricePosition);
        // Long prices widen the tag rather than run over its ends.
        const float room = label->getContentSize().width + kPriceTagMargin;
        const float width = back->getContentSize().width;
        // The tag is only ever widened. With a back 40 wide, a price 40 wide needs 48 and gives a
        // scale of 1.2, while a price 20 wide needs 28 and leaves the scale alone. The width test
        // prevents a division by zero.
        if (width > 0 && room > width) back->setScaleX(room / width);
        item->addChild(back, kPriceTagBackZOrder, kItemPriceTagBackTag);
    }
    return item;
}

void ShopScene::generateShopItems()
{
    if (!shop_) {
        engine::log("ShopScene: the scene file has no \"shop\" row; nothing is on offer");
        return;
    }
    // Levels below 1 count as 1, which keeps the divisors in drawPrice above zero.
    const int level = level_->getCurLevel() > 1 ? level_->getCurLevel() : 1;
    const float money = level_->getMoney();
    int prices[kItemCount] = {};
    bool visible[kItemCount] = {};
    for (int draw = 0;; ++draw) {
        // The money at a visit always covers the lowest offer; a game started with less (the
        // developer's --money, a damaged checkpoint) would draw forever, so after many draws the
        // row takes every item's lowest price.
        const bool lowest = draw >= kMaxOfferDraws;
        if (lowest) {
            engine::log("ShopScene: no offer within $%.0f after %d draws; every item at its lowest price",
                        static_cast<double>(money), kMaxOfferDraws);
        }
        float sum = 0;
        bool anyVisible = false;
        for (int type = 0; type < kItemCount; ++type) {
            // The price is drawn even for an item that ends up hidden, because the sum covers the
            // whole row. On the fallback round a draw of 0 stands in for the random number: at
            // level 1 that makes 3 + 100 + 3 + 1 + 201 = 308.
            prices[type] = drawPrice(type, level, lowest ? 0 : lrand48());
            // An item is shown in about two of three draws. The fallback round shows all of them.
            visible[type] = lowest || lrand48() % 3 != 0;
            sum += static_cast<float>(prices[type]);  // hidden items count too
            anyVisible = anyVisible || visible[type];
        }
        // The shelf is never left empty by the draw: if all five came out hidden, dynamite is
        // shown at the price already drawn. The sum does not change, as hidden prices were counted
        // anyway.
        if (!anyVisible) visible[SHOP_ITEM_DYNAMITE] = true;
        // A row that costs too much is thrown away whole, prices and visibility together, and
        // drawn again. The second condition ends the loop on the fallback round whatever the sum
        // is.
        if (sum <= money || lowest) break;
    }

    // The old row goes first, so that entering again does not stack a second set of items on the
    // same places.
    shop_->removeAllChildren();
    for (int type = 0; type < kItemCount; ++type) {
        shopItems[type] = buildItem(type, prices[type], visible[type]);
        shop_->addChild(shopItems[type].get());
    }
}

void ShopScene::logOffer() const
{
    std::string offer;
    for (int type = 0; type < kItemCount; ++type) {
        const engine::Node* item = shopItems[type].get();
        // Null entries occur when there was no row to fill; the log line is then written with an
        // empty offer.
        if (!item || !item->isVisible()) continue;
        char entry[64];
        // The buffer is ample: the longest frame name has 24 characters, and separator, type,
        // spaces, dollar sign and price add fewer than 20.
        std::snprintf(entry, sizeof entry, "%s%d %s $%d", offer.empty() ? "" : ", ", type, kItemKinds[type].frame, item->getTag());
        offer += entry;
    }
    engine::log("ShopScene: before level %d with $%.0f on offer: %s", level_->getCurLevel(),
                static_cast<double>(level_->getMoney()), offer.c_str());
}

void ShopScene::touchesBegan(const engine::TouchSet& touches)
{
    if (touches.empty() || !shop_ || dialogVisibility__) return;
    // Only x matters: the whole height of the screen above and below an item is its slot.
    const float slot = (touches.front()->getLocation().x - shop_->getPositionX() + kItemSpacing / 2) / kItemSpacing;
    // The half spacing added above centres each slot on its item: a touch exactly at item 2 gives
    // 2.5 and so index 2. The negative test must come before the cast, which cuts towards zero and
    // would turn -0.4 into item 0.
    if (slot < 0 || slot >= kItemCount) return;
    const int index = static_cast<int>(slot);

    // Every picture is set back to normal size, the selected one included, and running actions are
    // stopped first so that a growth still under way does not overwrite the reset.
    for (const auto& item : shopItems) {
        engine::Node* picture = item ? item->getChildByTag(kItemPictureTag) : nullptr;
        if (!picture) continue;
        picture->stopAllActions();
        picture->setScale(1.0f);
    }

    engine::Node* item = shopItems[index].get();
    engine::Node* picture = item ? item->getChildByTag(kItemPictureTag) : nullptr;
    if (!item || !item->isVisible() || !picture || !item->getChildByTag(kItemPriceTag)) {
        // Touching an empty slot still moves the selection. The item selected before then needs a
        // fresh first touch, so returning to it cannot buy it at once. A sold item is hidden and
        // ends up here too, so it cannot be bought twice.
        selectedItem = index;
        return;
    }
    if (index != selectedItem) {
        picture->runAction(engine::ScaleTo::create(kSelectSeconds, kSelectedItemScale));
        const std::string description = getShopItemDescription(index);
        showSellerWords(&description);
        selectedItem = index;
        return;
    }
    // Reached only on a second touch of the selected item. The price comes from the item's tag.
    if (level_->getMoney() > static_cast<float>(item->getTag())) buyItem(index);
    else engine::log("Run out of money");
    // Set whether or not the money sufficed. The next-level handler picks the seller's farewell by
    // it.
    hasTriedToBuy = true;
}

void ShopScene::buyItem(int type)
{
    // The caller must have checked that the item exists and is visible and that the money covers
    // it, as nothing here tests that again.
    engine::Node* item = shopItems[type].get();
    const int price = item->getTag();
    level_->changeMoney(-static_cast<float>(price));
    // Dynamite adds up from purchase to purchase. The drink sets the strength to a fixed value, so
    // it does not add to an earlier one. The other three each switch on their own bit and leave
    // the remaining bits as they were.
    switch (type) {
    case SHOP_ITEM_DYNAMITE: level_->setDynamiteCount(level_->getDynamiteCount() + 1); break;
    case SHOP_ITEM_STRENGTH_DRINK: level_->setStrengthPowerUp(kStrengthDrinkPower); break;
    case SHOP_ITEM_LUCKY_CLOVER: level_->setBitwise(level_->getBitwise() | BIT_LUCKY_CLOVER); break;
    case SHOP_ITEM_ROCK_COLLECTORS_BOOK: level_->setBitwise(level_->getBitwise() | BIT_ROCK_BOOK); break;
    case SHOP_ITEM_DIAMOND_POLISH: level_->setBitwise(level_->getBitwise() | BIT_DIAMOND_POLISH); break;
    default: break;
    }
    QVPersistence* settings = QVPersistence::sharedInstance();
    // The counter is raised before the achievements are checked, so the very first purchase of a
    // kind is seen there as 1.
    setBoughtCounter(settings, type, boughtCounter(settings, type) + 1);
    checkingAchievementCondition();

    engine::log("ShopScene: bought %s for $%d: money %.0f, dynamite %d, strength %.1f, power-ups 0x%02x",
                kItemKinds[type].frame, price, static_cast<double>(level_->getMoney()), level_->getDynamiteCount(),
                static_cast<double>(level_->getStrengthPowerUp()), level_->getBitwise());

    item->setVisible(false);
    showSellerWords(nullptr);
    showMoney();
    QVSoundMusic::sharedSoundMusic()->playEffect(kBuySound, false);
    if (sellerAnimation) {
        sellerAnimation->setAnimation(0, "happy", false);
        sellerAnimation->addAnimation(0, "blink", true, kSellerBlinkAfterHappy);
    }
}

// Null means silence and hides bubble and label, leaving the old words in the hidden label. The
// text is read only during the call, so a pointer to a caller's local string is enough.
void ShopScene::showSellerWords(const std::string* text)
{
    // An empty bubble is no speech: the bubble comes and goes with its words.
    if (speechBubbleSpr_) speechBubbleSpr_->setVisible(text != nullptr);
    if (!descriptionLabel_) return;
    if (text) descriptionLabel_->setString(*text);
    descriptionLabel_->setVisible(text != nullptr);
}

void ShopScene::showMoney()
{
    if (!moneyLabel_) return;
    char text[32];
    std::snprintf(text, sizeof text, "$%.0f", static_cast<double>(level_->getMoney()));
    moneyLabel_->setString(text);
    // The coin and the amount stand side by side, centred on the tag; a long sum widens the tag
    // to the right, its left end stays where the scene file puts it.
    const float iconWidth = moneyIconSpr_ ? moneyIconSpr_->getContentSize().width * moneyIconSpr_->getScaleX() : 0;
    const float gap = moneyIconSpr_ ? kMoneyIconGap : 0;
    const float textWidth = moneyLabel_->getContentSize().width * moneyLabel_->getScaleX();
    const float width = iconWidth + gap + textWidth;
    float centre = 0;
    if (moneyTagSpr_ && moneyTagSpr_->getContentSize().width > 0) {
        const float tagWidth = moneyTagSpr_->getContentSize().width;
        const float shortest = tagWidth * moneyTagScaleX_;
        // Take a tag 60 wide at scale 1, a coin 16 wide and an amount 47 wide. Coin, gap and text
        // make 66, and the margins bring it to 84, so the scale is 1.4 and the centre 12. The
        // contents start at 12 - 33 = -21, which puts the coin at -13 and the amount at -2. The
        // tag's left end is 12 - 42 = -30, as before.
        const float tagShown = std::max(shortest, width + 2 * kMoneyTagMargin);
        centre = (tagShown - shortest) / 2;
        moneyTagSpr_->setScaleX(tagShown / tagWidth);
        moneyTagSpr_->setPositionX(centre);
    }
    const float left = centre - width / 2;
    if (moneyIconSpr_) moneyIconSpr_->setPositionX(left + iconWidth / 2);
    // The position is that of the amount's left edge, so the layout needs the label anchored on
    // its left, whereas the coin above is placed by its middle.
    moneyLabel_->setPositionX(left + iconWidth + gap);
}

void ShopScene::checkingAchievementCondition()
{
    QVPersistence* settings = QVPersistence::sharedInstance();
    // All five counters are looked at after each purchase and not just the one raised, so a
    // counter resting at 1, 30 or 100 is reported again when something else is bought.
    for (int type = 0; type < kItemCount; ++type) {
        const int count = boughtCounter(settings, type);
        if (count == 1 || count == 30 || count == 100) {
            ProjectUtils::checkAchievement(ACHIEVEMENT_SHOP_ITEM, count, static_cast<SHOP_ITEM_TYPE>(type));
        }
    }
}

void ShopScene::onNextLevelButtonClickListener(engine::Ref*, unsigned)
{
    // Either way out sets this flag, so a second press, or a press after "yes" to the menu
    // question, does not queue another scene change.
    if (isLeaving) return;
    // Even a purchase the money did not cover pleases him more than no try at all.
    if (sellerAnimation) sellerAnimation->setAnimation(0, hasTriedToBuy ? "happy" : "sad", false);
    // The scene change waits so that the seller's reaction can be seen first.
    runAction(engine::Sequence::create({engine::DelayTime::create(kLeaveDelaySeconds),
                                        engine::CallFunc::create([this] { nextScene(); }, this)}));
    isLeaving = true;
}

void ShopScene::nextScene()
{
    QVSoundMusic::sharedSoundMusic()->playEffect(kBuySound, false);
    // The goal is worked out before the level scene is requested, while the level number already
    // stands at the level to be played.
    level_->calculateGoal();
    ProjectUtils::attachAdsThenReplaceScene(SCENE_LEVEL);
}

void ShopScene::keyBackClicked()
{
    ProjectUtils::performFullScreen();
    // The back key takes the same path as a click on exit, with null as the sender, which the
    // handler does not use.
    onExitShopClickListener(nullptr);
}

void ShopScene::onExitShopClickListener(engine::Ref*)
{
    // An open dialog closes; on the way out (to the level or the menu) no new question opens.
    if (scenesteps::answeredBeforeExitQuestion(isLeaving)) return;
    // "Yes" goes back to the menu with the game saved, not out of the game: the shop asks so.
    if (!dialogsteps::openExitQuestion("back_to_menu_ques", this, [this] { onYesExitDialogListener(); }, [this] { onNoExitDialogListener(); }))
        engine::log("ShopScene: the exit question could not be opened; the shop stays");
}

void ShopScene::onYesExitDialogListener()
{
    if (isLeaving) return;
    // Set before the dialog closes and the delay starts, so the flag already holds during the
    // whole wait.
    isLeaving = true;  // the next-level button no longer leads to the level as well
    dialogsteps::closeTopDialog();
    // The saved game written on entry stays: the menu offers to resume it.
    runAction(engine::Sequence::create({engine::DelayTime::create(kToMenuDelaySeconds),
                                        engine::CallFunc::create([this] { toMenuScene(); }, this)}));
}

void ShopScene::onNoExitDialogListener()
{
    // Only the question goes away. The leaving flag is untouched, so the visit carries on as
    // before.
    dialogsteps::closeTopDialog();
}

void ShopScene::toMenuScene()
{
    ProjectUtils::attachAdsThenReplaceScene(SCENE_MENU);
}

void ShopScene::receiveShowDialogNotification(engine::Ref*)
{
    // While this is set, touchesBegan drops touches, so a tap meant for the dialog neither selects
    // nor buys an item behind it.
    dialogVisibility__ = true;
}

void ShopScene::receiveHideDialogNotification(engine::Ref*)
{
    dialogVisibility__ = false;
}
