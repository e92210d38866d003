#pragma once
// What the scene graph draws with: textured quads and coloured triangles in design units, world
// space, with a colour and a blend mode. Backends map design units to pixels.
#include <cstddef>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Texture2D;

struct TexturedVertex {
    Vec2 position;   // world, design units
    Vec2 texCoord;   // 0..1 in the texture
    Color4B color;
};

struct ColoredVertex {
    Vec2 position;
    Color4F color;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // False when nobody will look at the pixels: the director then skips drawing entirely.
    virtual bool needsFrames() const = 0;
    virtual void beginFrame() = 0;
    // Four corners: bottom-left, bottom-right, top-left, top-right.
    virtual void drawQuad(const Texture2D* texture, const TexturedVertex corners[4], BlendFunc blend) = 0;
    // `count` vertices, three per triangle.
    virtual void drawTriangles(const ColoredVertex* vertices, std::size_t count, BlendFunc blend) = 0;
    virtual void endFrame() = 0;

    // Partial frames, for a target that still holds its last finished frame when the next one
    // begins (keepsFinishedFrame): beginPartialFrame() keeps that frame, and each redrawArea()
    // clears a part of it, which the draws after it (until the next area or endFrame) paint
    // again; nothing outside the area is touched. The area is in world design units; the one
    // cleared, returned, covers it and is whole pixels, so a draw that reaches no part of it
    // changes nothing. Targets that do not keep their frames draw whole frames only.
    virtual bool keepsFinishedFrame() const { return false; }
    virtual void beginPartialFrame() { beginFrame(); }
    virtual Rect redrawArea(const Rect& area) { return area; }
    // True, once, after the target's picture went stale with the same commands (a texture it
    // uploaded again, sharper): the next frame must be drawn whole.
    virtual bool takeStaleFrame() { return false; }
};

// Whether the draw leaves every pixel as it was: each vertex fully transparent (a faded-out
// sprite), under a blend that then adds nothing and keeps what is below.
bool drawsNothing(const TexturedVertex corners[4], BlendFunc blend);
bool drawsNothing(const ColoredVertex* vertices, std::size_t count, BlendFunc blend);

// Draws nothing; counts what it was given so tests can see what would have been drawn.
class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(bool needsFrames = false) : needsFrames_(needsFrames) {}
    bool needsFrames() const override { return needsFrames_; }
    void beginFrame() override { quads = triangles = 0; ++frames; }
    void drawQuad(const Texture2D*, const TexturedVertex[4], BlendFunc) override { ++quads; }
    void drawTriangles(const ColoredVertex*, std::size_t count, BlendFunc) override { triangles += count / 3; }
    void endFrame() override {}

    std::size_t frames = 0;
    std::size_t quads = 0;       // in the last frame
    std::size_t triangles = 0;   // in the last frame

private:
    bool needsFrames_;
};

} // namespace engine
