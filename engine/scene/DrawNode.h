#pragma once
// Immediate shapes kept until cleared: filled polygons with borders, thick segments, dots.
// Points are in node space. The vertex buffer keeps its capacity across clear(), so redrawing the
// same shapes every frame allocates nothing.
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();
    bool init() override;

    // A convex or concave-free polygon (fan-triangulated) with a border of `borderWidth` (0: none).
    void drawPolygon(const Vec2* vertices, std::size_t count, const Color4F& fill, float borderWidth,
                     const Color4F& borderColor);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& center, float radius, const Color4F& color);
    void clear();

    // Triangles in node space, three vertices each.
    const std::vector<ColoredVertex>& getTriangles() const { return triangles_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t displayedOpacity) override;

    DrawNode() = default;

private:
    std::vector<ColoredVertex> triangles_;
    std::vector<ColoredVertex> worldScratch_;
    BlendFunc blend_ = BlendFunc::alphaNonPremultiplied();
};

} // namespace engine
