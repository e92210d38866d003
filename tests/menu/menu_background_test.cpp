// The menu's day and night: which pictures the background mode and the local hour show, the random
// mode's fresh draw on each visit and each change, the stretch, and the drifting cloud and
// flickering mine entrance.
#include <cstdlib>

#include "Classes/core/ScreenFit.h"
#include "Classes/state/QVPersistence.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Sprite.h"
#include "menu_fixture.h"

namespace menutest {
namespace {

// What the menu shows for day or night, picture by picture.
void expectPictures(MenuScene* menu, bool night, const std::string& when)
{
    // Sky, ground and gold are checked by the file name of their texture. The other pictures are
    // sheet frames, many of which may share one texture, so they are compared with the frame the
    // cache holds under the expected name.
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    EXPECT_EQ(menu->showsNight(), night) << when;
    EXPECT_EQ(pictureOf(menu->getBackgroundSkySprite()), night ? "menu-background-sky-night.png" : "menu-background-sky.jpg")
        << "sky " << when;
    EXPECT_EQ(pictureOf(menu->getBackgroundSprite()), night ? "menu-background-night.png" : "menu-background.png")
        << "ground " << when;
    EXPECT_EQ(pictureOf(menu->getStartGoldSprite()), night ? "menu-start-gold-night.png" : "menu-start-gold.png")
        << "gold " << when;
    EXPECT_TRUE(menu->getCloudSprite()->isFrameDisplayed(frames.spriteFrameByName(night ? "cloud-night.png" : "cloud.png")))
        << "cloud " << when;
    // The miner, the start sign and the mine's entrance stand in the same light.
    EXPECT_TRUE(menu->getMinerSprite()->isFrameDisplayed(frames.spriteFrameByName(night ? "menu-miner-night.png" : "menu-miner.png")))
        << "miner " << when;
    // The menu item hands out its images as something more general than a sprite, so they are cast
    // before their frame can be asked. A failed ASSERT leaves this helper alone: the calling test
    // is marked as failed but runs on.
    auto* sign = dynamic_cast<engine::Sprite*>(menu->getStartMenuItem()->getNormalImage());
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->isFrameDisplayed(frames.spriteFrameByName(night ? "start-item-night-0.png" : "start-item-0.png"))) << "start sign " << when;
    auto* pressed = dynamic_cast<engine::Sprite*>(menu->getStartMenuItem()->getSelectedImage());
    ASSERT_NE(pressed, nullptr);
    EXPECT_TRUE(pressed->isFrameDisplayed(frames.spriteFrameByName(night ? "start-item-night-1.png" : "start-item-1.png")))
        << "pressed start sign " << when;
    // The entrance may be at any point of its flicker when this is called, so any of the three
    // frames will do as long as it is of the right light.
    bool caveInItsLight = false;
    for (int frame = 0; frame < 3; ++frame) {
        const std::string name = std::string(night ? "cave-night-" : "cave-") + std::to_string(frame) + ".png";
        caveInItsLight = caveInItsLight || menu->getCaveSprite()->isFrameDisplayed(frames.spriteFrameByName(name));
    }
    EXPECT_TRUE(caveInItsLight) << "mine entrance " << when;
}

// A local time of day and whether automatic mode must show night then.
struct TimeCase {
    int hour, minute;
    bool night;
};

class MenuTimeTest : public MenuTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(MenuTimeTest, AutomaticModeIsNightBefore6AndFrom18)
{
    // showMenu runs a frame after it has set the clock. The hour is therefore checked before the
    // pictures, so that a clock at fault is not taken for a wrong choice of picture.
    const TimeCase when = GetParam();
    ASSERT_NE(showMenu(when.hour, when.minute, kAutomatic), nullptr);
    ASSERT_EQ(engine::Clock::current().localHour(), when.hour) << "the clock is set to the wanted time of day";
    EXPECT_TRUE(menu->isAutoBackground());
    expectPictures(menu, when.night, "at " + std::to_string(when.hour) + ":" + std::to_string(when.minute));
}

// Both sides of each border are here: 17:59 is still day and 18:00 night, 5:59 still night and
// 6:00 day. The last argument names the cases, as in At17h59 or At18h0; a colon would not do,
// since test names take only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Hours, MenuTimeTest,
                         ::testing::Values(TimeCase{17, 59, false}, TimeCase{18, 0, true}, TimeCase{5, 59, true}, TimeCase{6, 0, false},
                                           TimeCase{0, 0, true}, TimeCase{12, 0, false}, TimeCase{23, 59, true}),
                         [](const auto& info) { return "At" + std::to_string(info.param.hour) + "h" + std::to_string(info.param.minute); });

TEST_F(MenuTest, DayAndNightModesIgnoreTheHour)
{
    // Each mode is shown at an hour when automatic mode would choose the opposite, so a menu that
    // still looked at the clock would fail.
    ASSERT_NE(showMenu(0, 0, kDay), nullptr);
    EXPECT_TRUE(menu->isDayBackground());
    EXPECT_FALSE(menu->isAutoBackground() || menu->isNightBackground()) << "the flags not chosen are cleared";
    expectPictures(menu, false, "day mode at midnight");
    ASSERT_NE(showMenu(12, 0, kNight), nullptr);
    EXPECT_TRUE(menu->isNightBackground());
    expectPictures(menu, true, "night mode at noon");
}

TEST_F(MenuTest, SkyAndGroundStretchToTheWindowAndTheRestKeepsItsShape)
{
    // A narrow, a middle and a very wide window. showMenu sets the window, so the expected stretch
    // is asked for after it in each round.
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1136, 640}, std::pair{2560, 1080}}) {
        ASSERT_NE(showMenu(12, 0, kAutomatic, false, width, height), nullptr);
        const std::string window = std::to_string(width) + "x" + std::to_string(height);
        EXPECT_FLOAT_EQ(menu->getBackgroundSkySprite()->getScaleX(), windowWidthStretch()) << window;
        EXPECT_FLOAT_EQ(menu->getBackgroundSprite()->getScaleX(), windowWidthStretch()) << window;
        // The casts give the list one element type. Equal scales on both axes are what matters
        // here; the size itself may differ from window to window.
        for (engine::Node* round : {static_cast<engine::Node*>(menu->getTitleSprite()), static_cast<engine::Node*>(menu->getCaveSprite()),
                                    static_cast<engine::Node*>(menu->getMinerSprite()), static_cast<engine::Node*>(menu->getStartGoldSprite())}) {
            EXPECT_FLOAT_EQ(round->getScaleX(), round->getScaleY()) << "round and lettered things are not stretched at " << window;
        }
    }
}

// Whether a random background drawn at clock second `second` is night, as the menu draws it.
bool randomIsNightAt(int64_t second)
{
    // Seeding afresh makes the first draw depend on the second alone, and an odd draw means night.
    // The generator is shared by the whole process, so each call here also resets the sequence for
    // whatever draws next.
    srand48(static_cast<long>(second));
    return lrand48() % 2 == 1;
}

TEST_F(MenuTest, RandomModeDrawsAgainOnEachVisit)
{
    int nights = 0, days = 0;
    for (int visit = 0; visit < 12; ++visit) {
        // The second is the seed. Without this step two visits could fall within the same second
        // and draw the same picture.
        advanceClock(1);
        // An hour of -1 leaves the clock where advanceClock has just put it.
        ASSERT_NE(showMenu(-1, 0, kRandom), nullptr);
        // The clock is read after the menu has drawn and run its frame, so both must fall within
        // the same second for the two draws to agree.
        const bool night = randomIsNightAt(engine::Clock::current().nowSeconds());
        // In random mode the day and night flags carry the result of the draw, and exactly one of
        // them is set.
        EXPECT_EQ(menu->isNightBackground(), night) << "visit " << visit << ": a coin tossed from the clock's second";
        EXPECT_EQ(menu->isDayBackground(), !night) << "visit " << visit;
        EXPECT_FALSE(menu->isAutoBackground());
        expectPictures(menu, night, "random visit " + std::to_string(visit));
        (night ? nights : days)++;
    }
    // The checks in the loop would also pass if each second happened to give the same side. These
    // two make sure that both kinds of picture were really seen.
    EXPECT_GT(nights, 0) << "twelve visits at different seconds show night at least once";
    EXPECT_GT(days, 0) << "and day at least once";
}

TEST_F(MenuTest, RandomModeDrawsAgainOnEachChangeNotification)
{
    ASSERT_NE(showMenu(12, 0, kRandom), nullptr);
    bool sawChange = false;
    for (int change = 0; change < 12; ++change) {
        const bool before = menu->showsNight();
        // A whole second always brings a new seed, whatever fraction of a second the clock stands
        // at.
        runFor(1.0);
        // The expected draw is made before the notification and uses up the first number of the
        // sequence. A menu that did not seed for itself would go on with the second number.
        const bool night = randomIsNightAt(engine::Clock::current().nowSeconds());
        // No frame runs between the post and the checks, so the menu has to draw and rebuild
        // within the post itself.
        engine::NotificationCenter::getInstance().postNotification("change-background-notification");
        EXPECT_EQ(menu->showsNight(), night) << "change " << change << " tosses a fresh coin";
        expectPictures(menu, night, "after change " + std::to_string(change));
        // Equal draws in a row are allowed; at least one of the twelve changes has to turn day
        // into night or back.
        sawChange = sawChange || night != before;
    }
    EXPECT_TRUE(sawChange) << "the pictures follow the new draws";
}

TEST_F(MenuTest, AChangeToAnotherModeRebuildsTheBackgroundAtOnce)
{
    ASSERT_NE(showMenu(12, 0, kDay), nullptr);
    expectPictures(menu, false, "day mode");
    // Saving the mode is followed by the notification, as both are needed: the setting holds the
    // choice and the notification makes the open menu take it up.
    QVPersistence::sharedInstance()->setBackgroundMode(kNight);
    engine::NotificationCenter::getInstance().postNotification("change-background-notification");
    expectPictures(menu, true, "after the change to night");
}

TEST_F(MenuTest, TheCloudCrossesTheSkyInThirtySecondsAndStartsAgainOffTheLeft)
{
    ASSERT_NE(showMenu(), nullptr);
    engine::Sprite* cloud = menu->getCloudSprite();
    // Read after the first frame, so the cloud may already have moved a little from its place in
    // the scene. The tolerance of 1 unit below takes that up.
    const engine::Vec2 start = cloud->getPosition();
    // The cloud leaves the window completely before it starts again: its goal lies 100 units past
    // the right edge, and later crossings begin 100 units before the left one.
    const float goal = windowWidth() + 100;
    runFor(15.0);
    EXPECT_NEAR(cloud->getPositionX(), start.x + (goal - start.x) / 2, 1.0f) << "halfway after 15 s";
    EXPECT_FLOAT_EQ(cloud->getPositionY(), start.y) << "at its own height";
    // 30.1 s in all, which is 0.1 s into the second crossing. That crossing runs from -100 to the
    // goal, so the cloud has done 0.1/30 of the way: in a window 1136 units wide, 1336/300 or
    // about 4.5 units, which puts it near -95.5.
    runFor(15.1);
    EXPECT_NEAR(cloud->getPositionX(), -100 + (goal + 100) * (0.1f / 30), 1.0f) << "back off the left edge and drifting again";
    EXPECT_FLOAT_EQ(cloud->getPositionY(), start.y);
}

TEST_F(MenuTest, AChangeDoesNotDoubleTheCloudsOrTheMineEntrancesAnimations)
{
    ASSERT_NE(showMenu(), nullptr);
    // If a rebuild added its animations without stopping the old ones, the counts below would be
    // 4: one from the opening and three from the changes.
    for (int change = 0; change < 3; ++change) engine::NotificationCenter::getInstance().postNotification("change-background-notification");
    step();
    EXPECT_EQ(menu->getCloudSprite()->numberOfRunningActions(), 1u) << "one drift";
    EXPECT_EQ(menu->getCaveSprite()->numberOfRunningActions(), 1u) << "one flicker";
}

TEST_F(MenuTest, TheMineEntranceFlickersForwardThenBackThenRests)
{
    ASSERT_NE(showMenu(), nullptr);
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    engine::Sprite* cave = menu->getCaveSprite();
    // Frames 0 1 2, then 2 1 0, then a rest of 0.2 s: 1.4 s a round. One frame has run.
    const int expected[] = {0, 1, 2, 2, 1, 0, 0};
    runFor(0.1);  // the middle of each 0.2 s slot
    // Fourteen slots are two full rounds of seven. Frame 2 fills slots 2 and 3; frame 0 fills
    // slots 5 and 6 and then slot 7, the first of the second round, so it stays for 0.6 s.
    for (int slot = 0; slot < 14; ++slot) {
        const int frame = expected[slot % 7];
        const std::string name = "cave-" + std::to_string(frame) + ".png";
        EXPECT_TRUE(cave->isFrameDisplayed(frames.spriteFrameByName(name))) << "slot " << slot << " shows " << name;
        runFor(0.2);
    }
}

} // namespace
} // namespace menutest
