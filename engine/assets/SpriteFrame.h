#pragma once
// A rectangle of a texture that a sprite shows. Rectangles, offsets and sizes are in texture
// pixels, as sheets store them; the *InPoints forms are in design units (pixels / content scale).
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // `rect`: the frame's pixels in the texture (for a rotated frame, the unrotated width and height);
    // `rotated`: stored turned 90° clockwise in the texture; `offset`: centre of the trimmed rect
    // relative to the centre of the untrimmed image; `originalSize`: the untrimmed image size.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    // The whole texture as one frame.
    static SpriteFrame* create(Texture2D* texture);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRectInPixels() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffsetInPixels() const { return offset_; }
    const Size& getOriginalSizeInPixels() const { return originalSize_; }

    Rect getRect() const;            // design units
    Vec2 getOffset() const;          // design units
    Size getOriginalSize() const;    // design units

    SpriteFrame() = default;

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace engine
