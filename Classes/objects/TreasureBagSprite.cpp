/*
 * Catch behaviour and random content of a treasure bag. Weight and content are independent draws:
 * getWeight() makes a new one at each call and stores nothing, while randomItem() weighs the lucky
 * clover and the dynamite count held by the shared level.
 */
#include "Classes/objects/TreasureBagSprite.h"

#include <cstdlib>

#include "Classes/core/GameConfig.h"

namespace {

constexpr engine::Vec2 kOutline[] = {
    {-2.25f, -14.25f}, {-5.75f, -13.25f}, {-7.25f, -12.5f}, {-8.0f, -12.0f}, {-9.25f, -10.75f}, {-9.75f, -10.0f},
    {-10.5f, -8.5f}, {-11.0f, -7.0f}, {-11.25f, -5.5f}, {-11.25f, -4.5f}, {-10.75f, -2.0f}, {-6.0f, 12.5f},
    {-5.75f, 13.0f}, {-4.75f, 14.0f}, {-4.25f, 14.25f}, {-3.5f, 14.5f}, {3.25f, 14.5f}, {6.0f, 12.5f},
    {6.25f, 12.25f}, {11.0f, -2.25f}, {11.25f, -3.5f}, {11.25f, -6.0f}, {10.5f, -8.5f}, {9.75f, -10.0f},
    {9.25f, -10.75f}, {8.0f, -12.0f}, {7.25f, -12.5f}, {5.5f, -13.25f}, {1.0f, -14.25f},
};
constexpr int kOutlineCount = sizeof kOutline / sizeof kOutline[0];

// Dynamite comes out of a bag only while the player holds this many sticks or fewer.
constexpr int kMostSticksForDynamite = 3;

} // namespace

std::vector<engine::Vec2> TreasureBagSprite::points;

void TreasureBagSprite::onEnter()
{
    LevelObject::onEnter();
    joinLevel(LEVEL_OBJECT_TREASURE_BAG);
}

float TreasureBagSprite::getWeight()
{
    // The first draw picks one of four equally likely cases, the second a number within it. The
    // fixed cases make 9 and -1 the commonest weights, at about 28% and 30%; zero cannot come up.
    switch (lrand48() % 4 + 1) {
    case 1: return static_cast<float>(lrand48() % 9 + 1);
    case 2: return static_cast<float>(-(lrand48() % 5) - 1);
    case 3: return 9;
    default: return -1;
    }
}

void TreasureBagSprite::stickClaw(engine::Node* claw)
{
    hangFrom(claw, 6);
    setRotation(-40);
}

void TreasureBagSprite::playSound()
{
    playEffect(config::kNormalValueSound);
}

engine::Vec2* TreasureBagSprite::getCollisionPolygon()
{
    return toWorldPolygon(points, kOutline, kOutlineCount);
}

int TreasureBagSprite::getNumberOfPolygonPoint()
{
    return kOutlineCount;
}

int TreasureBagSprite::randomItem()
{
    Level* level = Level::sharedLevel();
    const bool clover = (level->getBitwise() & BIT_LUCKY_CLOVER) != 0;
    const bool dynamiteAllowed = level->getDynamiteCount() <= kMostSticksForDynamite;
    const long k = lrand48() % 6 + 1;
    // With the clover, strength, dynamite and 700 get a third of the draws each. A player holding
    // four sticks gets 300 to 599 in place of dynamite.
    if (clover) {
        if (k <= 2) return kItemStrength;
        if (k <= 4) return dynamiteAllowed ? kItemDynamite : static_cast<int>(lrand48() % 300 + 300);
        return 700;
    }
    if (k <= 3) return static_cast<int>(lrand48() % 600 + 1);
    if (k == 4) return kItemStrength;
    // One draw in six; with too many sticks it becomes 100 to 199.
    if (k == 5) return dynamiteAllowed ? kItemDynamite : static_cast<int>(lrand48() % 100 + 100);
    return 800;
}
