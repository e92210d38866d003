// Opening the shop: effects stopped, the rating prompt at its levels, power-ups of the last level
// ended, day or night, the stretch to the window, the greeting, the seller, the saved game, the
// banner and the rate-limited full-screen ad, and the automatic test's press.
#include <string>

#include "Classes/core/GameTypes.h"
#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/shop/ShopScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVPersistence.h"
#include "engine/core/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/SettingsStore.h"
#include "shop_fixture.h"

namespace shoptest {
namespace {

// Adds nothing to ShopTest. The tests set modes, hours or switches first and open the shop after,
// because what they check is decided on entry; openShop has already run one frame when it returns.
class ShopEntryTest : public ShopTest {};

// The rule is checked twice: on isRatingLevel alone for levels 1 to 400, then through real visits,
// where the host's log shows whether the prompt was really asked for.
TEST_F(ShopEntryTest, TheRatingPromptComesAtLevelTenAndEveryEighthUpTo170AndNeverAfter)
{
    int prompts = 0;
    for (int level = 1; level <= 400; ++level) {
        const bool expected = level >= 10 && level <= 170 && (level - 10) % 8 == 0;
        EXPECT_EQ(ShopScene::isRatingLevel(level), expected) << "level " << level;
        prompts += ShopScene::isRatingLevel(level);
    }
    // From 10 to 170 in steps of 8 there are (170 - 10) / 8 + 1 = 21 levels, both ends counted.
    EXPECT_EQ(prompts, 21) << "21 levels ask for a rating";

    struct Visit {
        int level;
        std::size_t prompts;
    };
    // 178 and 186 fit the step of eight but lie past 170, so they catch a missing upper bound; 9
    // and 11 sit on either side of the first prompt.
    for (const Visit& visit : {Visit{10, 1}, Visit{18, 1}, Visit{170, 1}, Visit{9, 0}, Visit{11, 0}, Visit{178, 0}, Visit{186, 0}}) {
        // The log runs on through the whole test, so without clearing it a prompt from an earlier
        // visit would be counted again.
        host->calls.clear();
        ASSERT_NE(openShop(visit.level, 1e7f), nullptr);
        EXPECT_EQ(host->count("showRateAppPrompt"), visit.prompts) << "a shop before level " << visit.level;
    }
}

TEST_F(ShopEntryTest, EnteringStopsTheEffectsAndEndsTheLastLevelsPowerUps)
{
    // The scene is opened by hand here: openShop resets the game and makes the scene in one go,
    // which leaves no moment to hand out power-ups in between.
    Level* state = Level::sharedLevel();
    state->resetGame();
    state->setCurLevel(4);
    state->changeMoney(3000);
    state->setStrengthPowerUp(7.0f);
    state->setBitwise(BIT_NEW_HIGH_SCORE | BIT_LUCKY_CLOVER | BIT_ROCK_BOOK | BIT_DIAMOND_POLISH | BIT_GOAL_ANNOUNCED);
    state->setDynamiteCount(3);
    // Setting up may have made audio calls of its own; from here on only the shop's entry is
    // counted.
    recordedAudio().clearCalls();
    engine::Director::getInstance().replaceScene(ShopScene::scene());
    step();
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(recordedAudio().countCalls("stopAllEffects"), 1u) << "the level's sounds stop";
    EXPECT_FLOAT_EQ(state->getStrengthPowerUp(), 0) << "the drink lasted one level";
    // Five marks went in and the whole mask is compared, so a power-up bit left behind fails as
    // surely as a lost high-score bit.
    EXPECT_EQ(state->getBitwise(), BIT_NEW_HIGH_SCORE) << "only the new-high-score mark stays";
    EXPECT_EQ(state->getDynamiteCount(), 3) << "dynamite sticks are kept";
    EXPECT_FLOAT_EQ(state->getMoney(), 3000);
}

TEST_F(ShopEntryTest, DayOrNightFollowsTheModeAndTheLocalHour)
{
    struct Case {
        int mode;
        int hour;
        bool night;
    };
    // Mode 0 goes by the hour, and the cases sit on its edges: 5 is night and 6 is day, 17 is day
    // and 18 is night. Modes 1 and 2 are tried at hours that would give the opposite in mode 0,
    // such as day at 2 o'clock.
    const Case cases[] = {{0, 5, true}, {0, 6, false}, {0, 12, false}, {0, 17, false}, {0, 18, true}, {0, 23, true},
                          {1, 2, false}, {1, 12, false}, {2, 12, true}, {2, 2, true}};
    for (const Case& c : cases) {
        QVPersistence::sharedInstance()->setBackgroundMode(c.mode);
        clock.setHourOverride(c.hour);
        ASSERT_NE(openShop(2, 1000), nullptr);
        EXPECT_EQ(shop()->showsNight(), c.night) << "mode " << c.mode << " at " << c.hour << " o'clock";
        EXPECT_EQ(shop()->getAutoBackground(), c.mode == 0);
        EXPECT_EQ(shop()->getDayBackground(), c.mode == 1);
        EXPECT_EQ(shop()->getNightBackground(), c.mode == 2);
    }
    // Random: one of day or night, and the hour does not matter.
    QVPersistence::sharedInstance()->setBackgroundMode(3);
    bool sawDay = false, sawNight = false;
    for (int visit = 0; visit < 12; ++visit) {
        // openShop seeds the random generator with the same 1 on each visit, so the clock is what
        // this loop changes from one visit to the next.
        advanceClock(1);
        clock.setHourOverride(12);
        ASSERT_NE(openShop(2, 1000), nullptr);
        // Not equal means that exactly one of the two flags is set, never both or neither.
        EXPECT_NE(shop()->getDayBackground(), shop()->getNightBackground());
        EXPECT_FALSE(shop()->getAutoBackground());
        EXPECT_EQ(shop()->showsNight(), shop()->getNightBackground());
        (shop()->showsNight() ? sawNight : sawDay) = true;
    }
    // Each visit marks the flag of the side it showed; both must be marked after the twelve
    // visits.
    EXPECT_TRUE(sawDay && sawNight) << "a random background is sometimes day, sometimes night";
}

TEST_F(ShopEntryTest, TheBackgroundTheDeskAndTheShelfStretchToTheWindowsWidth)
{
    ASSERT_NE(openShop(2, 1000), nullptr);
    // The pictures are taken as 480 wide, so a window 576 units wide would give a stretch of 1.2.
    const float stretch = engine::Director::getInstance().getWinSize().width / 480;
    // At a stretch near 1 the scale checks below would pass on pictures nobody had stretched.
    ASSERT_GT(stretch, 1.1f) << "a 16:9 window is wider than the pictures";
    ASSERT_NE(shop()->getBackgroundSprite(), nullptr);
    ASSERT_NE(shop()->getDeskSprite(), nullptr);
    engine::Node* shelf = shop()->getChildByTag(ShopScene::kStretchedChildTag);
    ASSERT_NE(shelf, nullptr) << "the scene file has the shelf";
    EXPECT_FLOAT_EQ(shop()->getBackgroundSprite()->getScaleX(), stretch);
    EXPECT_FLOAT_EQ(shop()->getDeskSprite()->getScaleX(), stretch);
    EXPECT_FLOAT_EQ(shelf->getScaleX(), stretch);
    EXPECT_FLOAT_EQ(shop()->getBackgroundSprite()->getScaleY(), 1) << "only along x";
}

TEST_F(ShopEntryTest, TheSellerGreetsAndTheButtonSaysNextLevel)
{
    ASSERT_NE(openShop(2, 1000), nullptr);
    ASSERT_NE(shop()->getDescriptionLabel(), nullptr);
    EXPECT_EQ(shop()->getDescriptionLabel()->getString(), text("seller_talk"));
    // Guards the comparison above, which would also hold if the label and the looked-up text were
    // both empty.
    EXPECT_FALSE(text("seller_talk").empty());
    ASSERT_NE(shop()->getNextLevelLabel(), nullptr);
    EXPECT_EQ(shop()->getNextLevelLabel()->getString(), text("next_level"));
    ASSERT_NE(shop()->getNextLevelButton(), nullptr) << "the button is bound";
}

TEST_F(ShopEntryTest, EnteringSavesTheGameAndAsksForTheBannerThenTheFullScreenAdAtMostEveryFiveMinutes)
{
    // The interval starts anew and then 301 seconds pass, one more than five minutes, so the first
    // visit is due an ad whatever earlier tests did.
    ProjectUtils::restartInterstitialInterval();
    advanceClock(301);
    ASSERT_NE(openShop(6, 8000), nullptr);
    EXPECT_TRUE(QVPersistence::sharedInstance()->getSavedGame());
    EXPECT_EQ(QVPersistence::sharedInstance()->getSavedLevel(), 6);
    EXPECT_EQ(QVPersistence::sharedInstance()->getSavedMoney(), 8000);
    // The whole list is compared, so the order counts and any further host call on entry fails
    // too.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"locateBannerAds 0 1", "showInterstitial"}))
        << "the banner is placed, then the full-screen ad asked for";

    host->calls.clear();
    // Only about 100 of the 300 seconds have gone by since the ad: the banner is asked for again,
    // the ad is not.
    advanceClock(100);
    ASSERT_NE(openShop(7, 9000), nullptr);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"locateBannerAds 0 1"})) << "no second ad within five minutes";
}

TEST_F(ShopEntryTest, EnteringWritesTheSavedGameFlagAndItsCheckpointInOneSave)
{
    // What a game lost at level 3 with $2132 left behind.
    QVPersistence* settings = QVPersistence::sharedInstance();
    Level::sharedLevel()->setCurLevel(3);
    Level::sharedLevel()->changeMoney(2132);
    settings->saveCheckpoint();
    settings->setSavedGame(false);
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    // Read after the set-up's own writes, so that the difference below belongs to opening the shop
    // alone.
    const uint64_t saves = store.savesWritten();
    ASSERT_NE(openShop(2, 1303), nullptr);
    EXPECT_EQ(store.savesWritten(), saves + 1) << "apart, a kill between the two saves made the lost game resumable";
    // The reload comes before the checks so that they read what was stored. Level 2 and $1303
    // differ from the lost game's 3 and $2132, which shows that flag and checkpoint belong
    // together.
    store.reload();
    EXPECT_TRUE(settings->getSavedGame());
    EXPECT_EQ(settings->getSavedLevel(), 2);
    EXPECT_EQ(settings->getSavedMoney(), 1303);
}

TEST_F(ShopEntryTest, TheAutomaticTestPressesNextLevelAfterFiveSeconds)
{
    DebugOptionScene::setShowAutoTestBtn(true);
    ASSERT_NE(openShop(2, 1000), nullptr);
    // 4.9 and 0.2 seconds put the two checks on either side of the five-second mark.
    runFor(4.9);
    EXPECT_FALSE(shop()->getIsLeaving()) << "not before five seconds";
    runFor(0.2);
    EXPECT_TRUE(shop()->getIsLeaving()) << "pressed at five seconds";
    EXPECT_GE(secondsUntilAsked(SCENE_LEVEL), 0) << "and on to the level";

    // The switch is static and outlives the scene, so it is turned off before a fresh shop is
    // opened; six seconds then go past the moment of the press.
    DebugOptionScene::setShowAutoTestBtn(false);
    ASSERT_NE(openShop(2, 1000), nullptr);
    runFor(6);
    EXPECT_FALSE(shop()->getIsLeaving()) << "without the switch nobody presses";
}

TEST_F(ShopEntryTest, TheSellerWavesThenTalksThenWaitsThenBlinks)
{
    ASSERT_NE(openShop(2, 1000), nullptr);
    engine::SkeletonAnimation* seller = shop()->getSellerAnimation();
    ASSERT_NE(seller, nullptr) << "the seller's skeleton is read";
    EXPECT_FLOAT_EQ(seller->getScale(), 1) << "the skeleton's own scale is applied while reading";
    EXPECT_FLOAT_EQ(seller->getTimeScale(), 0.85f);
    EXPECT_EQ(seller->getCurrentAnimationName(0), "hi");
    // Only changes of name are noted, so an animation that lasts many frames appears once.
    // Comparing the full list after 1200 frames also proves that nothing follows the blink in that
    // time.
    std::vector<std::string> seen{"hi"};
    for (int frame = 0; frame < 60 * 20; ++frame) {
        step();
        const std::string& now = seller->getCurrentAnimationName(0);
        if (now != seen.back()) seen.push_back(now);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"hi", "talk", "wait", "blink"}));
}

} // namespace
} // namespace shoptest
