/*
 * Lets a diamond sparkle in the ground and once more on the claw. The first diamond to enter
 * builds two static animations that later ones reuse. onEnter starts the repeating sparkle;
 * stickClaw hangs the diamond and replaces that action with a single pulled run, which ends on the
 * resting frame.
 */
#include "Classes/objects/GemSprite.h"

#include <cstdlib>
#include <cstring>

#include "Classes/core/GameConfig.h"

namespace {

constexpr engine::Vec2 kOutline[] = {
    {-0.25f, -4.25f}, {-7.0f, 1.25f}, {-7.25f, 1.5f}, {-7.25f, 2.25f}, {-5.0f, 4.0f}, {-2.75f, 5.0f},
    {3.0f, 5.0f}, {4.75f, 4.25f}, {6.75f, 2.75f}, {7.25f, 2.25f}, {7.25f, 1.5f}, {6.75f, 1.0f},
    {0.25f, -4.25f},
};
constexpr int kOutlineCount = sizeof kOutline / sizeof kOutline[0];

} // namespace

SharedAnimation GemSprite::sparklingAnimation;
SharedAnimation GemSprite::pulledSparklingAnimation;
std::vector<engine::Vec2> GemSprite::points;

void GemSprite::onEnter()
{
    LevelObject::onEnter();
    joinLevel(LEVEL_OBJECT_DIAMOND);
    if (!sparklingAnimation) sparklingAnimation = createFrameAnimation("diamond-%d.png", 7, 0.2f, true);
    if (!pulledSparklingAnimation) pulledSparklingAnimation = createFrameAnimation("pulled-diamond-%d.png", 7, 0.2f, true);
    // Draws a whole number from 3 to 7, so that diamonds need not sparkle in step; a draw of 14
    // gives 14 % 5 + 3 = 7.
    runSparklingForever(sparklingAnimation.get(), static_cast<float>(lrand48() % 5 + 3));
}

float GemSprite::getValue()
{
    return (Level::sharedLevel()->getBitwise() & BIT_DIAMOND_POLISH) ? 900 : 600;
}

void GemSprite::stickClaw(engine::Node* claw)
{
    hangFrom(claw, -8);
    runPulledSparklingAnimation();
}

void GemSprite::playSound()
{
    playEffect(config::kHighValueSound);
}

engine::Vec2* GemSprite::getCollisionPolygon()
{
    return toWorldPolygon(points, kOutline, kOutlineCount);
}

int GemSprite::getNumberOfPolygonPoint()
{
    return kOutlineCount;
}

bool GemSprite::onAssignMember(engine::Ref*, const char*, engine::Node*)
{
    return false;
}

bool GemSprite::onAssignCustomProperty(engine::Ref* target, const char* name, int value)
{
    if (target != this || std::strcmp(name, "type") != 0) return false;
    type_ = value;
    return true;
}

void GemSprite::runPulledSparklingAnimation()
{
    // The endless sparkle must end first, or it would keep changing frames beneath the pulled one.
    // The frame is reset before the null test, so the resting picture shows even without an
    // animation.
    stopAllActions();
    restoreOriginalFrame();
    if (!pulledSparklingAnimation) return;
    runAction(engine::Sequence::createWithTwoActions(engine::Animate::create(pulledSparklingAnimation.get()),
                                                     engine::CallFunc::create([this] { restoreOriginalFrame(); })));
}

void GemSprite::restoreOriginalFrame()
{
    setDisplayFrameWithName("diamond-0.png");
}
