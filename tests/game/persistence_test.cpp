// Settings and the saved game: keys, defaults, flushing and the checkpoint.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Classes/core/GameTypes.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVPersistence.h"
#include "GameFixture.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"

namespace {

// Tests work on one set of data through two doors: settings() goes through the game's typed
// accessors, store() reads and writes the raw keys beneath them. A value set through one is
// usually checked through the other, with store().reload() in between to drop whatever did not
// reach the file.
class PersistenceTest : public gametest::GameTest {
protected:
    QVPersistence* settings() { return QVPersistence::sharedInstance(); }
    engine::SettingsStore& store() { return engine::SettingsStore::getInstance(); }
};

// One integer setting: its key, default, and accessors.
struct IntegerSetting {
    const char* key;
    int defaultValue;
    // Pointers to members let one loop drive every row through (settings()->*setting.get)(). They
    // are declared without const, so a getter that became const would no longer convert and its
    // row would not compile.
    int (QVPersistence::*get)();
    void (QVPersistence::*set)(int);
};

struct BoolSetting {
    const char* key;
    bool defaultValue;
    bool (QVPersistence::*get)();
    void (QVPersistence::*set)(bool);
};

// These are the defaults of the getters, which differ from those used when a checkpoint is
// restored: level reads as 2 and money as 1000 here, but an empty store restores to 1 and 0. A
// setting without a row is skipped by both loops; dynamite has none and is checked through the
// store instead.
const std::vector<IntegerSetting> kIntegerSettings = {
    {"_highScore", 0, &QVPersistence::getHighScore, &QVPersistence::setHighScore},
    {"level", 2, &QVPersistence::getSavedLevel, &QVPersistence::setSavedLevel},
    {"money", 1000, &QVPersistence::getSavedMoney, &QVPersistence::setSavedMoney},
    {"backgroundMode", 0, &QVPersistence::getBackgroundMode, &QVPersistence::setBackgroundMode},
    {"goldCounter", 0, &QVPersistence::getGoldCounter, &QVPersistence::setGoldCounter},
    {"diamondCounter", 0, &QVPersistence::getDiamondCounter, &QVPersistence::setDiamondCounter},
    {"stoneDestroyedCounter", 0, &QVPersistence::getStoneDestroyedCounter, &QVPersistence::setStoneDestroyedCounter},
    {"dynamiteBoughtCounter", 0, &QVPersistence::getDynamiteBoughtCounter, &QVPersistence::setDynamiteBoughtCounter},
    {"strengthDrinkBoughtCounter", 0, &QVPersistence::getStrengthDrinkBoughtCounter, &QVPersistence::setStrengthDrinkBoughtCounter},
    {"cloverBoughtCounter", 0, &QVPersistence::getCloverBoughtCounter, &QVPersistence::setCloverBoughtCounter},
    {"bookBoughtCounter", 0, &QVPersistence::getBookBoughtCounter, &QVPersistence::setBookBoughtCounter},
    {"polishBoughtCounter", 0, &QVPersistence::getPolishBoughtCounter, &QVPersistence::setPolishBoughtCounter},
    {"stoneWithBoosterCounter", 0, &QVPersistence::getStoneWithBoosterCounter, &QVPersistence::setStoneWithBoosterCounter},
    {"diamondWithBoosterCounter", 0, &QVPersistence::getDiamondWithBoosterCounter, &QVPersistence::setDiamondWithBoosterCounter},
    {"fiveValuableThingsCounter", 0, &QVPersistence::getFiveValuableThingsCounter, &QVPersistence::setFiveValuableThingsCounter},
};

// The write test stores the opposite of each default, so a wrong default here would make that test
// store a value that proves nothing.
const std::vector<BoolSetting> kBoolSettings = {
    {"sound", true, &QVPersistence::getSoundEnabled, &QVPersistence::setSoundEnabled},
    {"music", true, &QVPersistence::getMusicEnabled, &QVPersistence::setMusicEnabled},
    {"first-running", true, &QVPersistence::getFirstRunning, &QVPersistence::setFirstRunning},
    {"savedGame", false, &QVPersistence::getSavedGame, &QVPersistence::setSavedGame},
    {"celebrateHighScore", true, &QVPersistence::getCelebrateHighScore, &QVPersistence::setCelebrateHighScore},
    {"runLevelFirstTime", true, &QVPersistence::getRunLevelFirstTime, &QVPersistence::setRunLevelFirstTime},
    {"runMenuFirstTime", true, &QVPersistence::getRunMenuFirstTime, &QVPersistence::setRunMenuFirstTime},
};

TEST_F(PersistenceTest, AnEmptyStoreGivesEveryDefault)
{
    // The language is the one string setting, so it fits neither table and is checked by hand.
    EXPECT_EQ(settings()->getLanguageCode(), "english");
    for (const IntegerSetting& setting : kIntegerSettings) {
        // The key is streamed in because a failed EXPECT lets the loop run on, and without it the
        // row at fault could not be told.
        EXPECT_EQ((settings()->*setting.get)(), setting.defaultValue) << setting.key;
    }
    for (const BoolSetting& setting : kBoolSettings) {
        EXPECT_EQ((settings()->*setting.get)(), setting.defaultValue) << setting.key;
    }
}

TEST_F(PersistenceTest, EverySetterWritesItsKeyAndFlushesAtOnce)
{
    // reload() forgets whatever was not flushed: a value still there after it reached the file.
    settings()->setLanguageCode("thai");
    store().reload();
    EXPECT_EQ(store().getStringForKey("language"), "thai");
    EXPECT_EQ(settings()->getLanguageCode(), "thai");

    // Each row gets a number of its own, 7 for the first up to 21 for the fifteenth. None of them
    // equals a default in the table (0, 2 or 1000), so a getter that falls back to its default
    // cannot pass.
    int value = 7;
    for (const IntegerSetting& setting : kIntegerSettings) {
        (settings()->*setting.set)(value);
        store().reload();
        // The fallback of -1 is never written here, so a missing key shows up as a failure rather
        // than as a saved value.
        EXPECT_EQ(store().getIntegerForKey(setting.key, -1), value) << setting.key;
        EXPECT_EQ((settings()->*setting.get)(), value) << setting.key;
        ++value;
    }
    for (const BoolSetting& setting : kBoolSettings) {
        (settings()->*setting.set)(!setting.defaultValue);
        store().reload();
        // The fallback is the default and the expected value its opposite, so a key that was not
        // written fails the check.
        EXPECT_EQ(store().getBoolForKey(setting.key, setting.defaultValue), !setting.defaultValue) << setting.key;
    }
}

TEST_F(PersistenceTest, AFailedSaveIsLoggedOnceAndTheNextSetterSavesEveryChangeSinceThen)
{
    // This save succeeds, which puts a real file on disk and makes the failures below the start of
    // a new run.
    settings()->setHighScore(100);
    const std::filesystem::path file = store().filePath();
    // A folder where the settings file goes: every save fails until it is gone.
    std::filesystem::remove(file);
    // The inner folder keeps the directory from being empty, so even a plain remove of that path
    // would not clear it.
    std::filesystem::create_directories(file / "in-the-way");
    clearLog();
    // Four calls try to save while the path is blocked, three setters and the checkpoint, and
    // together they must leave one log line, not four.
    settings()->setHighScore(250);
    settings()->setLanguageCode("russian");
    settings()->setSavedGame(true);
    Level::sharedLevel()->setCurLevel(4);
    settings()->saveCheckpoint();
    EXPECT_EQ(countLogged("Persistence: the settings could not be saved"), 1u) << "once for the whole run of failures";
    EXPECT_EQ(settings()->getHighScore(), 250) << "the game goes on with what it set";

    std::filesystem::remove_all(file);
    // Only the sound is set here, yet this save must also carry the four earlier changes: they
    // stay in memory until a save succeeds.
    settings()->setSoundEnabled(false);
    store().reload();  // only what reached the file survives this
    EXPECT_EQ(settings()->getHighScore(), 250) << "the change made while saving failed was not lost";
    EXPECT_EQ(settings()->getLanguageCode(), "russian");
    EXPECT_TRUE(settings()->getSavedGame());
    // The level came in through the checkpoint rather than a setter, so this shows that a failed
    // checkpoint is kept for the next save as well.
    EXPECT_EQ(store().getIntegerForKey("level", -1), 4);
    EXPECT_FALSE(settings()->getSoundEnabled());

    // A later failure is reported again.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "in-the-way");
    settings()->setMusicEnabled(false);
    // The log has not been cleared since the first failure, so 2 is the earlier line plus one new
    // one. The successful save in between is what allows the second report.
    EXPECT_EQ(countLogged("Persistence: the settings could not be saved"), 2u);
    std::filesystem::remove_all(file);
}

TEST_F(PersistenceTest, ABatchOfSettersIsOneSaveAndAFailedOneIsLoggedOnceAsASettersIs)
{
    const uint64_t saves = store().savesWritten();
    {
        // A batch lasts as long as its scope: saves are held back from here and made when the
        // object is destroyed, so the checks on the result must stand after the closing brace.
        QVPersistence::Batch together(*settings());
        settings()->setHighScore(2132);
        settings()->setSavedGame(false);
        {
            // The inner batch ends before the outer one, and its end must not save; otherwise the
            // count checked just below would already have gone up.
            QVPersistence::Batch inner(*settings());
            settings()->saveCheckpoint();
        }
        EXPECT_EQ(store().savesWritten(), saves) << "held back until the outermost batch ends";
    }
    // Two setters and a checkpoint make one save, so the count rises by exactly 1.
    EXPECT_EQ(store().savesWritten(), saves + 1);
    store().reload();
    EXPECT_EQ(settings()->getHighScore(), 2132);
    // Nothing in this test sets the level, so the checkpoint stored the 1 that a fresh game starts
    // on.
    EXPECT_EQ(store().getIntegerForKey("level", -1), 1);

    const std::filesystem::path file = store().filePath();
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "in-the-way");
    clearLog();
    {
        // The same batch with the path blocked: its single save fails as the scope ends, and that
        // failure writes the log line.
        QVPersistence::Batch together(*settings());
        settings()->setHighScore(3000);
        settings()->setSavedGame(true);
    }
    // A plain setter fails right after the failed batch. Both belong to one run of failures, so
    // the count stays at 1 across the two ways of saving.
    settings()->setMusicEnabled(false);
    EXPECT_EQ(countLogged("Persistence: the settings could not be saved"), 1u) << "once for the whole run of failures";
    std::filesystem::remove_all(file);
    settings()->setSoundEnabled(false);
    store().reload();
    EXPECT_EQ(settings()->getHighScore(), 3000) << "the failed batch's changes were saved with the next setter";
    EXPECT_TRUE(settings()->getSavedGame());
}

TEST_F(PersistenceTest, SavesThatFailFrameAfterFrameAreLoggedOnceThoughEachFramesSaveIsHeldBack)
{
    engine::Scene* scene = runScene(engine::Scene::create());
    settings()->setHighScore(100);
    // A folder where the settings file goes: every save fails until it is gone.
    const std::filesystem::path file = store().filePath();
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "in-the-way");
    clearLog();
    int count = 0;
    // The callback captures count by reference, so it must be unscheduled before this test's
    // locals go out of scope.
    scene->schedule("counters", [&](float) {
        // As a catch does: a counter, and a batch of two inside the frame's own.
        settings()->setGoldCounter(++count);
        // This batch ends when the callback returns, while the frame's own batch is still open, so
        // no save is tried here. The outcome is known only at the end of the frame, and the
        // once-only log has to hold across frames all the same.
        QVPersistence::Batch together(*settings());
        settings()->setDiamondCounter(count);
        settings()->setFiveValuableThingsCounter(count);
    });
    // Ten frames run the callback ten times, so count ends at 10, the gold counter expected after
    // the recovery.
    step(10);
    scene->unschedule("counters");
    EXPECT_EQ(countLogged("Persistence: the settings could not be saved"), 1u) << "once for the whole run of failures";
    // The message of the store itself is counted too: it must not repeat with each frame either.
    EXPECT_EQ(countLogged("settings: cannot"), 1u);
    std::filesystem::remove_all(file);
    step();
    settings()->setSoundEnabled(false);
    store().reload();
    EXPECT_EQ(settings()->getGoldCounter(), 10) << "nothing set while saving failed was lost";
}

TEST_F(PersistenceTest, TheCheckpointHoldsLevelTruncatedMoneyDynamiteAndTheHighScoreBit)
{
    Level* level = Level::sharedLevel();
    level->setCurLevel(4);
    // The amount has a fraction so that truncation can be told from rounding: 1234.9 must be
    // stored as 1234, not 1235.
    level->changeMoney(1234.9f);
    level->setDynamiteCount(3);
    // A second bit is set beside the high-score bit, so a checkpoint that compared the whole value
    // instead of testing the one bit would store false.
    level->setBitwise(BIT_NEW_HIGH_SCORE | BIT_ROCK_BOOK);
    settings()->saveCheckpoint();

    store().reload();
    EXPECT_EQ(store().getIntegerForKey("level"), 4);
    EXPECT_EQ(store().getIntegerForKey("money"), 1234);
    EXPECT_EQ(store().getIntegerForKey("dynamite"), 3);
    // The fallback is the opposite of the expected value, here and in the second reading below, so
    // a missing key cannot pass for a stored one.
    EXPECT_TRUE(store().getBoolForKey("celebrateHighScore", false));

    level->setBitwise(0);
    settings()->saveCheckpoint();
    store().reload();
    EXPECT_FALSE(store().getBoolForKey("celebrateHighScore", true));
}

TEST_F(PersistenceTest, RestoringPutsTheCheckpointOnAFreshGame)
{
    // The keys are written raw, not by saveCheckpoint(), so a mistake made alike in saving and
    // restoring cannot cancel itself out.
    store().setIntegerForKey("level", 6);
    store().setIntegerForKey("money", 4321);
    store().setIntegerForKey("dynamite", 7);
    store().setBoolForKey("celebrateHighScore", false);
    store().flush();

    Level* level = Level::sharedLevel();
    // The high-score bit starts set while the stored flag is false, so restoring has to clear a
    // bit, and the clover bit shows whether others are left alone.
    level->setBitwise(BIT_NEW_HIGH_SCORE | BIT_LUCKY_CLOVER);
    settings()->restoreCheckpoint();
    EXPECT_EQ(level->getCurLevel(), 6);
    EXPECT_EQ(level->getMoney(), 4321.0f);
    EXPECT_EQ(level->getDynamiteCount(), 5) << "the level state caps the stored 7";
    EXPECT_EQ(level->getBitwise(), BIT_LUCKY_CLOVER) << "only the high-score bit follows the checkpoint";

    store().setBoolForKey("celebrateHighScore", true);
    // A second restore with no reset in between: money becomes 4321 + 4321 = 8642. Whoever
    // restores a checkpoint must therefore start from a reset game. The flag set just above was
    // not flushed, so restoring reads what the store holds in memory.
    settings()->restoreCheckpoint();
    EXPECT_EQ(level->getBitwise(), BIT_NEW_HIGH_SCORE | BIT_LUCKY_CLOVER);
    EXPECT_EQ(level->getMoney(), 8642.0f) << "money is added to what the level state holds";
}

// Equal numbers mean that the stored level is in range, in which case no log line is expected.
struct DamagedLevelCase {
    int stored;
    int restored;
};

TEST_F(PersistenceTest, ARestoredLevelOutOfRangeIsHeldToWhatTheGoalCanHoldWithOneLogLine)
{
    // The upper limit is written as a literal in the cases below, so the test stops here if the
    // limit itself changes.
    ASSERT_EQ(Level::highestLevel(), 6206) << "the last level whose goal a float holds as a whole amount";
    // Levels below 1 become 1 and levels above 6206 become 6206, with both ends of int among them.
    // The last three, 6206, 1 and 7, must come through unchanged.
    const DamagedLevelCase cases[] = {{0, 1}, {-3, 1}, {INT32_MIN, 1}, {1000000, 6206}, {INT32_MAX, 6206}, {6206, 6206}, {1, 1}, {7, 7}};
    for (const DamagedLevelCase& c : cases) {
        SCOPED_TRACE(c.stored);
        clearLog();
        Level* level = Level::sharedLevel();
        // The Level is shared by all the cases, so each one starts from a reset game and not from
        // what the case before restored.
        level->resetGame();
        store().setIntegerForKey("level", c.stored);
        settings()->restoreCheckpoint();
        EXPECT_EQ(level->getCurLevel(), c.restored);
        EXPECT_EQ(countLogged("QVPersistence: the saved level"), c.stored == c.restored ? 0u : 1u);
        // The shop that follows sets the goal of the restored level: a whole amount above the
        // goal of the level before, which no money below it passes.
        level->calculateGoal();
        const float goal = level->getGoal();
        EXPECT_GE(goal, 650.0f);
        // The cast to an integer drops any fraction, so the two sides are equal only when the goal
        // is a whole amount.
        EXPECT_EQ(goal, static_cast<float>(static_cast<int64_t>(goal)));
    }
    // 6207 is the first level past the limit, which pins the boundary from the other side.
    EXPECT_EQ(Level::clampedLevel(6207), 6206);
}

TEST_F(PersistenceTest, RestoringFromAnEmptyStoreUsesItsOwnDefaults)
{
    Level* level = Level::sharedLevel();
    level->setBitwise(BIT_NEW_HIGH_SCORE);
    settings()->restoreCheckpoint();
    EXPECT_EQ(level->getCurLevel(), 1);
    EXPECT_EQ(level->getMoney(), 0.0f);
    EXPECT_EQ(level->getDynamiteCount(), 0);
    // With no key stored, restoring takes the flag as false and clears the bit, although
    // getCelebrateHighScore() reads the same missing key as true.
    EXPECT_EQ(level->getBitwise() & BIT_NEW_HIGH_SCORE, 0);
    // ...while the resume prompt's readings of the same keys default differently.
    EXPECT_EQ(settings()->getSavedLevel(), 2);
    EXPECT_EQ(settings()->getSavedMoney(), 1000);
}

} // namespace
