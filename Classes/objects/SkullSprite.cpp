/*
 * Enters a skull in the level, plays the low-value sound on request and gives out one fixed
 * outline of 19 points, passed through toWorldPolygon.
 */
#include "Classes/objects/SkullSprite.h"

#include "Classes/core/GameConfig.h"

namespace {

constexpr engine::Vec2 kOutline[] = {
    {-1.75f, -14.125f}, {-13.25f, -5.125f}, {-14.5f, -3.625f}, {-14.5f, -3.375f}, {-13.5f, -1.125f}, {-13.0f, -0.375f},
    {0.25f, 13.375f}, {1.0f, 13.875f}, {1.5f, 14.125f}, {6.0f, 13.375f}, {6.75f, 13.125f}, {7.25f, 12.875f},
    {10.25f, 9.625f}, {13.75f, 4.875f}, {13.75f, 3.875f}, {12.5f, -2.125f}, {12.0f, -3.125f}, {1.5f, -13.375f},
    {0.0f, -14.125f},
};
constexpr int kOutlineCount = sizeof kOutline / sizeof kOutline[0];

} // namespace

// One buffer for all skulls: use a polygon before asking another skull for its own.
std::vector<engine::Vec2> SkullSprite::points;

void SkullSprite::onEnter()
{
    LevelObject::onEnter();
    joinLevel(LEVEL_OBJECT_SKULL);
}

void SkullSprite::playSound()
{
    playEffect(config::kLowValueSound);
}

engine::Vec2* SkullSprite::getCollisionPolygon()
{
    return toWorldPolygon(points, kOutline, kOutlineCount);
}

int SkullSprite::getNumberOfPolygonPoint()
{
    return kOutlineCount;
}
