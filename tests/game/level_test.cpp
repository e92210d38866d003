// The state of the game being played: goals, dynamite, power-ups, the object chain, statistics.
#include <tuple>
#include <vector>

#include "Classes/state/Level.h"
#include "Classes/state/LevelObject.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/QVPersistence.h"
#include "Classes/state/SSPoint.h"
#include "Classes/state/Statistics.h"
#include "GameFixture.h"
#include "engine/base/Value.h"

namespace {

// Checks the shared game state through its public calls: each test sets a value on the one Level
// object, triggers a step such as a reset or a level change, and reads the result back. Level and
// Statistics are reached through shared accessors, so the tests count on starting from a fresh
// game, as the first one spells out. Progress reports are caught by an observer, and the chain
// tests use plain autoreleased objects.
class LevelTest : public gametest::GameTest {
protected:
    Level* level() { return Level::sharedLevel(); }
    // The object is autoreleased, so a test never releases it and may use the pointer until the
    // pool drains.
    LevelObject* makeObject() { return engine::createAutoreleased<gametest::PlainLevelObject>(); }
};

TEST_F(LevelTest, ANewGameStartsAtLevelOneWithNothingAndGoal650)
{
    Level* state = level();
    EXPECT_EQ(state->getCurLevel(), 1);
    EXPECT_EQ(state->getMoney(), 0.0f);
    EXPECT_EQ(state->getDynamiteCount(), 0);
    EXPECT_EQ(state->getStrengthPowerUp(), 0.0f);
    EXPECT_EQ(state->getGoal(), 650.0f);
    EXPECT_EQ(state->getObjects()->count(), 0u);
}

class GoalTest : public LevelTest, public ::testing::WithParamInterface<std::tuple<int, float>> {};

// calculateGoal() without an argument works from the current level, so setCurLevel must come
// first.
TEST_P(GoalTest, ComesFromTheTableUpToTenThenRisesBy2705)
{
    const auto [levelNumber, goal] = GetParam();
    level()->setCurLevel(levelNumber);
    level()->calculateGoal();
    EXPECT_EQ(level()->getGoal(), goal);
}

// Levels 10 and 11 straddle the end of the table: 15275 + 2705 = 17980. From there the rise is
// linear, so level 20 gives 15275 + 10 * 2705 = 42325.
INSTANTIATE_TEST_SUITE_P(Level, GoalTest, ::testing::Values(
    std::make_tuple(1, 650.0f), std::make_tuple(2, 1195.0f), std::make_tuple(9, 12570.0f),
    std::make_tuple(10, 15275.0f), std::make_tuple(11, 17980.0f), std::make_tuple(12, 20685.0f),
    std::make_tuple(20, 42325.0f), std::make_tuple(50, 123475.0f)));

// Level 6206 gives 15275 + 6196 * 2705 = 16775455, still below 2^24, up to which a float holds
// every whole number, so the exact comparison is sound.
TEST_F(LevelTest, TheGoalOfALevelNumberIsTheOneItsLevelPlaysFor)
{
    // The tools (level_report) ask goalOf for a level they do not play.
    for (const auto& [levelNumber, goal] : std::vector<std::pair<int, float>>{
             {0, 0}, {1, 650}, {3, 2010}, {10, 15275}, {11, 17980}, {50, 123475}, {6206, 16775455}}) {
        EXPECT_EQ(Level::goalOf(levelNumber), goal) << "level " << levelNumber;
    }
    EXPECT_EQ(level()->getGoal(), 650.0f) << "asking changes no game";
}

TEST_F(LevelTest, SettingTheLevelDoesNotRecalculateTheGoal)
{
    level()->setCurLevel(5);
    EXPECT_EQ(level()->getGoal(), 650.0f);
}

// An explicit index is clamped to the table and gets no linear rise: 12 yields the last entry,
// 15275, whereas current level 12 without an argument yields 20685.
TEST_F(LevelTest, AGoalIndexOutsideTheTableIsHeldToItsEnds)
{
    level()->calculateGoal(12);
    EXPECT_EQ(level()->getGoal(), 15275.0f);
    level()->calculateGoal(-1);
    EXPECT_EQ(level()->getGoal(), 0.0f);
}

// Only the top is clamped: 7 becomes 5, while -1 is stored as it is.
TEST_F(LevelTest, DynamiteIsCappedAtFiveWithNoLowerBound)
{
    for (const auto& [given, stored] : std::vector<std::pair<int, int>>{{7, 5}, {5, 5}, {3, 3}, {0, 0}, {-1, -1}}) {
        level()->setDynamiteCount(given);
        EXPECT_EQ(level()->getDynamiteCount(), stored) << "given " << given;
    }
}

TEST_F(LevelTest, ResettingPowerUpsKeepsOnlyTheHighScoreBit)
{
    level()->setBitwise(0x1F);
    level()->setStrengthPowerUp(16);
    level()->resetPowerUps();
    EXPECT_EQ(level()->getBitwise(), BIT_NEW_HIGH_SCORE);
    EXPECT_EQ(level()->getStrengthPowerUp(), 0.0f);

    // 0x1E is 0x1F without the lowest bit, the one that survives a reset, so nothing is left this
    // time.
    level()->setBitwise(0x1E);
    level()->resetPowerUps();
    EXPECT_EQ(level()->getBitwise(), 0);
}

TEST_F(LevelTest, ANewGameCelebratesAHighScoreOnlyWhenNoneIsStored)
{
    EXPECT_EQ(level()->getBitwise() & BIT_NEW_HIGH_SCORE, BIT_NEW_HIGH_SCORE) << "no high score stored";

    // The stored score has to be there before resetGame, which decides the bit anew; the money,
    // dynamite and level set next give the reset something to undo.
    QVPersistence::sharedInstance()->setHighScore(1);
    level()->changeMoney(300);
    level()->setDynamiteCount(2);
    level()->setCurLevel(4);
    level()->resetGame();
    EXPECT_EQ(level()->getBitwise() & BIT_NEW_HIGH_SCORE, 0);
    EXPECT_EQ(level()->getCurLevel(), 1);
    EXPECT_EQ(level()->getMoney(), 0.0f);
    EXPECT_EQ(level()->getDynamiteCount(), 0);
    EXPECT_EQ(level()->getGoal(), 650.0f);
}

TEST_F(LevelTest, MoneyChangesWithoutBounds)
{
    level()->changeMoney(100.5f);
    level()->changeMoney(-250);
    EXPECT_EQ(level()->getMoney(), -149.5f);
}

// The value depends on the level being left: 1 to 8 report 1, 10 to 48 report 10, 50 to 198 report
// 50, and 200 upwards reports 200. Steps that arrive at exactly 10, 50 or 200 report nothing.
TEST_F(LevelTest, IncreasingTheLevelReportsLevelProgressExceptAtTheBandEdges)
{
    std::vector<std::tuple<int, int, int>> reports;
    ProjectUtils::setAchievementObserver([&](ACHIEVEMENT_TYPE type, int value, SHOP_ITEM_TYPE item) {
        reports.emplace_back(type, value, item);
    });
    // From level -> the value reported on reaching the next level (0: no report).
    const std::vector<std::pair<int, int>> cases = {
        {1, 1}, {8, 1}, {9, 0}, {10, 10}, {48, 10}, {49, 0}, {50, 50}, {198, 50}, {199, 0}, {200, 200}, {500, 200},
    };
    for (const auto& [from, value] : cases) {
        // Emptied for each case, so the size check below counts the reports of this one step.
        reports.clear();
        level()->setCurLevel(from);
        level()->increaseLevel();
        EXPECT_EQ(level()->getCurLevel(), from + 1);
        if (value == 0) {
            EXPECT_TRUE(reports.empty()) << "from level " << from;
        } else {
            ASSERT_EQ(reports.size(), 1u) << "from level " << from;
            EXPECT_EQ(reports[0], std::make_tuple(int(ACHIEVEMENT_LEVEL), value, int(SHOP_ITEM_NONE))) << "from level " << from;
        }
    }
    EXPECT_EQ(level()->getGoal(), 650.0f) << "the shop recalculates the goal, not increaseLevel";
}

TEST_F(LevelTest, ObjectsFormOneChainInTheOrderTheyAreAdded)
{
    LevelObject* first = makeObject();
    LevelObject* second = makeObject();
    LevelObject* third = makeObject();

    level()->addObject(first);
    EXPECT_EQ(first->getSuccessor(), nullptr);
    level()->addObject(second);
    level()->addObject(third);
    // A second append would make the count 4 and link third back to second, closing the chain into
    // a loop.
    level()->addObject(second);  // already there: nothing changes

    engine::Array* objects = level()->getObjects();
    ASSERT_EQ(objects->count(), 3u);
    EXPECT_EQ(objects->objectAtIndex(2), third);
    EXPECT_EQ(first->getSuccessor(), second);
    EXPECT_EQ(second->getSuccessor(), third);
    EXPECT_EQ(third->getSuccessor(), nullptr);
    // One reference is the list's, the other is still waiting in the autorelease pool; that second
    // one keeps the objects readable after clear().
    EXPECT_EQ(second->getReferenceCount(), 2u) << "the list holds one reference per object";

    level()->clear();
    EXPECT_EQ(objects->count(), 0u);
    EXPECT_EQ(first->getSuccessor(), second) << "links stay as they were";
    EXPECT_EQ(second->getReferenceCount(), 1u);
}

TEST_F(LevelTest, StatisticsAddUpMoneyPerKind)
{
    Statistics* stats = Statistics::sharedInstance();
    EXPECT_EQ(stats->getLevelMinedMoney(), 0);
    stats->countMoneyForEachLevelObject(LEVEL_OBJECT_GOLD, 1200);
    stats->countMoneyForEachLevelObject(LEVEL_OBJECT_STONE, 20);
    stats->countMoneyForEachLevelObject(LEVEL_OBJECT_STONE, 10);
    EXPECT_EQ(stats->getLevelMinedMoney(), 1230);
    // Money is summed in the slot of its kind: gold in slot 1, and stone in slot 5 with 20 + 10 =
    // 30.
    EXPECT_EQ(stats->getMoneyStats(), (std::vector<int>{0, 1200, 0, 0, 0, 30, 0, 0}));
    EXPECT_EQ(stats->getStatLevelObjectScales(), (std::vector<float>{1, 0.45f, 1, 1, 0.5f, 1, 1, 1}));
    stats->reset();
    EXPECT_EQ(stats->getLevelMinedMoney(), 0);
}

TEST_F(LevelTest, ATouchPointStartsAtTheOrigin)
{
    SSPoint* point = SSPoint::create();
    EXPECT_EQ(point->x, 0.0f);
    EXPECT_EQ(point->y, 0.0f);
}

} // namespace
