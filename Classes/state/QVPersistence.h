#pragma once
// The game's settings and saved game: the maker's settings plus the saved-game checkpoint, the
// one-time flags, the background mode and the lifetime counters behind the achievements.
#include "foundation/Persistence.h"

class QVPersistence : public nembrisk::Persistence {
public:
    static QVPersistence* sharedInstance();
    // The application's tear-down: releases the shared object if it exists.
    static void destroySharedInstance();

    // An initialisation hook kept for the interface; nothing needs it.
    virtual bool init() { return true; }

    virtual bool getSavedGame();
    virtual void setSavedGame(bool saved);
    virtual int getSavedLevel();
    virtual void setSavedLevel(int level);
    virtual int getSavedMoney();
    virtual void setSavedMoney(int money);
    virtual bool getRunLevelFirstTime();
    virtual void setRunLevelFirstTime(bool first);
    virtual bool getRunMenuFirstTime();
    virtual void setRunMenuFirstTime(bool first);
    virtual bool getCelebrateHighScore();
    virtual void setCelebrateHighScore(bool celebrate);
    // 0 automatic, 1 day, 2 night, 3 random.
    virtual int getBackgroundMode();
    virtual void setBackgroundMode(int mode);

    virtual int getGoldCounter();
    virtual void setGoldCounter(int count);
    virtual int getDiamondCounter();
    virtual void setDiamondCounter(int count);
    virtual int getStoneDestroyedCounter();
    virtual void setStoneDestroyedCounter(int count);
    virtual int getDynamiteBoughtCounter();
    virtual void setDynamiteBoughtCounter(int count);
    virtual int getStrengthDrinkBoughtCounter();
    virtual void setStrengthDrinkBoughtCounter(int count);
    virtual int getCloverBoughtCounter();
    virtual void setCloverBoughtCounter(int count);
    virtual int getBookBoughtCounter();
    virtual void setBookBoughtCounter(int count);
    virtual int getPolishBoughtCounter();
    virtual void setPolishBoughtCounter(int count);
    virtual int getStoneWithBoosterCounter();
    virtual void setStoneWithBoosterCounter(int count);
    virtual int getDiamondWithBoosterCounter();
    virtual void setDiamondWithBoosterCounter(int count);
    virtual int getFiveValuableThingsCounter();
    virtual void setFiveValuableThingsCounter(int count);

    // Writes the level state's level, money (truncated), dynamite and new-high-score bit, then
    // flushes once.
    void saveCheckpoint();
    // The shop's save: the saved-game flag and the checkpoint, in one write (apart, a kill between
    // them left the flag beside an older game's checkpoint, and a lost game came back).
    void saveResumableGame();
    // Puts the checkpoint onto the level state (normally just reset); writes nothing.
    void restoreCheckpoint();

private:
    QVPersistence() = default;
};
