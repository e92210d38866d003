#pragma once
// The common interface of everything the claw can catch. The level's objects form one chain, in
// the order they entered the stage, through their successor links (set only by the level state).
#include <vector>

#include "Classes/core/GameTypes.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVSoundMusic.h"
#include "engine/actions/Actions.h"
#include "engine/assets/Animation.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"
#include "foundation/MathUtils.h"
#include "foundation/Utils.h"

// The claw node derives from this, so that an object can tell that it hangs from the claw
// rather than lying in the ground.
class ClawMount {
public:
    virtual ~ClawMount() = default;
};

// A class-wide animation slot: holds one reference while set. The slot is trivially destructible
// on purpose: at process exit the engine is already gone, too late to release anything.
class SharedAnimation {
public:
    engine::Animation* get() const { return animation_; }
    explicit operator bool() const { return animation_ != nullptr; }
    SharedAnimation& operator=(engine::Animation* animation)
    {
        if (animation) animation->retain();
        if (animation_) animation_->release();
        animation_ = animation;
        return *this;
    }

private:
    engine::Animation* animation_ = nullptr;
};

class LevelObject : public engine::Sprite {
public:
    // How heavy the object is to reel in.
    virtual float getWeight() = 0;
    // The money paid when it is brought up.
    virtual float getValue() = 0;
    // Places the object, just added to `claw`, where it hangs from it.
    virtual void stickClaw(engine::Node* claw) { hangFrom(claw, 12); }
    // The catch sound.
    virtual void playSound() = 0;
    // The collision outline in world space and its number of points. The points stay valid until
    // the next call for an object of the same class.
    virtual engine::Vec2* getCollisionPolygon() = 0;
    virtual int getNumberOfPolygonPoint() = 0;

    virtual LevelObject* getSuccessor() const { return successor_; }
    virtual void setSuccessor(LevelObject* successor) { successor_ = successor; }

    // Centred on the position: the scaled content size less the two insets.
    virtual engine::Rect getCollisionRectangle(float dw, float dh)
    {
        const float wide = getContentSize().width * getScaleX() - dw;
        const float high = getContentSize().height * getScaleY() - dh;
        return {getPositionX() - wide / 2, getPositionY() - high / 2, wide, high};
    }
    engine::Rect getCollisionRectangle() { return getCollisionRectangle(0, 0); }

    // The first object, from this one along the chain, that is visible and whose outline crosses
    // the polygon; null when none does. Objects whose outline's box is apart from the polygon's
    // are passed over before any edge is tested (or, when they have not moved, turned into world
    // space): their edges cannot cross it.
    LevelObject* polygonCollide(const engine::Vec2* points, int count)
    {
        const nembrisk::MathUtils::Bounds box = nembrisk::MathUtils::boundsOf(points, count);
        // Objects lying in one parent share its world transform: it is made once for all of them.
        const engine::Node* parent = nullptr;
        engine::AffineTransform parentToWorld;
        for (LevelObject* object = this; object; object = object->getSuccessor()) {
            if (!object->isVisible()) continue;
            if (object->getParent() != parent || !parent) {
                parent = object->getParent();
                parentToWorld = parent ? parent->nodeToWorldTransform() : engine::AffineTransform::identity();
            }
            if (object->outlineBounds(parentToWorld * object->nodeToParentTransform()).overlaps(box) &&
                nembrisk::MathUtils::edgesCross(object->getCollisionPolygon(), object->getNumberOfPolygonPoint(), points, count)) {
                return object;
            }
        }
        return nullptr;
    }

protected:
    // Every kind does this on entering the stage: join the level's list and wear its kind as tag.
    void joinLevel(LEVEL_OBJECT kind)
    {
        Level::sharedLevel()->addObject(this);
        setTag(kind);
    }

    bool hangsFromClaw() const { return dynamic_cast<const ClawMount*>(getParent()) != nullptr; }

    // The hanging position in the claw's space; `offset` lowers the object below the claw's middle.
    void hangFrom(engine::Node* claw, float offset)
    {
        if (!claw) return;
        const engine::Size& clawSize = claw->getContentSize();
        setPosition(clawSize.width / 2, clawSize.height / 2 - getContentSize().height * getScaleY() / 2 - offset);
    }

    // A shared frame animation: `count` frames named `format` from 0 up.
    static engine::Animation* createFrameAnimation(const char* format, int count, float secondsPerFrame, bool restoreFrame)
    {
        engine::Animation* animation =
            engine::Animation::createWithSpriteFrames(nembrisk::Utils::createFramesArray(format, count, 0, false), secondsPerFrame);
        animation->setRestoreOriginalFrame(restoreFrame);
        return animation;
    }

    // Lying in the ground: the animation, then `pauseSeconds` still, for ever.
    void runSparklingForever(engine::Animation* animation, float pauseSeconds)
    {
        if (!animation) return;
        runAction(engine::RepeatForever::create(
            engine::Sequence::createWithTwoActions(engine::Animate::create(animation), engine::DelayTime::create(pauseSeconds))));
    }

    static void playEffect(const char* file) { QVSoundMusic::sharedSoundMusic()->playEffect(file, false); }

    // Fills `buffer` with the offsets around the content centre, turned into world space. The
    // buffer grows only when a longer polygon needs it.
    engine::Vec2* toWorldPolygon(std::vector<engine::Vec2>& buffer, const engine::Vec2* offsets, int count) const
    {
        if (buffer.size() < static_cast<std::size_t>(count)) buffer.resize(static_cast<std::size_t>(count));
        const engine::AffineTransform world = nodeToWorldTransform();
        const engine::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
        for (int i = 0; i < count; ++i) buffer[static_cast<std::size_t>(i)] = world.apply(centre + offsets[i]);
        return buffer.data();
    }

private:
    // The world-space box of the outline, made again only when what the outline follows from (the
    // world transform `world`, the content size, the number of points) has changed.
    const nembrisk::MathUtils::Bounds& outlineBounds(const engine::AffineTransform& world)
    {
        const engine::Size& size = getContentSize();
        const int points = getNumberOfPolygonPoint();
        const engine::AffineTransform& was = boundsWorld_;
        if (!boundsKnown_ || world.a != was.a || world.b != was.b || world.c != was.c || world.d != was.d || world.tx != was.tx ||
            world.ty != was.ty || !(size == boundsSize_) || points != boundsPoints_) {
            bounds_ = nembrisk::MathUtils::boundsOf(getCollisionPolygon(), points);
            boundsWorld_ = world;
            boundsSize_ = size;
            boundsPoints_ = points;
            boundsKnown_ = true;
        }
        return bounds_;
    }

    LevelObject* successor_ = nullptr;  // not owned: the level's object list keeps every object alive
    nembrisk::MathUtils::Bounds bounds_;
    engine::AffineTransform boundsWorld_;
    engine::Size boundsSize_;
    int boundsPoints_ = 0;
    bool boundsKnown_ = false;
};
