/*
 * Keeps the one shared game state, created on first use: progress, money and the chain of level
 * objects. The goal is stored, not derived on reading, so after increaseLevel or setCurLevel it
 * stays at its old value until calculateGoal runs. Creating the state already reads the stored
 * high score through QVPersistence.
 */
#include "Classes/state/Level.h"

#include <algorithm>
#include <cstdint>

#include "Classes/state/LevelObject.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/QVPersistence.h"
#include "engine/base/Value.h"

const float Level::GOALS[11] = {0, 650, 1195, 2010, 3095, 4450, 6075, 7970, 10135, 12570, 15275};

namespace {
Level* sharedLevelState = nullptr;
constexpr int kPowerUpBits = BIT_GOAL_ANNOUNCED | BIT_LUCKY_CLOVER | BIT_DIAMOND_POLISH | BIT_ROCK_BOOK;
constexpr int kLastTableLevel = 10;
// Beyond 2^24 a float no longer holds every whole amount.
constexpr int64_t kLargestExactGoal = int64_t{1} << 24;
} // namespace

int Level::highestLevel()
{
    const auto lastTableGoal = static_cast<int64_t>(GOALS[kLastTableLevel]);
    // (16777216 - 15275) / 2705 leaves 6196 whole steps, and 10 more make 6206.
    return kLastTableLevel + static_cast<int>((kLargestExactGoal - lastTableGoal) / GOAL_STEP_ABOVE_TEN);
}

int Level::clampedLevel(int level)
{
    return std::clamp(level, 1, highestLevel());
}

float Level::goalOf(int level)
{
    if (level <= kLastTableLevel) return GOALS[std::max(level, 0)];
    // Level 12 gives 15275 + 2705 * 2 = 20685, summed in int before the conversion.
    return static_cast<float>(static_cast<int>(GOALS[kLastTableLevel]) + GOAL_STEP_ABOVE_TEN * (level - kLastTableLevel));
}

Level* Level::sharedLevel()
{
    // The pointer is set only once the constructor returns, so nothing that resetGame calls may
    // ask for sharedLevel.
    if (!sharedLevelState) sharedLevelState = new Level();
    return sharedLevelState;
}

void Level::destroySharedLevel()
{
    delete sharedLevelState;
    sharedLevelState = nullptr;
}

Level::Level() : objects_(engine::Array::create())
{
    resetGame();
}

Level::~Level() = default;

void Level::addObject(LevelObject* object)
{
    if (!object || objects_->containsObject(object)) return;
    if (objects_->count() > 0) {
        // Must come before the append, while the last object is still the predecessor; afterwards
        // the object would become its own successor and a walk along the chain would never end.
        static_cast<LevelObject*>(objects_->lastObject())->setSuccessor(object);
    }
    objects_->addObject(object);
}

void Level::clear()
{
    objects_->removeAllObjects();
}

void Level::resetPowerUps()
{
    strengthPowerUp_ = 0;
    bitwise_ &= ~kPowerUpBits;
}

void Level::resetGame()
{
    curLevel_ = 1;
    dynamiteCount_ = 0;
    money_ = 0;
    resetPowerUps();
    if (QVPersistence::sharedInstance()->getHighScore() == 0) {
        bitwise_ |= BIT_NEW_HIGH_SCORE;
    } else {
        bitwise_ &= ~BIT_NEW_HIGH_SCORE;
    }
    // Needs curLevel_ already back at 1.
    calculateGoal();
}

void Level::calculateGoal()
{
    calculateGoal(curLevel_);
}

void Level::calculateGoal(int index)
{
    // The table covers levels 1 to 10; the choice goes by the current level, as its only caller
    // passes that. An index outside the table is held to its ends rather than read past them.
    goal_ = goalOf(curLevel_ <= kLastTableLevel ? std::clamp(index, 0, kLastTableLevel) : curLevel_);
}

void Level::changeMoney(float amount)
{
    money_ += amount;
}

void Level::increaseLevel()
{
    curLevel_ += 1;
    int reported = 0;
    // A milestone goes out once it is passed: 10 is reported on reaching 11 and again at each
    // level up to 49. Reaching 10, 50 or 200 itself reports nothing.
    if (curLevel_ >= 2 && curLevel_ <= 9) {
        reported = 1;
    } else if (curLevel_ >= 11 && curLevel_ <= 49) {
        reported = 10;
    } else if (curLevel_ >= 51 && curLevel_ <= 199) {
        reported = 50;
    } else if (curLevel_ >= 201) {
        reported = 200;
    }
    if (reported != 0) ProjectUtils::checkAchievement(ACHIEVEMENT_LEVEL, reported, SHOP_ITEM_NONE);
}

void Level::setDynamiteCount(int count)
{
    dynamiteCount_ = count > MAX_DYNAMITE ? MAX_DYNAMITE : count;
}
