/*
 * Draws the host's overlays on top of each finished scene frame and supplies the rounded shapes
 * they are made of. The renderer holds plain pointers in the order they were added and walks them
 * when a frame ends, just before it ends the target's frame. The shape functions compute an
 * outline point by point, transform each point, collect triangles in the caller's buffer and send
 * them in one call. That buffer is cleared but keeps its capacity, so an overlay can reuse it from
 * frame to frame.
 */
#include "desktop/HostOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/base/PortableMath.h"

namespace desktop {

void OverlayRenderer::add(Overlay* overlay)
{
    // A null pointer or an overlay already in the list is ignored, so adding twice does not draw
    // twice.
    if (overlay && std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end()) overlays_.push_back(overlay);
}

void OverlayRenderer::remove(Overlay* overlay) { std::erase(overlays_, overlay); }

void OverlayRenderer::endFrame()
{
    const engine::AffineTransform sceneToView = sceneToView_ ? sceneToView_() : engine::AffineTransform::identity();
    // The loop walks the list itself, so an overlay must not add or remove overlays from within
    // its draw.
    for (Overlay* overlay : overlays_) {
        if (overlay->isShown()) overlay->draw(target_, sceneToView);
    }
    // This comes last because the overlays' triangles still belong to the frame it closes.
    target_.endFrame();
}

namespace overlay {

namespace {
// Segments per quarter circle: round enough at full-screen sizes, few triangles.
constexpr int kCornerSegments = 6;
constexpr float kQuarterTurn = 1.57079632679f;

// The point of the rounded outline of `box` (grown inward by `inset`) at step `i` of
// 4 × (kCornerSegments + 1), counter-clockwise from the bottom-right corner's arc.
engine::Vec2 outlinePoint(const engine::Rect& box, float radius, float inset, int i)
{
    // Each corner owns 7 consecutive steps. Step 0 has angle -90 degrees, the lowest point of the
    // bottom-right arc, and step 6 has angle 0, its rightmost. Step 7 starts the top-right arc at
    // angle 0 again, and the line between the two is the box's straight right side.
    const int corner = i / (kCornerSegments + 1);
    const float angle = kQuarterTurn * (static_cast<float>(corner) - 1 + static_cast<float>(i % (kCornerSegments + 1)) / kCornerSegments);
    // The inset shortens the radius but leaves the centres alone, so the inner arc stays
    // concentric with the outer one.
    const float r = std::max(0.0f, radius - inset);
    // Corner centres, counter-clockwise from the bottom right.
    const float left = box.getMinX() + radius, right = box.getMaxX() - radius;
    const float bottom = box.getMinY() + radius, top = box.getMaxY() - radius;
    const engine::Vec2 centres[4] = {{right, bottom}, {right, top}, {left, top}, {left, bottom}};
    return {centres[corner].x + r * engine::pmath::cos(angle), centres[corner].y + r * engine::pmath::sin(angle)};
}

constexpr int kOutlinePoints = 4 * (kCornerSegments + 1);

// A 40 by 20 box asked for radius 15 gets 10, which keeps the corner centres from crossing. The
// box must not have a negative side, since clamp needs its upper bound at or above 0; both callers
// turn such boxes away first.
float clampedRadius(const engine::Rect& box, float radius)
{
    return std::clamp(radius, 0.0f, std::min(box.size.width, box.size.height) / 2);
}

void draw(engine::Renderer& renderer, std::vector<engine::ColoredVertex>& out)
{
    if (!out.empty()) renderer.drawTriangles(out.data(), out.size(), engine::BlendFunc::alphaNonPremultiplied());
}
} // namespace

void fillRoundedBox(engine::Renderer& renderer, const engine::AffineTransform& transform, const engine::Rect& box,
                    float radius, const engine::Color4F& color, std::vector<engine::ColoredVertex>& out)
{
    out.clear();
    if (box.size.width <= 0 || box.size.height <= 0) return;
    const float r = clampedRadius(box, radius);
    const engine::Vec2 centre = transform.apply({box.getMidX(), box.getMidY()});
    // Starting from the last outline point makes the first triangle close the ring. The fan round
    // the centre has 28 triangles.
    engine::Vec2 previous = transform.apply(outlinePoint(box, r, 0, kOutlinePoints - 1));
    for (int i = 0; i < kOutlinePoints; ++i) {
        const engine::Vec2 point = transform.apply(outlinePoint(box, r, 0, i));
        out.push_back({centre, color});
        out.push_back({previous, color});
        out.push_back({point, color});
        previous = point;
    }
    draw(renderer, out);
}

void strokeRoundedBox(engine::Renderer& renderer, const engine::AffineTransform& transform, const engine::Rect& box,
                      float radius, float width, const engine::Color4F& color, std::vector<engine::ColoredVertex>& out)
{
    out.clear();
    if (box.size.width <= 0 || box.size.height <= 0 || width <= 0) return;
    const float r = clampedRadius(box, radius);
    // Half the shorter side is the most a band can take before its inner edges cross: a width of
    // 15 in a 100 by 20 box becomes 10.
    const float band = std::min(width, std::min(box.size.width, box.size.height) / 2);
    // The inner edge runs along the box shrunk by the band, its corners rounded by what is left.
    const engine::Rect inner(box.origin.x + band, box.origin.y + band, box.size.width - 2 * band, box.size.height - 2 * band);
    auto innerPoint = [&](int i) {
        // With radius 12 and band 4 the inner corners keep radius 8. With radius 3 and band 5
        // nothing is left to round, and the arc centres lie only 3 units in, so the shrunk box's
        // square corners are used instead. Both cases count steps alike, so step i of the inner
        // edge faces step i of the outer.
        if (r >= band) return outlinePoint(box, r, band, i);
        return outlinePoint(inner, 0, 0, i);
    };
    engine::Vec2 outerPrevious = transform.apply(outlinePoint(box, r, 0, kOutlinePoints - 1));
    engine::Vec2 innerPrevious = transform.apply(innerPoint(kOutlinePoints - 1));
    for (int i = 0; i < kOutlinePoints; ++i) {
        const engine::Vec2 outer = transform.apply(outlinePoint(box, r, 0, i));
        const engine::Vec2 innerNow = transform.apply(innerPoint(i));
        // Each step adds a four-sided piece of the band as two triangles that share the diagonal
        // from outerPrevious to innerNow.
        out.push_back({outerPrevious, color});
        out.push_back({outer, color});
        out.push_back({innerNow, color});
        out.push_back({outerPrevious, color});
        out.push_back({innerNow, color});
        out.push_back({innerPrevious, color});
        outerPrevious = outer;
        innerPrevious = innerNow;
    }
    draw(renderer, out);
}

engine::Rect grown(const engine::Rect& box, float margin)
{
    return {box.origin.x - margin, box.origin.y - margin, box.size.width + 2 * margin, box.size.height + 2 * margin};
}

engine::Color4F rgb(unsigned hex, float alpha)
{
    // 0x3B2411 splits into 59, 36 and 17, giving about 0.23, 0.14 and 0.07. Bits above the lowest
    // 24 are masked off, so alpha comes only from its own parameter.
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

} // namespace overlay

} // namespace desktop
