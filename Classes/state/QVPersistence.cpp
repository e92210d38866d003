/*
 * Maps the game's settings, counters and saved game onto string keys of a key-value store. The
 * accessor pairs each read or write one key, and the getters supply a default for a value not
 * stored yet. The checkpoint methods instead copy several values at once between those keys and
 * the shared Level object, so the level state must already hold what is to be saved, and a restore
 * overwrites part of it.
 */
#include "Classes/state/QVPersistence.h"

#include "Classes/core/GameTypes.h"
#include "Classes/state/Level.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"

namespace {

QVPersistence* sharedPersistence = nullptr;

constexpr const char* kSavedGameKey = "savedGame";
constexpr const char* kLevelKey = "level";
constexpr const char* kMoneyKey = "money";
constexpr const char* kDynamiteKey = "dynamite";
constexpr const char* kCelebrateHighScoreKey = "celebrateHighScore";
constexpr const char* kRunLevelFirstTimeKey = "runLevelFirstTime";
constexpr const char* kRunMenuFirstTimeKey = "runMenuFirstTime";
constexpr const char* kBackgroundModeKey = "backgroundMode";

} // namespace

QVPersistence* QVPersistence::sharedInstance()
{
    // Built on first use, so a call after destroySharedInstance makes a new object.
    if (!sharedPersistence) sharedPersistence = new QVPersistence();
    return sharedPersistence;
}

void QVPersistence::destroySharedInstance()
{
    if (!sharedPersistence) return;
    sharedPersistence->release();
    // Cleared so that a later sharedInstance call cannot hand out the released object.
    sharedPersistence = nullptr;
}

bool QVPersistence::getSavedGame() { return readBool(kSavedGameKey, false); }
void QVPersistence::setSavedGame(bool saved) { writeBool(kSavedGameKey, saved); }
// The fallback of 2 belongs to this getter alone: restoreCheckpoint reads the same key with 1, and
// the money key with 0 instead of 1000.
int QVPersistence::getSavedLevel() { return readInteger(kLevelKey, 2); }
void QVPersistence::setSavedLevel(int level) { writeInteger(kLevelKey, level); }
int QVPersistence::getSavedMoney() { return readInteger(kMoneyKey, 1000); }
void QVPersistence::setSavedMoney(int money) { writeInteger(kMoneyKey, money); }
bool QVPersistence::getRunLevelFirstTime() { return readBool(kRunLevelFirstTimeKey, true); }
void QVPersistence::setRunLevelFirstTime(bool first) { writeBool(kRunLevelFirstTimeKey, first); }
bool QVPersistence::getRunMenuFirstTime() { return readBool(kRunMenuFirstTimeKey, true); }
void QVPersistence::setRunMenuFirstTime(bool first) { writeBool(kRunMenuFirstTimeKey, first); }
bool QVPersistence::getCelebrateHighScore() { return readBool(kCelebrateHighScoreKey, true); }
void QVPersistence::setCelebrateHighScore(bool celebrate) { writeBool(kCelebrateHighScoreKey, celebrate); }
int QVPersistence::getBackgroundMode() { return readInteger(kBackgroundModeKey, 0); }
void QVPersistence::setBackgroundMode(int mode) { writeInteger(kBackgroundModeKey, mode); }

// Pastes Name into a getter and setter pair, so GoldCounter gives getGoldCounter and
// setGoldCounter. A new counter also needs both declared in the class, and changing a key leaves
// the count stored under the old one unread.
#define QV_COUNTER(Name, key)                                                   \
    int QVPersistence::get##Name() { return readInteger(key, 0); }             \
    void QVPersistence::set##Name(int count) { writeInteger(key, count); }

QV_COUNTER(GoldCounter, "goldCounter")
QV_COUNTER(DiamondCounter, "diamondCounter")
QV_COUNTER(StoneDestroyedCounter, "stoneDestroyedCounter")
QV_COUNTER(DynamiteBoughtCounter, "dynamiteBoughtCounter")
QV_COUNTER(StrengthDrinkBoughtCounter, "strengthDrinkBoughtCounter")
QV_COUNTER(CloverBoughtCounter, "cloverBoughtCounter")
QV_COUNTER(BookBoughtCounter, "bookBoughtCounter")
QV_COUNTER(PolishBoughtCounter, "polishBoughtCounter")
QV_COUNTER(StoneWithBoosterCounter, "stoneWithBoosterCounter")
QV_COUNTER(DiamondWithBoosterCounter, "diamondWithBoosterCounter")
QV_COUNTER(FiveValuableThingsCounter, "fiveValuableThingsCounter")

#undef QV_COUNTER

void QVPersistence::saveCheckpoint()
{
    const Level* level = Level::sharedLevel();
    store_.setIntegerForKey(kLevelKey, level->getCurLevel());
    store_.setIntegerForKey(kMoneyKey, static_cast<int>(level->getMoney()));
    store_.setIntegerForKey(kDynamiteKey, level->getDynamiteCount());
    store_.setBoolForKey(kCelebrateHighScoreKey, (level->getBitwise() & BIT_NEW_HIGH_SCORE) != 0);
    flushStore();
}

void QVPersistence::saveResumableGame()
{
    // Must stay a named local declared first: it spans both calls until the function returns,
    // whereas an unnamed temporary would end before setSavedGame ran.
    Batch together(*this);
    setSavedGame(true);
    saveCheckpoint();
}

void QVPersistence::restoreCheckpoint()
{
    Level* level = Level::sharedLevel();
    // A damaged store may hold any number: level 0 has no layout, a huge one overflows the goal.
    const int stored = readInteger(kLevelKey, 1);
    const int restored = Level::clampedLevel(stored);
    if (restored != stored) {
        engine::log("QVPersistence: the saved level %d is out of range; the game resumes at level %d", stored, restored);
    }
    level->setCurLevel(restored);
    // The money was cut to an int when saved, so 1250.75 comes back as 1250.
    level->changeMoney(static_cast<float>(readInteger(kMoneyKey, 0)));
    level->setDynamiteCount(readInteger(kDynamiteKey, 0));
    // Only the high-score bit is replaced and the other flags keep their values. The else branch
    // clears it explicitly, or a bit already set would survive restoring a checkpoint without it.
    const int bits = level->getBitwise();
    if (readBool(kCelebrateHighScoreKey, false)) {
        level->setBitwise(bits | BIT_NEW_HIGH_SCORE);
    } else {
        level->setBitwise(bits & ~BIT_NEW_HIGH_SCORE);
    }
}
