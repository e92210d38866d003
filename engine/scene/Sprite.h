#pragma once
// A node that shows a sprite frame (a rectangle of a texture). Its content size is the frame's
// untrimmed size in design units; the trimmed pixels are placed by the frame's offset.
#include <string>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create();
    // A whole image file, found through the search paths; null when it cannot be loaded.
    static Sprite* create(const std::string& filename);
    // A frame of the sprite-frame cache; null when the cache has no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);

    // An empty sprite (no frame, draws nothing); anchor at the centre, as for every sprite.
    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithSpriteFrameName(const std::string& frameName);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture2D* texture);

    virtual void setDisplayFrame(SpriteFrame* frame);
    // Shows the named frame of the cache; logs and keeps the current frame when there is none.
    void setDisplayFrameWithName(const std::string& frameName);
    SpriteFrame* displayFrame() const { return frame_.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    Texture2D* getTexture() const { return texture_; }

    void setFlipX(bool flip) { flipX_ = flip; quadDirty_ = true; }
    void setFlipY(bool flip) { flipY_ = flip; quadDirty_ = true; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; blendSet_ = true; }
    // Premultiplied textures blend with (One, OneMinusSrcAlpha) unless a blend was set.
    BlendFunc getBlendFunc() const;

    // The four corners in node space and texture coordinates, as drawn (offset, flip, rotation
    // of the frame in its sheet applied): bottom-left, bottom-right, top-left, top-right.
    // Texture coordinates run 0..1 with (0, 0) at the image's top-left pixel (rows as stored).
    // All zero when there is no frame.
    void quadCorners(Vec2 positions[4], Vec2 texCoords[4]) const;

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t displayedOpacity) override;
    void setContentSize(const Size& size) override;

    // Out of line, so that subclasses need not see the frame type.
    Sprite();
    ~Sprite() override;

private:
    // Works the corners out again; they change only with the frame, the flips and the content size.
    void refreshQuad() const;

    RefPtr<SpriteFrame> frame_;
    Texture2D* texture_ = nullptr;   // the frame's (which holds it), read by every draw without a visit to the frame
    mutable Vec2 quadPositions_[4];
    mutable Vec2 quadTexCoords_[4];
    mutable bool quadDirty_ = true;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blend_;
    bool blendSet_ = false;
};

} // namespace engine
