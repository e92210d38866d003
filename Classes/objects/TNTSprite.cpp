/*
 * Shape, sound and explosion of a barrel that can set off its neighbours. blowUp() plays the
 * explosion on a separate sprite added to the given layer, and when the frames end a callback
 * hands that sprite to blast(). This hides the level objects in range and calls blowUp() on the
 * barrels among them that have not gone off, so a chain spreads one animation at a time.
 */
#include "Classes/objects/TNTSprite.h"

#include <cmath>

#include "Classes/core/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"

namespace {

// Corners in order round the edge, clockwise from the bottom; neighbours in the list form the
// sides, so new points must go in at their place.
constexpr engine::Vec2 kOutline[] = {
    {-2.5f, -17.0f}, {-4.75f, -16.5f}, {-6.25f, -16.0f}, {-8.25f, -15.0f}, {-9.25f, -14.25f}, {-10.0f, -13.5f},
    {-10.5f, -12.75f}, {-11.5f, -10.75f}, {-13.75f, -0.5f}, {-13.75f, 1.75f}, {-11.5f, 11.5f}, {-10.5f, 13.5f},
    {-10.0f, 14.0f}, {-8.0f, 15.0f}, {-6.25f, 15.5f}, {-2.25f, 16.0f}, {1.75f, 16.0f}, {5.75f, 15.5f},
    {7.5f, 15.0f}, {9.75f, 14.0f}, {10.0f, 13.75f}, {11.25f, 11.5f}, {12.25f, 7.25f}, {13.0f, 1.75f},
    {13.0f, -0.75f}, {11.0f, -11.0f}, {10.25f, -12.5f}, {9.75f, -13.25f}, {8.75f, -14.25f}, {7.75f, -15.0f},
    {5.75f, -16.0f}, {4.25f, -16.5f}, {1.75f, -17.0f},
};
constexpr int kOutlineCount = sizeof kOutline / sizeof kOutline[0];

} // namespace

SharedAnimation TNTSprite::animation;
std::vector<engine::Vec2> TNTSprite::points;

void TNTSprite::onEnter()
{
    LevelObject::onEnter();
    joinLevel(LEVEL_OBJECT_TNT);
    blowed_ = false;
}

void TNTSprite::playSound()
{
    playEffect(config::kLowValueSound);
}

engine::Vec2* TNTSprite::getCollisionPolygon()
{
    return toWorldPolygon(points, kOutline, kOutlineCount);
}

int TNTSprite::getNumberOfPolygonPoint()
{
    return kOutlineCount;
}

engine::Animation* TNTSprite::getAnimation()
{
    // One animation serves all barrels. Nine frames of 0.04 s delay the blast by about 0.36 s
    // after blowUp().
    if (!animation) animation = createFrameAnimation("tnt-explosion-%d.png", 9, 0.04f, false);
    return animation.get();
}

void TNTSprite::blowUp(engine::Node* layer)
{
    if (!layer) return;
    setDisplayFrameWithName("TNT-fragment.png");
    engine::Sprite* explosion = engine::Sprite::createWithSpriteFrameName("tnt-explosion-0.png");
    if (!explosion) {
        // The blast must still happen without its picture.
        engine::log("TNTSprite: no frame tnt-explosion-0.png; the explosion is not shown");
        explosion = engine::Sprite::create();
    }
    explosion->setPosition(getPosition());
    layer->addChild(explosion);
    // The callback owns a reference, so the barrel lives until blast() has run even if it leaves
    // the level meanwhile.
    engine::RefPtr<TNTSprite> self(this);
    explosion->runAction(engine::Sequence::createWithTwoActions(
        engine::Animate::create(getAnimation()), engine::CallFuncN::create([self](engine::Node* node) { self->blast(node); })));
    blowed_ = true;
    playEffect(config::kExplosionSound);
}

void TNTSprite::blast(engine::Node* explosion)
{
    engine::Node* layer = explosion->getParent();
    const engine::Vec2 centre = explosion->getPosition();
    engine::Array* objects = Level::sharedLevel()->getObjects();
    for (std::size_t i = 0; i < objects->count(); ++i) {
        auto* object = dynamic_cast<LevelObject*>(objects->objectAtIndex(i));
        if (!object || object == this || !object->isVisible()) continue;
        const engine::Vec2 d = object->getPosition() - centre;
        // An object offset by (60, 80) is exactly 100 away and is spared; one at (60, 79) is
        // hidden.
        if (std::sqrt(d.x * d.x + d.y * d.y) >= kBlastRadius) continue;
        // Hiding instead of removing leaves the array intact while it is walked, and later blasts
        // skip the object.
        object->setVisible(false);
        auto* barrel = dynamic_cast<TNTSprite*>(object);
        if (barrel && !barrel->isBlowed()) barrel->blowUp(layer);
    }
    explosion->removeFromParent();
}
