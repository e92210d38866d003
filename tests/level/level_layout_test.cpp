// Which layout a level plays, the developer's own choice of layout and what it refuses, a level
// whose layout cannot be read, and the all-collected check.
#include <string>

#include "Classes/level/LevelFileName.h"
#include "Classes/level/LevelScene.h"
#include "Classes/rig/ClawNode.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/Level.h"
#include "engine/core/Director.h"
#include "level_fixture.h"

namespace leveltest {
namespace {

using LevelLayoutTest = LevelTest;

// Covers the path from a level number or a developer's layout name to a running level. The pure
// functions of levelfile are checked with tables; the rest starts real levels and looks at the
// scene, the log and the posted notifications. LevelScene::sLevel holds the chosen name between
// the request and the load, so it must be null after a refusal and after use.
TEST(LevelFileName, LevelsAboveTenReuseTheLayoutsFourToTenInTurn)
{
    const struct {
        int level;
        int layout;
    } cases[] = {{1, 1}, {10, 10}, {11, 4}, {12, 5}, {17, 10}, {18, 4}, {25, 4}, {100, 9}};
    // Seven layouts repeat above level 10: level 100 is 89 past 11, 89 modulo 7 is 5, and 4 + 5
    // gives layout 9.
    for (const auto& c : cases) EXPECT_EQ(levelfile::layoutNumber(c.level), c.layout) << "level " << c.level;
}

TEST(LevelFileName, TheVariantComesFromTheDrawModuloThree)
{
    // The draw's remainder picks the letter: 0 is a, 4 leaves 1 for b, and 2147483645, close to
    // the largest int, leaves 2 for c.
    EXPECT_EQ(levelfile::layoutFileName(11, 0), "Level4a");
    EXPECT_EQ(levelfile::layoutFileName(17, 4), "Level10b");
    EXPECT_EQ(levelfile::layoutFileName(18, 2147483645), "Level4c");
}

TEST(LevelFileName, OnlyDigitsAndAVariantLetterNameADevelopersLayout)
{
    const struct {
        const char* name;
        int level;
    } cases[] = {
        {"5b", 5}, {"12c", 12}, {"999a", 999}, {"1000a", 0}, {"100a", 100}, {"007c", 7}, {"0a", 0}, {"000b", 0}, {"b", 0},
        {"5d", 0}, {"5B", 0}, {"5", 0}, {"", 0}, {"5bb", 0}, {"-1a", 0}, {"../../etc/passwd", 0}, {"5b/../x", 0},
        {"1a ", 0}, {" 1a", 0},
    };
    // A result of 0 means refused. One to three digits and one small letter from a to c pass;
    // leading zeros do not matter ("007c" is 7), but a number of zero is refused.
    for (const auto& c : cases) EXPECT_EQ(levelfile::parseDeveloperLevelName(c.name), c.level) << '"' << c.name << '"';
    EXPECT_EQ(levelfile::parseDeveloperLevelName(nullptr), 0);
}

TEST_F(LevelLayoutTest, ARefusedNameLogsOnceAndChangesNoScene)
{
    step();
    engine::Scene* before = engine::Director::getInstance().getRunningScene();
    ASSERT_NE(before, nullptr);
    // The literal is split because a hex escape takes as many hex digits as follow: "\x01a" would
    // be the single character 0x1a.
    EXPECT_EQ(LevelScene::scene("../x\x01" "a"), nullptr);
    EXPECT_EQ(countLogged("refused level name"), 1u);
    EXPECT_TRUE(logged("\\x01")) << "the log line escapes what is not printable";
    EXPECT_EQ(LevelScene::sLevel, nullptr) << "nothing waits for the next level load";
    // One more frame, so that a scene change still waiting would take effect before the
    // comparison.
    step();
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), before);
}

TEST_F(LevelLayoutTest, ADevelopersLayoutSetsTheLevelAndItsGoal)
{
    writeLayout("12c", object("StoneSprite", 100, 60, R"("frame": "stone-0.png")"));
    ASSERT_NE(startLevel("12c"), nullptr);
    EXPECT_EQ(Level::sharedLevel()->getCurLevel(), 12);
    // 15275 + 5410 = 20685 for level 12.
    EXPECT_EQ(Level::sharedLevel()->getGoal(), 15275 + 2 * 2705);
    ASSERT_NE(level()->getLevelNode(), nullptr);
    EXPECT_EQ(level()->getLevelNode()->getChildrenCount(), 1u);
    EXPECT_EQ(LevelScene::sLevel, nullptr) << "the name is used once";
}

TEST_F(LevelLayoutTest, AMissingLayoutRunsAnEmptyLevelThatEndsOnTime)
{
    // Layouts go up to 10 (the levels above replay them), so no Level99c ever ships.
    ASSERT_NE(startLevel("99c"), nullptr) << "no Level99c is written";
    EXPECT_EQ(countLogged("level layout ccb/Level99c could not be read"), 1u);
    runFor(kIntroSeconds + 0.5);
    tap({100, 100});
    // secondsUntilPosted gives -1 when the limit passes, so a result above 0 means the
    // notification came.
    EXPECT_GT(secondsUntilPosted("finish-pull", 10), 0) << "the claw misses and comes home";
    EXPECT_GT(secondsUntilPosted("pause-dialog-action", 70), 0) << "the level ends";
    EXPECT_EQ(lastPostedInteger("pause-dialog-action"), COMPLETION_GAME_OVER);
    EXPECT_EQ(countLogged("checkAchievement: kind 6 value 1"), 0u) << "an empty stand-in is not a cleared field";
}

TEST_F(LevelLayoutTest, CatchingTheLastObjectReportsTheClearedFieldOnce)
{
    // Half of the 568 units that a 1136 × 640 window is wide: 284, straight below the claw.
    const float middle = 320.0f * 1136 / 640 / 2;
    writeLayout("1a", object("StoneSprite", middle, 200, R"("frame": "stone-0.png")"));
    int clearedReports = 0;
    ProjectUtils::setAchievementObserver([&](ACHIEVEMENT_TYPE type, int value, SHOP_ITEM_TYPE) {
        if (type == ACHIEVEMENT_SPECIAL && value == 1) ++clearedReports;
    });
    startPlaying("1a");
    ClawNode* claw = level()->getClawNode();
    // The swing is a running action and would turn the claw away from 0 again.
    claw->stopAllActions();
    claw->setRotation(0);
    tap({middle, 100});
    EXPECT_GT(secondsUntilPosted("finish-pull", 20), 0);
    // Some 180 further frames, in which a repeated check could report a second time.
    runFor(3);
    EXPECT_EQ(clearedReports, 1) << "once, though the check is scheduled every frame";
}

} // namespace
} // namespace leveltest
