/*
 * Gives a stone its weight, price and outline by type. The scene file's type is stored unchecked,
 * so the getters decide what an unknown type means: the small weight, a flat price and no outline.
 * The price of the two known types also depends on the level's rock book bit, read at call time.
 */
#include "Classes/objects/StoneSprite.h"

#include <cstring>

#include "Classes/core/GameConfig.h"

namespace {

constexpr engine::Vec2 kSmallOutline[] = {
    {1.0f, -11.75f}, {-1.5f, -11.25f}, {-7.5f, -8.25f}, {-9.0f, -6.75f}, {-10.5f, -4.5f}, {-10.75f, -3.5f},
    {-11.5f, 2.5f}, {-11.5f, 3.25f}, {-10.0f, 6.75f}, {-7.5f, 9.25f}, {-2.0f, 12.25f}, {-0.75f, 12.25f},
    {3.5f, 11.5f}, {4.25f, 11.25f}, {7.25f, 9.75f}, {9.25f, 8.5f}, {11.5f, 4.25f}, {11.5f, 3.0f},
    {11.0f, -2.5f}, {10.25f, -4.0f}, {5.75f, -10.5f}, {3.25f, -11.75f},
};
constexpr engine::Vec2 kBigOutline[] = {
    {2.0f, -11.5f}, {-3.5f, -10.5f}, {-4.25f, -10.25f}, {-5.5f, -9.5f}, {-12.5f, -3.0f}, {-13.25f, -1.5f},
    {-14.0f, 1.25f}, {-14.0f, 3.5f}, {-13.25f, 5.5f}, {-11.75f, 8.5f}, {-11.0f, 9.5f}, {-8.75f, 11.0f},
    {-6.25f, 11.75f}, {-1.25f, 12.25f}, {0.75f, 12.25f}, {3.25f, 11.75f}, {8.0f, 10.0f}, {10.0f, 8.75f},
    {10.5f, 8.25f}, {11.25f, 7.25f}, {13.75f, 2.0f}, {14.0f, 1.25f}, {14.0f, -1.25f}, {13.0f, -3.25f},
    {12.0f, -4.75f}, {7.75f, -10.0f}, {7.25f, -10.5f}, {6.75f, -10.75f}, {5.25f, -11.25f}, {4.0f, -11.5f},
};
constexpr int kSmallCount = sizeof kSmallOutline / sizeof kSmallOutline[0];
constexpr int kBigCount = sizeof kBigOutline / sizeof kBigOutline[0];

// An unknown type pays the flat price and weighs as a small stone.
constexpr float kUnknownTypeValue = 10;

} // namespace

std::vector<engine::Vec2> StoneSprite::points;

void StoneSprite::onEnter()
{
    LevelObject::onEnter();
    joinLevel(LEVEL_OBJECT_STONE);
}

float StoneSprite::getWeight()
{
    return type_ == 1 ? 9 : 7;
}

float StoneSprite::getValue()
{
    // Returns before the level is consulted, so the book does not raise an unknown type's price.
    if (type_ != 0 && type_ != 1) return kUnknownTypeValue;
    // The book triples both prices: 11 becomes 33 and 20 becomes 60.
    const bool book = (Level::sharedLevel()->getBitwise() & BIT_ROCK_BOOK) != 0;
    if (type_ == 0) return book ? 33 : 11;
    return book ? 60 : 20;
}

void StoneSprite::playSound()
{
    playEffect(config::kLowValueSound);
}

engine::Vec2* StoneSprite::getCollisionPolygon()
{
    if (type_ == 0) return toWorldPolygon(points, kSmallOutline, kSmallCount);
    if (type_ == 1) return toWorldPolygon(points, kBigOutline, kBigCount);
    // A null outline goes with the count of 0 from getNumberOfPolygonPoint, so a loop over that
    // count reads no point.
    return toWorldPolygon(points, nullptr, 0);
}

int StoneSprite::getNumberOfPolygonPoint()
{
    // Must split the types just as getCollisionPolygon does: 22 points for type 0, 30 for type 1.
    // A new type needs a branch in both.
    return type_ == 0 ? kSmallCount : (type_ == 1 ? kBigCount : 0);
}

bool StoneSprite::onAssignMember(engine::Ref*, const char*, engine::Node*)
{
    return false;
}

bool StoneSprite::onAssignCustomProperty(engine::Ref* target, const char* name, int value)
{
    if (target != this || std::strcmp(name, "type") != 0) return false;
    type_ = value;
    return true;
}
