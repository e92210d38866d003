// The level's landscapes: which of day and night the background mode and the local hour show, the
// stretch to the window, and the small animations of each landscape type.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "Classes/core/ScreenFit.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "scenery_fixture.h"

namespace scenerytest {
namespace {

using Mode = int;
// Short names for three of the landscape modes. The fourth, kModeRandom, is written out in the one
// test that uses it.
constexpr Mode kAutomatic = BackgroundSprite::kModeAutomatic, kDay = BackgroundSprite::kModeDay, kNight = BackgroundSprite::kModeNight;

struct TimeCase {
    int hour, minute;
    bool night;
};

// Each case is a local time and whether the automatic mode must show the night landscape then.
class SceneryTimeTest : public SceneryTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(SceneryTimeTest, AutomaticModeShowsNightBefore6AndFrom18)
{
    const TimeCase when = GetParam();
    ASSERT_NE(showLandscapes("Scenery1", kAutomatic, when.hour, when.minute), nullptr);
    // A guard on the fixture: with the clock at another hour, the visibility checks below would
    // say nothing about the case being tested.
    ASSERT_EQ(engine::Clock::current().localHour(), when.hour) << "the clock is set to the wanted time of day";
    BackgroundSprite* day = landscape(false);
    BackgroundSprite* night = landscape(true);
    ASSERT_NE(day, nullptr);
    ASSERT_NE(night, nullptr);
    const std::string at = std::to_string(when.hour) + ":" + std::to_string(when.minute);
    EXPECT_EQ(night->isVisible(), when.night) << "the night landscape at " << at;
    EXPECT_EQ(day->isVisible(), !when.night) << "the day landscape at " << at;
    BackgroundSprite* shown = when.night ? night : day;
    // Just the visible landscape of the pair is held to the window's width here; the hidden one's
    // scale is left open.
    EXPECT_FLOAT_EQ(shown->getScaleX(), windowWidthStretch()) << "the shown landscape spans the window";
}

// The cases stand on both sides of each change: 5:59 is still night and 6:00 is day, 17:59 is
// still day and 18:00 is night. Midnight and noon cover the middle of each span. The name
// generator writes "At5h59" because a GoogleTest name takes no colon.
INSTANTIATE_TEST_SUITE_P(Hours, SceneryTimeTest,
                         ::testing::Values(TimeCase{5, 59, true}, TimeCase{6, 0, false}, TimeCase{17, 59, false}, TimeCase{18, 0, true},
                                           TimeCase{0, 0, true}, TimeCase{12, 0, false}),
                         [](const auto& info) { return "At" + std::to_string(info.param.hour) + "h" + std::to_string(info.param.minute); });

TEST_F(SceneryTest, DayModeAtMidnightShowsTheDayWithoutOwlEyesOrStars)
{
    // Hour 0 would be night in automatic mode, so this shows that a fixed day mode wins over the
    // clock.
    ASSERT_NE(showLandscapes("Scenery0", kDay, 0), nullptr);
    runFor(2);
    // Both landscapes are checked, the hidden night one too: closed eyes and the missing stars
    // follow from the mode, not from which of the two sprites is asked.
    for (bool night : {false, true}) {
        BackgroundSprite* sprite = landscape(night);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->isVisible(), !night);
        engine::Node* eyes = sprite->getChildByTag(BackgroundSprite::kOwlEyesTag);
        ASSERT_NE(eyes, nullptr);
        EXPECT_FALSE(eyes->isVisible()) << "the owl's eyes stay closed by day";
        EXPECT_EQ(eyes->numberOfRunningActions(), 0u) << "no blinking by day";
        EXPECT_EQ(sprite->getChildByTag(BackgroundSprite::kStarSkyTag), nullptr) << "no stars by day";
        EXPECT_NE(sprite->getChildByTag(BackgroundSprite::kLeafFallTag), nullptr) << "the leaves fall day and night";
    }
}

TEST_F(SceneryTest, NightModeAtNoonOpensTheOwlsEyesAndBlinksThem)
{
    ASSERT_NE(showLandscapes("Scenery0", kNight, 12), nullptr);
    BackgroundSprite* night = landscape(true);
    ASSERT_NE(night, nullptr);
    EXPECT_TRUE(night->isVisible());
    EXPECT_FALSE(landscape(false)->isVisible());
    // The cast gives null both for a missing child and for one that is no sprite, so the single
    // assertion after it covers both before displayFrame() is needed.
    auto* eyes = dynamic_cast<engine::Sprite*>(night->getChildByTag(BackgroundSprite::kOwlEyesTag));
    ASSERT_NE(eyes, nullptr);
    EXPECT_TRUE(eyes->isVisible());
    // The blink plays owl-eye-8 down to owl-eye-0, a second a frame.
    std::set<const engine::SpriteFrame*> frames;
    // The frame is read before each second is run, which samples the blink at about 0, 1, up to 8
    // seconds. The set keeps distinct frame pointers, so a frame shown twice or held too long
    // leaves fewer than nine.
    for (int second = 0; second < 9; ++second) {
        frames.insert(eyes->displayFrame());
        runFor(1);
    }
    EXPECT_EQ(frames.size(), 9u) << "nine different eye frames in nine seconds";
}

struct DriftCase {
    const char* layout;
    int type;
    // Tags of the children that must change their x position within three seconds.
    std::vector<int> tags;
};

// Each drift case runs through two tests, one by day and one at night, so a new case must hold for
// both.
class SceneryDriftTest : public SceneryTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(SceneryDriftTest, ByDayThereAreNoStarsButTheDriftingChildrenMove)
{
    const DriftCase drift = GetParam();
    ASSERT_NE(showLandscapes(drift.layout, kDay, 12), nullptr);
    BackgroundSprite* day = landscape(false);
    ASSERT_NE(day, nullptr);
    // The tags belong to one landscape type, so the type read from the layout is confirmed before
    // any child is looked up.
    ASSERT_EQ(day->getType(), drift.type);
    EXPECT_EQ(day->getChildByTag(BackgroundSprite::kStarSkyTag), nullptr) << "no stars by day";
    // Holds the starting x of each child in the order of drift.tags, so before[i] and
    // drift.tags[i] are the same child in the second loop. Adding or skipping an entry in one of
    // them breaks the comparison.
    std::vector<float> before;
    for (int tag : drift.tags) {
        ASSERT_NE(day->getChildByTag(tag), nullptr) << tag;
        before.push_back(day->getChildByTag(tag)->getPositionX());
    }
    runFor(3);
    for (std::size_t i = 0; i < drift.tags.size(); ++i)
        EXPECT_NE(day->getChildByTag(drift.tags[i])->getPositionX(), before[i]) << "child " << drift.tags[i] << " has not moved";
}

TEST_P(SceneryDriftTest, AtNightTheStarsTwinkleOverTheDrift)
{
    const DriftCase drift = GetParam();
    // Noon with the night mode: the stars must come from the mode, since the hour alone would mean
    // day.
    ASSERT_NE(showLandscapes(drift.layout, kNight, 12), nullptr);
    BackgroundSprite* night = landscape(true);
    ASSERT_NE(night, nullptr);
    // Gives the particle system time to emit; the count below has to be above zero.
    runFor(1);
    auto* stars = dynamic_cast<engine::ParticleSystem*>(night->getChildByTag(BackgroundSprite::kStarSkyTag));
    ASSERT_NE(stars, nullptr) << "the star sky";
    EXPECT_GT(stars->getParticleCount(), 0u);
    // The position is in the landscape's own units, as for any child node, so the stretch to the
    // window does not enter into it.
    EXPECT_FLOAT_EQ(stars->getPositionX(), 214);
    EXPECT_FLOAT_EQ(stars->getPositionY(), 304);
}

INSTANTIATE_TEST_SUITE_P(Types, SceneryDriftTest,
                         ::testing::Values(DriftCase{"Scenery1", 1, {30, 31}}, DriftCase{"Scenery4", 4, {37, 38, 39}}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

TEST_F(SceneryTest, TheHelicopterTurnsItsRotorAndFliesLeft)
{
    ASSERT_NE(showLandscapes("Scenery4", kDay, 12), nullptr);
    auto* helicopter = dynamic_cast<engine::Sprite*>(landscape(false)->getChildByTag(BackgroundSprite::kHelicopterTag));
    ASSERT_NE(helicopter, nullptr);
    const float x = helicopter->getPositionX();
    std::set<const engine::SpriteFrame*> frames;
    // Four samples a tenth of a second apart cover one turn of the rotor. The same 0.4 seconds of
    // flight have to bring x below the value saved before the loop.
    for (int i = 0; i < 4; ++i) {
        frames.insert(helicopter->displayFrame());
        runFor(0.1);
    }
    EXPECT_EQ(frames.size(), 4u) << "four rotor frames, a tenth of a second each";
    EXPECT_LT(helicopter->getPositionX(), x) << "it flies to the left";
}

TEST_F(SceneryTest, FallingElementsFallToTheGrassAndStartAgainAboveTheScreen)
{
    ASSERT_NE(showLandscapes("Scenery2", kDay, 12), nullptr);
    BackgroundSprite* day = landscape(false);
    // Both start beyond the expected range of 245 to 340, so the first sample replaces them.
    float lowest = 1000, highest = -1000;
    // 360 single frames are six seconds at 60 a second. The height is sampled after each one
    // because the two ends of the fall may last no longer than a frame, and a coarser step could
    // miss them.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        step();
        const float y = day->getChildByTag(32)->getPositionY();
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_FLOAT_EQ(lowest, 245) << "it lands on the grass";
    EXPECT_FLOAT_EQ(highest, 340) << "and starts again above the screen";
}

TEST_F(SceneryTest, ALandscapeOfType5AnimatesNothing)
{
    // The children carry tags and frames like those the other landscapes animate: a cloud at 30,
    // an owl's eyes, a dolphin at 36. With them in place, it is the type 5 alone that keeps them
    // still.
    const std::string layout = R"({"version": 1, "root": {"class": "Node", "size": ["100%", "100%"], "children": [
        {"class": "Node", "tag": 26, "size": ["100%", "100%"], "children": [
          {"class": "BackgroundSprite", "tag": 13, "texture": "landscape-0-day.png", "position": ["50%", "50%"], "custom": {"type": 5},
           "children": [{"class": "Sprite", "frame": "cloud-0.png", "tag": 30, "position": [70, 300]},
                        {"class": "Sprite", "frame": "owl-eye-0.png", "tag": 45, "position": [26, 274], "visible": false},
                        {"class": "Sprite", "frame": "dolphin-0.png", "tag": 36, "position": [240, 271]}]}]}]}})";
    const std::string folder = dataDir() + "/ccb";
    std::filesystem::create_directories(folder);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before showLandscapes() reads it.
    std::ofstream(folder + "/SceneryOfType5.scene") << layout;
    engine::FileUtils::getInstance().addSearchPath(folder);
    ASSERT_NE(showLandscapes("SceneryOfType5", kNight, 12), nullptr);
    // Night mode without a night landscape: the day one stays as the file has it.
    BackgroundSprite* sprite = landscape(false);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getType(), 5);
    // Longer than the five seconds a dolphin waits before its first jump, so a jump that had been
    // scheduled would show.
    runFor(6);
    std::size_t actions = 0;
    for (engine::Node* child : sprite->getChildren()) actions += child->numberOfRunningActions();
    EXPECT_EQ(actions, 0u) << "nothing moves";
    // Three is the number of children in the layout above; a star sky or falling leaves would
    // raise it.
    EXPECT_EQ(sprite->getChildrenCount(), 3u) << "no particles are added";
    // In a landscape that does take its dolphin, the opacity is 0 until the first jump, as the
    // next test shows.
    EXPECT_EQ(sprite->getChildByTag(36)->getOpacity(), 255) << "the dolphin slot is not taken";
}

TEST_F(SceneryTest, TheDolphinJumpsEveryFiveSecondsSometimesMirrored)
{
    // A fixed seed makes the drawn places and mirrorings the same on each run. The two set sizes
    // at the end depend on the draws, so another seed or another order of draws may need a new
    // look at them.
    srand48(7);
    ASSERT_NE(showLandscapes("Scenery3", kDay, 12), nullptr);
    BackgroundSprite* day = landscape(false);
    engine::Sprite* dolphin = day->getDolphinSprite();
    ASSERT_NE(dolphin, nullptr);
    EXPECT_EQ(dolphin->getOpacity(), 0) << "under water until its first jump";
    std::set<bool> mirrored;
    std::set<float> places;
    runFor(5.5);  // the first jump starts after five seconds and lasts 1.5 s
    // Each round takes five seconds, the period of the jumps. The first looks at 5.5 s, inside the
    // jump from 5 to 6.5 s, then at 6.6 s, just after it. The remaining 3.9 s lead to 10.5 s, the
    // same point of the next jump.
    for (int jump = 0; jump < 8; ++jump) {
        // Mid-jump: out of the water.
        EXPECT_EQ(dolphin->getOpacity(), 255) << "jump " << jump << " shows the dolphin";
        mirrored.insert(dolphin->isFlipX());
        places.insert(dolphin->getPositionX());
        EXPECT_GE(dolphin->getPositionX(), 0);
        EXPECT_LT(dolphin->getPositionX(), 480);
        runFor(1.1);
        EXPECT_EQ(dolphin->getOpacity(), 0) << "jump " << jump << " ends under water";
        runFor(5 - 1.1);  // the middle of the next jump
    }
    EXPECT_EQ(mirrored.size(), 2u) << "mirrored on some jumps and not on others";
    EXPECT_GT(places.size(), 1u) << "it jumps at different places";
}

// dolphinJumpX() turns a draw into a place without a stage, so this needs no fixture.
TEST(DolphinJump, GoesAnywhereAcrossTheLandscapeButBehindTheWinchInItsMiddle)
{
    // The winch and the miner stand in front of landscape units 200 to 299 at every aspect.
    std::set<int> places;
    for (long draw = 0; draw < 2000; ++draw) {
        const float x = BackgroundSprite::dolphinJumpX(draw);
        ASSERT_GE(x, 0) << "draw " << draw;
        ASSERT_LT(x, 480) << "draw " << draw;
        ASSERT_TRUE(x < 200 || x >= 300) << "draw " << draw << " jumps behind the winch at " << x;
        places.insert(static_cast<int>(x));
    }
    // 480 units less the 100 behind the winch leave 380 whole places. The 2000 draws are enough to
    // reach each of them, and the set drops the repeats.
    EXPECT_EQ(places.size(), 380u) << "every place beside the winch is drawn";
    EXPECT_EQ(*places.begin(), 0);
    EXPECT_EQ(*places.rbegin(), 479);
    // The value agrees with taking the remainder by 380 and moving what is 200 or more up by 100:
    // 2147483647 leaves 287, which becomes 387.
    EXPECT_FLOAT_EQ(BackgroundSprite::dolphinJumpX(2147483647L), 387) << "the largest draw of lrand48";
}

TEST_F(SceneryTest, TheShownLandscapeAndTheCoverStretchOnceToTheWindowAndTheChildrenKeepTheirShape)
{
    ASSERT_NE(showLandscapes("Scenery1", kDay, 12, 0, 2560, 1080), nullptr);
    const float stretch = windowWidthStretch();
    // The window must be clearly wider than the landscape, or one stretch and two would be hard to
    // tell apart below. At a design height of 320 it is about 758.5 units wide, some 1.58 times
    // 480.
    ASSERT_GT(stretch, 1.5f);
    BackgroundSprite* day = landscape(false);
    EXPECT_FLOAT_EQ(day->getScaleX(), stretch);
    // Both landscapes set the cover; the second must not stretch it again.
    EXPECT_FLOAT_EQ(stage->cover->getScaleX(), 1.6f * stretch);
    // A child inherits its parent's horizontal stretch, so its own scaleX has to be divided by it:
    // at 1.58, a child with scaleY 1 needs about 0.633. The tolerance takes up the float rounding.
    for (engine::Node* child : day->getChildren())
        EXPECT_NEAR(child->getScaleX() * day->getScaleX(), child->getScaleY(), 1e-4) << "a child of the landscape is stretched";
}

TEST_F(SceneryTest, RandomModeShowsExactlyOneLandscape)
{
    // The draw is not seeded, so either landscape may come up. The test relies only on the two
    // differing, never on which one is shown.
    ASSERT_NE(showLandscapes("Scenery1", BackgroundSprite::kModeRandom, 12), nullptr);
    EXPECT_NE(landscape(false)->isVisible(), landscape(true)->isVisible()) << "one of day and night";
    // The random choice has to be settled as day or night when the landscape is set up, not left
    // as a mode of its own.
    EXPECT_EQ(landscape(false)->isDayBackground() || landscape(false)->isNightBackground(), true);
    EXPECT_FALSE(landscape(false)->isAutoBackground());
}

} // namespace
} // namespace scenerytest
