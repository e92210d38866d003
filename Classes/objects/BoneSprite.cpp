/*
 * Gives a bone its place in the level, its sound and its collision outline. The scene file's
 * boneType arrives through onAssignCustomProperty, and outlineOf turns it into the points and the
 * count that the two polygon methods use, so both agree. The static points vector serves every
 * bone, so use a returned polygon before asking another bone for one.
 */
#include "Classes/objects/BoneSprite.h"

#include <cstring>

#include "Classes/core/GameConfig.h"

namespace {

constexpr engine::Vec2 kOutline0[] = {
    {-6.5f, -6.625f}, {-7.75f, -5.375f}, {-8.25f, -4.375f}, {-8.25f, -3.875f}, {-7.5f, -3.125f}, {6.0f, 6.625f},
    {6.75f, 6.625f}, {8.25f, 3.625f}, {8.25f, 3.375f}, {7.25f, 2.375f}, {-6.0f, -6.625f},
};
constexpr engine::Vec2 kOutline1[] = {
    {-7.75f, -8.0f}, {-8.25f, -7.5f}, {-8.5f, -6.75f}, {-8.5f, -5.75f}, {4.75f, 8.25f}, {5.5f, 8.5f},
    {6.0f, 8.5f}, {6.75f, 8.0f}, {7.75f, 7.0f}, {7.75f, 6.25f}, {7.25f, 5.25f}, {-6.25f, -8.0f},
};
constexpr engine::Vec2 kOutline2[] = {
    {10.75f, -22.25f}, {-21.75f, 7.5f}, {-23.5f, 14.0f}, {-23.5f, 14.75f}, {-22.25f, 19.5f}, {-22.0f, 19.75f},
    {-21.0f, 20.25f}, {-12.75f, 21.5f}, {19.5f, 22.5f}, {20.25f, 22.25f}, {20.75f, 22.0f}, {21.5f, 21.0f},
    {23.75f, 15.25f}, {23.75f, 14.75f}, {23.5f, 12.75f}, {12.5f, -21.5f}, {12.25f, -22.0f}, {11.75f, -22.5f},
};

struct Outline {
    const engine::Vec2* points;
    int count;
};
constexpr Outline kOutlines[] = {
    {kOutline0, sizeof kOutline0 / sizeof kOutline0[0]},
    {kOutline1, sizeof kOutline1 / sizeof kOutline1[0]},
    {kOutline2, sizeof kOutline2 / sizeof kOutline2[0]},
};

// A type outside 0 to 2 gives a null pointer with count 0 instead of reading past the table: type
// 2 yields 18 points, type 3 none.
Outline outlineOf(int boneType)
{
    return boneType >= 0 && boneType < 3 ? kOutlines[boneType] : Outline{nullptr, 0};
}

} // namespace

std::vector<engine::Vec2> BoneSprite::points;

void BoneSprite::onEnter()
{
    LevelObject::onEnter();
    joinLevel(LEVEL_OBJECT_BONE);
}

void BoneSprite::playSound()
{
    playEffect(config::kLowValueSound);
}

engine::Vec2* BoneSprite::getCollisionPolygon()
{
    const Outline outline = outlineOf(boneType_);
    return toWorldPolygon(points, outline.points, outline.count);
}

int BoneSprite::getNumberOfPolygonPoint()
{
    return outlineOf(boneType_).count;
}

bool BoneSprite::onAssignMember(engine::Ref*, const char*, engine::Node*)
{
    return false;
}

bool BoneSprite::onAssignCustomProperty(engine::Ref* target, const char* name, int value)
{
    // The value is stored unchecked because outlineOf does the range test; false means the
    // property was not taken here.
    if (target != this || std::strcmp(name, "boneType") != 0) return false;
    boneType_ = value;
    return true;
}
