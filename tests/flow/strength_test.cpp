// Strength bought in the shop and strength found in a treasure bag add up: the drink gives 7 and a
// bag in the level that follows adds 9, so the rest of the level reels in with 16. The real shop,
// its taps and its next-level button, then the real level's catch cycle.
#include "Classes/core/GameTypes.h"
#include "Classes/level/LevelScene.h"
#include "Classes/objects/TreasureBagSprite.h"
#include "Classes/rig/ClawNode.h"
#include "Classes/shop/ShopScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/ControlButton.h"
#include "flow_fixture.h"

namespace flowtest {
namespace {

class StrengthTest : public FlowTest {};

// A seed after which a bag's first draw gives strength (the fourth of six outcomes, no clover).
long seedForStrength()
{
    for (long seed = 1;; ++seed) {
        srand48(seed);
        if (lrand48() % 6 == 3) return seed;
    }
}

TEST_F(StrengthTest, ABagsStrengthAddsToTheShopsDrinkSevenAndNineMakeSixteen)
{
    ShopScene* shop = openShop(2, 5000);
    ASSERT_NE(shop, nullptr);
    engine::Node* drink = shop->getShopItem(SHOP_ITEM_STRENGTH_DRINK);
    drink->setTag(150);  // on offer at $150
    drink->setVisible(true);
    const engine::Vec2 onTheDrink(shop->getShopNode()->getPositionX() + ShopScene::kItemSpacing * static_cast<float>(SHOP_ITEM_STRENGTH_DRINK), 160);
    tap(onTheDrink);
    step();
    tap(onTheDrink);
    step();
    Level* state = Level::sharedLevel();
    ASSERT_FLOAT_EQ(state->getStrengthPowerUp(), 7.0f) << "the drink";

    tap(centreOf(shop->getNextLevelButton()));
    const double pressed = now();
    while (runningSceneType() != SCENE_LEVEL && now() - pressed < 5) step();
    ASSERT_EQ(runningSceneType(), SCENE_LEVEL);
    while (bitwise__ & PLAY_INTRO_RUNNING || now() - pressed < 2) step();
    ASSERT_FLOAT_EQ(state->getStrengthPowerUp(), 7.0f) << "the drink lasts into the level";

    // Bags brought up until one holds strength (the seed makes it the first, unless something
    // else on the field draws a random number in between).
    LevelScene* level = runningLayer<LevelScene>();
    ASSERT_NE(level, nullptr);
    ClawNode* claw = level->getClawNode();
    const long seed = seedForStrength();
    for (int bag = 0; bag < 40 && state->getStrengthPowerUp() == 7.0f; ++bag) {
        claw->stopAllActions();
        TreasureBagSprite* caught = TreasureBagSprite::create();
        claw->addChild(caught);
        claw->setPulledLevelObjSpr(caught);
        srand48(seed + bag);
        engine::NotificationCenter::getInstance().postNotification("finish-pull");  // home with the bag
        runFor(1.5);
    }
    EXPECT_FLOAT_EQ(state->getStrengthPowerUp(), 16.0f) << "7 from the shop and 9 from the bag";
}

} // namespace
} // namespace flowtest
