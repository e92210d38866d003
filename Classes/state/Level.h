#pragma once
// The one state of the game being played: level number, money, goal, dynamite, power-ups, flag
// word and the current level's objects.
#include "Classes/core/GameTypes.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Array;
}
class LevelObject;

class Level {
public:
    // The money goal per level number, for levels up to 10 (index 0 is never played).
    static const float GOALS[11];
    // Above level 10 every level's goal rises by this much.
    static constexpr int GOAL_STEP_ABOVE_TEN = 2705;
    static constexpr int MAX_DYNAMITE = 5;

    // The highest level whose goal a float still holds as a whole amount (2^24 at most): 6206.
    // A level number from outside the game (the developer's level box, a saved game) lies within
    // 1 and this.
    static int highestLevel();
    // `level` held to 1 .. highestLevel().
    static int clampedLevel(int level);
    // The money goal of level `level`: GOALS up to 10 (a number below the table reads its first
    // entry), then GOAL_STEP_ABOVE_TEN more each level. The one formula: the tools ask it too.
    static float goalOf(int level);

    static Level* sharedLevel();
    // The application's tear-down: deletes the shared state if it exists.
    static void destroySharedLevel();

    virtual ~Level();
    virtual engine::Array* getObjects() const { return objects_.get(); }
    virtual float getGoal() const { return goal_; }
    virtual int getCurLevel() const { return curLevel_; }
    virtual void setCurLevel(int level) { curLevel_ = level; }
    virtual float getMoney() const { return money_; }
    virtual int getDynamiteCount() const { return dynamiteCount_; }
    virtual float getStrengthPowerUp() const { return strengthPowerUp_; }
    virtual void setStrengthPowerUp(float strength) { strengthPowerUp_ = strength; }
    virtual int getBitwise() const { return bitwise_; }
    virtual void setBitwise(int bitwise) { bitwise_ = bitwise; }

    // Appends an object not yet in the list and links the previous last object to it.
    void addObject(LevelObject* object);
    // Empties the object list; successor links stay as they were.
    void clear();
    // Drops the power-ups bought for one level; the new-high-score bit stays.
    void resetPowerUps();
    // A new game: level 1, no money, no dynamite, no power-ups, the goal of level 1.
    void resetGame();
    void calculateGoal();
    void calculateGoal(int index);
    void changeMoney(float amount);
    // Advances the level and reports level progress to the achievements.
    void increaseLevel();
    // Stores the count, at most MAX_DYNAMITE.
    void setDynamiteCount(int count);

private:
    Level();

    engine::RefPtr<engine::Array> objects_;
    float goal_ = 0;
    int curLevel_ = 1;
    float money_ = 0;
    int dynamiteCount_ = 0;
    float strengthPowerUp_ = 0;
    int bitwise_ = 0;
};
