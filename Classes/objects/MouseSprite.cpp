/*
 * Keeps a mouse running to and fro in the ground. run starts the leg animation beside a timed
 * move; when the move ends, stopShortly stops both, turns the mouse round and, after the pause,
 * calls runLeft or runRight, which closes the loop. A mouse that enters while hanging from the
 * claw only moves its legs. Catching a diamond carrier starts the pulled sparkle, and the type
 * also picks the weight, value and sound.
 */
#include "Classes/objects/MouseSprite.h"

#include <cstdlib>
#include <cstring>

#include "Classes/core/GameConfig.h"

namespace {

// Both types share the outline.
constexpr engine::Vec2 kOutline[] = {
    {-9.25f, -9.0f}, {-10.0f, -8.75f}, {-10.25f, -8.5f}, {-10.5f, -8.0f}, {-12.0f, -1.5f}, {-8.25f, 3.75f},
    {-5.25f, 6.75f}, {-4.5f, 7.25f}, {-3.0f, 8.0f}, {3.5f, 10.25f}, {4.0f, 10.25f}, {7.0f, 9.25f},
    {11.5f, 4.25f}, {11.75f, 3.5f}, {11.5f, 2.5f}, {5.75f, -7.5f}, {5.0f, -7.75f}, {-6.75f, -9.0f},
};
constexpr int kOutlineCount = sizeof kOutline / sizeof kOutline[0];

} // namespace

SharedAnimation MouseSprite::mouseRunningAnimation;
SharedAnimation MouseSprite::gemMouseRunningAnimation;
SharedAnimation MouseSprite::pulledSparklingAnimation;
std::vector<engine::Vec2> MouseSprite::points;

float MouseSprite::drawPauseTime()
{
    // The draw of 0 to 4 becomes tenths of a second: 3 gives 3 / 10 + 0.5 = 0.8, and the range is
    // 0.5 to 0.9. Without the cast the division would drop the fraction.
    return static_cast<float>(lrand48() % kPauseSteps) / kPauseStepsPerSecond + kShortestPauseSeconds;
}

bool MouseSprite::init()
{
    if (!LevelObject::init()) return false;
    pauseTime_ = drawPauseTime();
    return true;
}

void MouseSprite::initMouseRunningAnimation()
{
    // The plain animation stands for both in this test, so set or clear the two together.
    if (mouseRunningAnimation) return;
    mouseRunningAnimation = createFrameAnimation("mouse-%d.png", 8, 0.1f, false);
    gemMouseRunningAnimation = createFrameAnimation("gem-mouse-%d.png", 8, 0.1f, false);
}

engine::Animation* MouseSprite::runningAnimation() const
{
    return (type_ == kTypeWithDiamond ? gemMouseRunningAnimation : mouseRunningAnimation).get();
}

void MouseSprite::onEnter()
{
    LevelObject::onEnter();
    joinLevel(LEVEL_OBJECT_MOUSE);
    pauseTime_ = drawPauseTime();
    initMouseRunningAnimation();
    if (!pulledSparklingAnimation) pulledSparklingAnimation = createFrameAnimation("pulled-gem-mouse-%d.png", 8, 0.1f, true);
    if (hangsFromClaw()) {
        stopAllActions();
        repeatRunning();
    } else if (startDir_ == kRunLeft) {
        runLeft();
    } else {
        runRight();
    }
}

void MouseSprite::repeatRunning()
{
    if (engine::Animation* running = runningAnimation()) runAction(engine::RepeatForever::create(engine::Animate::create(running)));
}

void MouseSprite::runRight()
{
    run(kRunDistance);
}

void MouseSprite::runLeft()
{
    run(-kRunDistance);
}

void MouseSprite::run(float dx)
{
    repeatRunning();
    // Runs in parallel with the leg animation, which never ends by itself; the callback after the
    // move is what stops it. 180 units in 4 seconds make 45 units a second.
    runAction(engine::Sequence::createWithTwoActions(engine::MoveBy::create(kRunSeconds, engine::Vec2(dx, 0)),
                                                     engine::CallFunc::create([this] { stopShortly(); })));
}

void MouseSprite::stopShortly()
{
    stopAllActions();
    // Swaps 0 and 1, so startDir_ must hold one of these. During the pause it already names the
    // next run.
    startDir_ = 1 - startDir_;
    const bool left = startDir_ == kRunLeft;
    setFlipX(left);
    // pauseTime_ was drawn on entry, so a mouse waits equally long at both ends.
    runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(pauseTime_), engine::CallFunc::create([this, left] {
        if (left) {
            runLeft();
        } else {
            runRight();
        }
    })));
}

float MouseSprite::getWeight()
{
    return type_ == kTypeWithDiamond ? 5 : 3;
}

float MouseSprite::getValue()
{
    if (type_ != kTypeWithDiamond) return 2;
    // The diamond's 900 or 600 plus the 2 of a plain mouse; keep these in step with
    // GemSprite::getValue.
    return (Level::sharedLevel()->getBitwise() & BIT_DIAMOND_POLISH) ? 902 : 602;
}

void MouseSprite::stickClaw(engine::Node* claw)
{
    hangFrom(claw, 4);
    if (type_ == kTypeWithDiamond) {
        runPulledSparklingAnimation();
        playEffect(config::kHighValueSound);
    } else {
        playEffect(config::kLowValueSound);
    }
}

engine::Vec2* MouseSprite::getCollisionPolygon()
{
    return toWorldPolygon(points, kOutline, kOutlineCount);
}

int MouseSprite::getNumberOfPolygonPoint()
{
    return kOutlineCount;
}

bool MouseSprite::onAssignMember(engine::Ref*, const char*, engine::Node*)
{
    return false;
}

bool MouseSprite::onAssignCustomProperty(engine::Ref* target, const char* name, int value)
{
    if (target != this) return false;
    if (std::strcmp(name, "type") == 0) {
        type_ = value;
        return true;
    }
    if (std::strcmp(name, "startDir") == 0) {
        startDir_ = value;
        return true;
    }
    return false;
}

void MouseSprite::runPulledSparklingAnimation()
{
    stopAllActions();
    restoreOriginalFrame();
    if (!pulledSparklingAnimation) return;
    runAction(engine::Sequence::createWithTwoActions(engine::Animate::create(pulledSparklingAnimation.get()),
                                                     engine::CallFunc::create([this] { restoreOriginalFrame(); })));
}

void MouseSprite::restoreOriginalFrame()
{
    // The frame is the diamond carrier's whatever the type, so this suits type 1 only; stickClaw
    // comes here just for that type.
    setDisplayFrameWithName("gem-mouse-0.png");
}
