#include "desktop/services/ServiceArt.h"

#include <algorithm>

#include "desktop/services/AchievementCatalogue.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace desktop {

namespace {

constexpr const char* kSheet = "services-sheet.plist";
// The picture fills this square inside the medallion's rim, the corner one a smaller square at
// the lower right.
constexpr float kPictureBox = 22;
constexpr float kCornerBox = 14;
const engine::Vec2 kCornerCentre(27.5f, 9.5f);
// The stars sit along the lower rim, this far apart.
constexpr float kStarSpacing = 6.5f;
constexpr float kStarsY = 2.5f;
// Not yet won: the pictures in the stone's dull light.
constexpr engine::Color3B kLockedTint{112, 104, 96};
constexpr uint8_t kLockedOpacity = 210;

// Scales `sprite` to fit a `box` x `box` square and places its middle at `centre`.
void fitInto(engine::Sprite* sprite, float box, const engine::Vec2& centre)
{
    const engine::Size size = sprite->getContentSize();
    if (size.width > 0 && size.height > 0) sprite->setScale(std::min(box / size.width, box / size.height));
    sprite->setPosition(centre);
}

void dim(engine::Sprite* sprite, bool won)
{
    if (won) return;
    sprite->setColor(kLockedTint);
    sprite->setOpacity(kLockedOpacity);
}

} // namespace

bool ensureServicesSheet()
{
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    return cache.isSheetLoaded(kSheet) || cache.addSpriteFramesWithFile(kSheet);
}

engine::Sprite* serviceSprite(const std::string& frameName)
{
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName)) return sprite;
    return engine::Sprite::create();
}

engine::Node* makeAchievementBadge(int slot, bool won)
{
    ensureServicesSheet();
    const AchievementLook& look = achievementLook(slot);
    engine::Node* badge = engine::Node::create();
    badge->setContentSize({kBadgeSize, kBadgeSize});
    badge->setAnchorPoint({0.5f, 0.5f});
    const engine::Vec2 middle(kBadgeSize / 2, kBadgeSize / 2);

    engine::Sprite* medallion = serviceSprite(won ? "medallion-won.png" : "medallion-locked.png");
    medallion->setPosition(middle);
    badge->addChild(medallion);
    engine::Sprite* picture = serviceSprite(look.picture);
    fitInto(picture, kPictureBox, look.corner ? middle + engine::Vec2(-2, 1.5f) : middle + engine::Vec2(0, 0.5f));
    dim(picture, won);
    badge->addChild(picture);
    if (look.corner) {
        engine::Sprite* corner = serviceSprite(look.corner);
        fitInto(corner, kCornerBox, kCornerCentre);
        dim(corner, won);
        badge->addChild(corner);
    }
    if (look.steps > 1) {
        const float first = middle.x - (look.step - 1) * kStarSpacing / 2;
        for (int i = 0; i < look.step; ++i) {
            engine::Sprite* star = serviceSprite("tier-star.png");
            star->setPosition({first + i * kStarSpacing, kStarsY});
            dim(star, won);
            badge->addChild(star);
        }
    }
    return badge;
}

} // namespace desktop
