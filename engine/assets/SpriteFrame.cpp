/*
 * Builds autoreleased frames that keep their geometry in texture pixels and convert it to design
 * units on request. The scale is read from TextureCache at each call, so a changed factor also
 * reaches existing frames.
 */
#include "engine/assets/SpriteFrame.h"

#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
float contentScale()
{
    // A factor of 0 or less becomes 1, which keeps the divisions below finite.
    const float scale = TextureCache::getInstance().getContentScaleFactor();
    return scale > 0 ? scale : 1.0f;
}
} // namespace

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize)
{
    if (!texture) {
        log("engine: a sprite frame needs a texture");
        return nullptr;
    }
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(Texture2D* texture)
{
    if (!texture) {
        log("engine: a sprite frame needs a texture");
        return nullptr;
    }
    // Pixels, not getContentSize(): the getters divide by the scale, so design units here would be
    // scaled twice.
    const Size pixels = texture->getContentSizeInPixels();
    return create(texture, Rect(Vec2(), pixels), false, Vec2(), pixels);
}

Rect SpriteFrame::getRect() const
{
    const float scale = contentScale();
    // At scale 2, a 200-pixel width at x 40 becomes 100 at x 20.
    return Rect(rect_.origin / scale, rect_.size / scale);
}

Vec2 SpriteFrame::getOffset() const { return offset_ / contentScale(); }

Size SpriteFrame::getOriginalSize() const { return originalSize_ / contentScale(); }

} // namespace engine
