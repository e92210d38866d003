#pragma once
// The shop between two levels, built from the scene file "ShopScene". A seller behind a desk, up
// to five power-ups in a row on the desk, each with a price drawn for this visit so that the whole
// offer never costs more than the player's money. The first tap on an item shows what it does, a
// second tap on it buys it while the money is more than its price. The next-level button leaves
// for the next level; the back key asks whether to go back to the menu.
//
// Entering the stage also writes the saved game's checkpoint (money and items bought here are
// not in it), ends the power-ups of the level just played, may ask the host for a rating prompt
// and a full-screen ad, and picks day or night by the background mode and the local hour.
//
// Needs the director, the scene-file loaders (GameApplication::registerLoaders) and the sprite
// sheets (the game splash loads them). Engine thread only.
#include <string>

#include "Classes/state/BackgroundChoice.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/SceneBinding.h"

namespace engine {
class ControlButton;
class Label;
class Scene;
class SkeletonAnimation;
class Sprite;
}
namespace nembrisk {
class DialogDirector;
class StringResource;
}
class Level;

class ShopScene : public engine::Layer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr int kItemCount = 5;
    // An item node's children: its picture, its price label and the tag behind the price.
    static constexpr int kItemPictureTag = 0;
    static constexpr int kItemPriceTag = 1;
    static constexpr int kItemPriceTagBackTag = 2;
    // The scene file's child that stretches with the background and the desk (the shelf).
    static constexpr int kStretchedChildTag = 18;
    // Items stand this far apart along the row; a touch counts for the slot whose centre is
    // within half of it.
    static constexpr float kItemSpacing = 60;
    static constexpr float kSelectedItemScale = 1.25f;
    static constexpr float kSelectSeconds = 0.1f;
    static constexpr float kLeaveDelaySeconds = 1.0f;
    static constexpr float kToMenuDelaySeconds = 1.1f;
    static constexpr float kAutoTestPressSeconds = 5.0f;
    static constexpr float kStrengthDrinkPower = 7.0f;
    static constexpr float kSellerScale = 0.25f;
    static constexpr float kSellerTimeScale = 0.85f;
    // The rating prompt comes at levels 10, 18, ... 170 (the level about to be played).
    static constexpr int kFirstRatingLevel = 10;
    static constexpr int kRatingLevelStep = 8;
    static constexpr int kLastRatingLevel = 170;
    // Redraws of the offer before falling back to the lowest prices (see generateShopItems).
    static constexpr int kMaxOfferDraws = 10000;

    // The shop opened from its scene file, tagged SCENE_SHOP; null when the file cannot be read.
    static engine::Scene* scene();
    static ShopScene* create();

    // The sprite frame of an item kind; "wrong resource type" for anything else.
    static const char* getItemResource(int type);
    // The localised description of an item kind; empty for anything else.
    static std::string getShopItemDescription(int type);
    // Whether the rating prompt is asked for when the shop opens before `level`.
    static bool isRatingLevel(int level);

    bool init() override;
    void onEnter() override;
    void touchesBegan(const engine::TouchSet& touches) override;
    // Back to immersive full screen, then the exit question (or closing the dialog on top).
    void keyBackClicked() override;

    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

    // Draws the prices and which items are on offer until the whole row (hidden items too) costs
    // no more than the player's money.
    void generateShopItems();
    // Reads the background mode (its three flags).
    void setBackgroundMode();
    // Reports the bought counters that stand at 1, 30 or 100 to the achievements.
    void checkingAchievementCondition();

    void onNextLevelButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    void nextScene();
    void onExitShopClickListener(engine::Ref* sender);
    void onYesExitDialogListener();
    void onNoExitDialogListener();
    void toMenuScene();

    void receiveShowDialogNotification(engine::Ref* object);
    void receiveHideDialogNotification(engine::Ref* object);

    // The item node of a kind (index = SHOP_ITEM_TYPE), or null.
    engine::Node* getShopItem(int type) const;
    int getSelectedItem() const { return selectedItem; }
    bool getIsLeaving() const { return isLeaving; }
    bool getHasTriedToBuy() const { return hasTriedToBuy; }
    bool getAutoBackground() const { return background_.automatic; }
    bool getDayBackground() const { return background_.day; }
    bool getNightBackground() const { return background_.night; }
    // Whether the night pictures are shown on this visit.
    bool showsNight() const { return night_; }
    engine::SkeletonAnimation* getSellerAnimation() const { return sellerAnimation.get(); }
    engine::Node* getShopNode() const { return shop_.get(); }
    engine::Label* getDescriptionLabel() const { return descriptionLabel_.get(); }
    engine::Label* getNextLevelLabel() const { return nextLevelLabel_.get(); }
    engine::Sprite* getSpeechBubbleSprite() const { return speechBubbleSpr_.get(); }
    // The player's money on its tag at the desk's left, as every purchase is judged against it.
    engine::Label* getMoneyLabel() const { return moneyLabel_.get(); }
    engine::Sprite* getMoneyTagSprite() const { return moneyTagSpr_.get(); }
    engine::ControlButton* getNextLevelButton() const { return nextLevelBtn_.get(); }
    engine::Sprite* getBackgroundSprite() const { return backgroundSpr_.get(); }
    engine::Sprite* getDeskSprite() const { return deskSpr_.get(); }

    ShopScene();

protected:
    ~ShopScene() override;

private:
    engine::Node* buildItem(int type, int price, bool visible);
    void buyItem(int type);
    // One log line of what is on offer at which price (slot numbers first).
    void logOffer() const;
    void useDayOrNightPictures();
    void startSeller();
    // Shows the description (or hides it with its bubble when `text` is null).
    void showSellerWords(const std::string* text);
    // The money read-out: "$N", with the tag widened and the coin and text centred on it.
    void showMoney();

    engine::RefPtr<engine::Node> shop_;
    engine::RefPtr<engine::Label> descriptionLabel_;
    engine::RefPtr<engine::Sprite> deskSpr_;
    engine::RefPtr<engine::Node> sellerNode_;
    engine::RefPtr<engine::Label> nextLevelLabel_;
    engine::RefPtr<engine::Sprite> backgroundSpr_;
    engine::RefPtr<engine::ControlButton> nextLevelBtn_;
    engine::RefPtr<engine::Sprite> speechBubbleSpr_;
    engine::RefPtr<engine::Sprite> moneyTagSpr_;
    engine::RefPtr<engine::Sprite> moneyIconSpr_;
    engine::RefPtr<engine::Label> moneyLabel_;
    float moneyTagScaleX_ = 1;  // as the scene file sets it: the narrowest the tag gets

    engine::RefPtr<engine::Node> shopItems[kItemCount];
    int selectedItem = -1;
    engine::RefPtr<engine::SkeletonAnimation> sellerAnimation;
    bool isLeaving = false;
    BackgroundChoice background_;
    bool hasTriedToBuy = false;
    bool night_ = false;

    Level* level_ = nullptr;  // shared services: not owned
    nembrisk::StringResource* stringResource_ = nullptr;
    nembrisk::DialogDirector* dialogDirector_ = nullptr;
};

class ShopSceneLoader : public engine::LayerLoader {
public:
    static ShopSceneLoader* loader() { return engine::createAutoreleased<ShopSceneLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return ShopScene::create(); }
};
