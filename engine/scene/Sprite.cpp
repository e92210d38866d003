/*
 * Shows a rectangle of a texture as one textured quad. The creators that take a picture all end in
 * initWithSpriteFrame, which sets the anchor and hands the frame to setDisplayFrame. The quad is
 * cached in node space: a change of frame, flip or content size only marks it dirty, and the next
 * draw or quadCorners call works it out again. Moving or fading the sprite leaves the cache alone,
 * since draw applies transform and colour afresh.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/AssetProblems.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Indexes both quad arrays. quadCorners hands the corners out in this same order, so renumbering
// would change what its callers receive.
enum Corner { kBottomLeft = 0, kBottomRight = 1, kTopLeft = 2, kTopRight = 3 };

// The product is computed as int, so it cannot overflow a byte; the division rounds down. For
// example, 200 at opacity 128 gives 25600 / 255 = 100, and opacity 255 leaves the channel
// unchanged.
uint8_t scaled(uint8_t channel, uint8_t opacity) { return static_cast<uint8_t>(channel * opacity / 255); }
} // namespace

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& filename)
{
    // A failed init releases the new sprite at once and the caller gets null. On success the
    // sprite is autoreleased, so a caller that keeps it must retain it or add it to a parent.
    auto* sprite = new Sprite();
    if (!sprite->initWithFile(filename)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName)
{
    auto* sprite = new Sprite();
    if (!sprite->initWithSpriteFrameName(frameName)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    auto* sprite = new Sprite();
    if (!sprite->initWithSpriteFrame(frame)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    auto* sprite = new Sprite();
    if (!sprite->initWithTexture(texture)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool Sprite::init()
{
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& filename)
{
    // The texture cache logs the missing or undecodable file itself.
    Texture2D* texture = TextureCache::getInstance().addImage(filename);
    // A null texture stops here, so initWithTexture does not log a second message for the same
    // failure.
    return texture && initWithTexture(texture);
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance().spriteFrameByName(frameName);
    if (!frame) {
        logAssetProblem("Sprite: no sprite frame named '%s' in the sprite-frame cache", frameName.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame) {
        log("Sprite: cannot show a null sprite frame");
        return false;
    }
    // init is virtual, so a subclass's own set-up runs here, before the frame arrives and sets the
    // content size.
    if (!init()) return false;
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    if (!texture) {
        log("Sprite: cannot show a null texture");
        return false;
    }
    // The texture gets a frame of its own, so drawing has only the frame case to handle.
    return initWithSpriteFrame(SpriteFrame::create(texture));
}

void Sprite::setDisplayFrame(SpriteFrame* frame)
{
    frame_ = frame;
    // A plain pointer, valid only while frame_ holds the frame; the two must change together. A
    // null frame clears both and gives a zero size, and draw then returns early.
    texture_ = frame ? frame->getTexture() : nullptr;
    quadDirty_ = true;
    setContentSize(frame ? frame->getOriginalSize() : Size());
}

void Sprite::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    // The picture is centred in the content size, so a new size shifts the quad but does not
    // stretch it.
    quadDirty_ = true;
}

void Sprite::setDisplayFrameWithName(const std::string& frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance().spriteFrameByName(frameName);
    if (!frame) {
        logAssetProblem("Sprite: no sprite frame named '%s'; keeping the current frame", frameName.c_str());
        return;
    }
    setDisplayFrame(frame);
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const
{
    // With a null on either side, the answer is true only when both are null.
    if (!frame || !frame_) return frame == frame_.get();
    if (frame == frame_.get()) return true;
    // Separate frame objects count as the same when they cut the same pixels from the same
    // texture. Offset and original size are not compared.
    return frame->getTexture() == frame_->getTexture() && frame->getRectInPixels() == frame_->getRectInPixels() &&
           frame->isRotated() == frame_->isRotated();
}

BlendFunc Sprite::getBlendFunc() const
{
    // A blend set by hand outlasts changes of frame; otherwise the choice follows the current
    // texture.
    if (blendSet_) return blend_;
    const Texture2D* texture = getTexture();
    return texture && texture->hasPremultipliedAlpha() ? BlendFunc::alphaPremultiplied()
                                                       : BlendFunc::alphaNonPremultiplied();
}

void Sprite::quadCorners(Vec2 positions[4], Vec2 texCoords[4]) const
{
    if (quadDirty_) refreshQuad();
    for (int i = 0; i < 4; ++i) {
        positions[i] = quadPositions_[i];
        texCoords[i] = quadTexCoords_[i];
    }
}

void Sprite::refreshQuad() const
{
    // Cleared before the early return below, so a sprite without a frame keeps its zeroed corners
    // and does not come back here on every call.
    quadDirty_ = false;
    Vec2* positions = quadPositions_;
    Vec2* texCoords = quadTexCoords_;
    for (int i = 0; i < 4; ++i) positions[i] = texCoords[i] = Vec2();
    const Texture2D* texture = getTexture();
    // The texture's sizes are divisors further down, so zero must not get past this line.
    if (!frame_ || !texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return;

    // Positions: the trimmed rect, centred on the untrimmed centre plus the offset (y up).
    // A flip mirrors the whole image about the content centre, so the offset mirrors too.
    const Rect trimmed = frame_->getRect();
    Vec2 offset = frame_->getOffset();
    if (flipX_) offset.x = -offset.x;
    if (flipY_) offset.y = -offset.y;
    // With content 100 wide, a trimmed width of 60 and an offset of 5, x runs from 25 to 85.
    // Flipped, the offset is -5 and x runs from 15 to 75, the mirror image about 50.
    const float x0 = (contentSize_.width - trimmed.size.width) / 2 + offset.x;
    const float y0 = (contentSize_.height - trimmed.size.height) / 2 + offset.y;
    const float x1 = x0 + trimmed.size.width;
    const float y1 = y0 + trimmed.size.height;
    positions[kBottomLeft] = {x0, y0};
    positions[kBottomRight] = {x1, y0};
    positions[kTopLeft] = {x0, y1};
    positions[kTopRight] = {x1, y1};

    // Texture coordinates: (0, 0) is the image's top-left pixel, v grows downwards as rows are stored.
    const Rect pixels = frame_->getRectInPixels();
    const float wide = static_cast<float>(texture->getPixelsWide());
    const float high = static_cast<float>(texture->getPixelsHigh());
    if (frame_->isRotated()) {
        // Stored turned 90° clockwise: the frame's width runs down the sheet, its top along the right edge.
        const float u0 = pixels.origin.x / wide;
        // Width and height are those of the upright frame, so they trade places in the sheet. A 40
        // by 20 frame at (10, 30) covers columns 10 to 30 and rows 30 to 70.
        const float u1 = (pixels.origin.x + pixels.size.height) / wide;
        const float v0 = pixels.origin.y / high;
        const float v1 = (pixels.origin.y + pixels.size.width) / high;
        texCoords[kBottomLeft] = {u0, v0};
        texCoords[kBottomRight] = {u0, v1};
        texCoords[kTopLeft] = {u1, v0};
        texCoords[kTopRight] = {u1, v1};
    } else {
        const float u0 = pixels.origin.x / wide;
        const float u1 = (pixels.origin.x + pixels.size.width) / wide;
        const float v0 = pixels.origin.y / high;
        const float v1 = (pixels.origin.y + pixels.size.height) / high;
        texCoords[kBottomLeft] = {u0, v1};
        texCoords[kBottomRight] = {u1, v1};
        texCoords[kTopLeft] = {u0, v0};
        texCoords[kTopRight] = {u1, v0};
    }
    // Swapping by corner name works for upright and turned frames alike, because the coordinates
    // are already assigned to the corners as seen.
    if (flipX_) {
        std::swap(texCoords[kBottomLeft], texCoords[kBottomRight]);
        std::swap(texCoords[kTopLeft], texCoords[kTopRight]);
    }
    if (flipY_) {
        std::swap(texCoords[kBottomLeft], texCoords[kTopLeft]);
        std::swap(texCoords[kBottomRight], texCoords[kTopRight]);
    }
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world, uint8_t displayedOpacity)
{
    const Texture2D* texture = getTexture();
    if (!texture) return;
    if (quadDirty_) refreshQuad();

    Color4B color{color_.r, color_.g, color_.b, displayedOpacity};
    // Premultiplied texels already carry their alpha, so the tint must be scaled by the opacity
    // too, or a fading sprite would stay too bright.
    if (texture->hasPremultipliedAlpha()) {
        color.r = scaled(color.r, displayedOpacity);
        color.g = scaled(color.g, displayedOpacity);
        color.b = scaled(color.b, displayedOpacity);
    }
    TexturedVertex corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = {world.apply(quadPositions_[i]), quadTexCoords_[i], color};
    renderer.drawQuad(texture, corners, getBlendFunc());
}

} // namespace engine
