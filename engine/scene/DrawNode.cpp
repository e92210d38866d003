/*
 * Records polygons, thick segments and dots as plain coloured triangles in the node's own
 * coordinates, three vertices each. The shapes pile up in one list, in call order, until clear()
 * empties it. Drawing leaves that list as it is: each frame it is transformed and faded into a
 * scratch buffer, which goes to the renderer in a single call.
 */
#include "engine/scene/DrawNode.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/PortableMath.h"

namespace engine {

namespace {
// Round shapes are approximated with this many triangles: enough at the sizes the game draws.
constexpr int kDotSegments = 12;
constexpr int kCapSegments = 4;
constexpr float kPi = 3.14159265358979f;

// Unit normal to the left of the direction from a to b (zero for a degenerate edge).
Vec2 leftNormal(Vec2 a, Vec2 b)
{
    const Vec2 d = (b - a).normalized();
    return {-d.y, d.x};
}
} // namespace

DrawNode* DrawNode::create() { return createAutoreleased<DrawNode>(); }

bool DrawNode::init()
{
    // Room for a dot (36 vertices) or two segments (30 each) before the first reallocation.
    triangles_.reserve(64);
    worldScratch_.reserve(64);
    return true;
}

void DrawNode::drawPolygon(const Vec2* vertices, std::size_t count, const Color4F& fill, float borderWidth,
                           const Color4F& borderColor)
{
    if (!vertices || count < 3) {
        log("DrawNode: a polygon needs at least 3 vertices (got %zu); nothing drawn", vertices ? count : 0);
        return;
    }
    // A fan around vertex 0: five vertices give three triangles. It matches the outline when the
    // polygon is convex; a concave one needs every part visible from vertex 0.
    for (std::size_t i = 1; i + 1 < count; ++i) {
        triangles_.push_back({vertices[0], fill});
        triangles_.push_back({vertices[i], fill});
        triangles_.push_back({vertices[i + 1], fill});
    }
    if (borderWidth <= 0) return;

    const float half = borderWidth / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // The band along the edge i -> i+1, centred on it.
        const Vec2 a = vertices[i];
        const Vec2 b = vertices[(i + 1) % count];
        // Half the width goes to each side, so the border covers the fill's rim and grows the
        // shape by the other half. A repeated vertex has a zero normal, and its band collapses to
        // no area.
        const Vec2 n = leftNormal(a, b) * half;
        triangles_.push_back({a + n, borderColor});
        triangles_.push_back({a - n, borderColor});
        triangles_.push_back({b + n, borderColor});
        triangles_.push_back({a - n, borderColor});
        triangles_.push_back({b - n, borderColor});
        triangles_.push_back({b + n, borderColor});
    }
    for (std::size_t i = 0; i < count; ++i) {
        // A bevel closing the gap on the outer side of the corner at vertex i.
        const Vec2 previous = vertices[(i + count - 1) % count];
        const Vec2 corner = vertices[i];
        const Vec2 next = vertices[(i + 1) % count];
        const Vec2 nIn = leftNormal(previous, corner) * half;
        const Vec2 nOut = leftNormal(corner, next) * half;
        // On a left turn the gap opens on the right, against the normals, hence −1. With width 2
        // and the path (0,0), (10,0), (10,10), the corner (10,0) gets the bevel points (10,−1) and
        // (11,0). On a straight run both points coincide and the triangle is empty.
        const bool turnsLeft = (corner - previous).cross(next - corner) >= 0;
        const float side = turnsLeft ? -1.0f : 1.0f;
        triangles_.push_back({corner, borderColor});
        triangles_.push_back({corner + nIn * side, borderColor});
        triangles_.push_back({corner + nOut * side, borderColor});
    }
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color)
{
    if (radius <= 0) return;
    // Equal ends have no direction to take a normal from, so the two caps alone are drawn, as a
    // full dot.
    if (from == to) {
        drawDot(from, radius, color);
        return;
    }
    const Vec2 n = leftNormal(from, to) * radius;
    triangles_.push_back({from + n, color});
    triangles_.push_back({from - n, color});
    triangles_.push_back({to + n, color});
    triangles_.push_back({from - n, color});
    triangles_.push_back({to - n, color});
    triangles_.push_back({to + n, color});

    // Half-disc caps: at `to` sweeping from +n through the segment's direction to −n, mirrored at `from`.
    const Vec2 along = (to - from).normalized() * radius;
    for (int end = 0; end < 2; ++end) {
        const Vec2 centre = end == 0 ? to : from;
        const Vec2 side = end == 0 ? n : -n;
        const Vec2 out = end == 0 ? along : -along;
        for (int s = 0; s < kCapSegments; ++s) {
            // Each cap is four wedges of 45 degrees. Angle 0 lies on the band's edge, 90 degrees
            // is the tip, one radius beyond the end point, and 180 degrees is the opposite edge,
            // so the cap meets the band without a gap.
            const float t0 = kPi * static_cast<float>(s) / kCapSegments;
            const float t1 = kPi * static_cast<float>(s + 1) / kCapSegments;
            triangles_.push_back({centre, color});
            triangles_.push_back({centre + side * pmath::cos(t0) + out * pmath::sin(t0), color});
            triangles_.push_back({centre + side * pmath::cos(t1) + out * pmath::sin(t1), color});
        }
    }
}

void DrawNode::drawDot(const Vec2& center, float radius, const Color4F& color)
{
    if (radius <= 0) return;
    // Twelve wedges of 30 degrees with their corners on the circle, so the flat sides run slightly
    // inside the radius.
    for (int s = 0; s < kDotSegments; ++s) {
        const float t0 = 2 * kPi * static_cast<float>(s) / kDotSegments;
        const float t1 = 2 * kPi * static_cast<float>(s + 1) / kDotSegments;
        triangles_.push_back({center, color});
        triangles_.push_back({center + Vec2(pmath::cos(t0), pmath::sin(t0)) * radius, color});
        triangles_.push_back({center + Vec2(pmath::cos(t1), pmath::sin(t1)) * radius, color});
    }
}

// The vector keeps its capacity, so a shape redrawn every frame at a similar size does not
// allocate again.
void DrawNode::clear() { triangles_.clear(); }

void DrawNode::draw(Renderer& renderer, const AffineTransform& world, uint8_t displayedOpacity)
{
    if (triangles_.empty()) return;
    const float opacity = displayedOpacity / 255.0f;
    worldScratch_.resize(triangles_.size());
    for (std::size_t i = 0; i < triangles_.size(); ++i) {
        const ColoredVertex& v = triangles_[i];
        // The fade goes into the scratch copy only; scaling the stored alpha would compound from
        // frame to frame. Opacity 128 turns an alpha of 0.5 into about 0.25.
        worldScratch_[i] = {world.apply(v.position), {v.color.r, v.color.g, v.color.b, v.color.a * opacity}};
    }
    renderer.drawTriangles(worldScratch_.data(), worldScratch_.size(), blend_);
}

} // namespace engine
