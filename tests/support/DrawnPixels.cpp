/*
 * Finds out what nodes show on screen by visiting them with a renderer that records quads instead
 * of drawing, then looking up the texture pixel under a world point. OpaqueCells samples the
 * recorded quads at cell centres to build a mask of what covers the window, and showing() samples
 * a piece at the same centres and compares it with that mask. Covering nodes therefore have to be
 * added before a piece is measured.
 */
#include "support/DrawnPixels.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture2D.h"
#include "engine/scene/Node.h"

namespace enginetest {
namespace {

// As 8-bit alpha the limit falls between 127 (0.498, not opaque) and 128 (0.502, opaque).
constexpr float kOpaque = 0.5f;

// Keeps every quad it is given; draws nothing.
class QuadRecorder final : public engine::Renderer {
public:
    bool needsFrames() const override { return true; }
    void beginFrame() override {}
    void drawQuad(const engine::Texture2D* texture, const engine::TexturedVertex corners[4], engine::BlendFunc) override
    {
        DrawnQuad quad;
        quad.texture = texture;
        std::copy(corners, corners + 4, quad.corners);
        quads.push_back(quad);
    }
    // Untextured triangles are dropped, so plain coloured shapes neither cover anything nor count
    // as part of a piece.
    void drawTriangles(const engine::ColoredVertex*, std::size_t, engine::BlendFunc) override {}
    void endFrame() override {}

    std::vector<DrawnQuad> quads;
};

engine::Rect boundsOf(const DrawnQuad& quad)
{
    float left = quad.corners[0].position.x, right = left, bottom = quad.corners[0].position.y, top = bottom;
    for (const engine::TexturedVertex& corner : quad.corners) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        bottom = std::min(bottom, corner.position.y);
        top = std::max(top, corner.position.y);
    }
    return engine::Rect(left, bottom, right - left, top - bottom);
}

engine::Rect unionOf(const engine::Rect& one, const engine::Rect& other)
{
    const float left = std::min(one.getMinX(), other.getMinX()), bottom = std::min(one.getMinY(), other.getMinY());
    return engine::Rect(left, bottom, std::max(one.getMaxX(), other.getMaxX()) - left, std::max(one.getMaxY(), other.getMaxY()) - bottom);
}

// Calls `visit` with the centre of every grid cell that overlaps `area`.
template <class Visit>
void forCellCentres(const engine::Rect& area, float cell, Visit visit)
{
    // Rounds outwards: with a cell of 4, an area from x = 3 to 9 gives columns 0 to 2 with centres
    // 2, 6 and 10. The outer centres can lie outside the area, so visitors must still test the
    // point itself.
    const int first = static_cast<int>(std::floor(area.getMinX() / cell)), last = static_cast<int>(std::ceil(area.getMaxX() / cell));
    const int lowest = static_cast<int>(std::floor(area.getMinY() / cell)), highest = static_cast<int>(std::ceil(area.getMaxY() / cell));
    for (int row = lowest; row < highest; ++row)
        for (int column = first; column < last; ++column) visit(column, row, engine::Vec2((column + 0.5f) * cell, (row + 0.5f) * cell));
}

} // namespace

// The quads hold plain pointers to the textures, so they must be read while those textures are
// alive. A null node gives no quads.
std::vector<DrawnQuad> drawnQuads(engine::Node* node)
{
    QuadRecorder recorder;
    if (!node) return {};
    // The visit starts from the parent's world transform, so that the corners come out in world
    // units even when the node sits deep in a tree.
    const engine::AffineTransform parent =
        node->getParent() ? node->getParent()->nodeToWorldTransform() : engine::AffineTransform::identity();
    node->visit(recorder, parent, 255);
    return recorder.quads;
}

engine::Color4B pixelAt(const DrawnQuad& quad, engine::Vec2 world)
{
    if (!quad.texture) return {0, 0, 0, 0};
    SDL_Surface* pixels = quad.texture->getSurface();
    if (!pixels || pixels->format->BytesPerPixel != 4) return {0, 0, 0, 0};
    // The quad is a parallelogram: world = bottom-left + s * (bottom-right - bottom-left) + t * (top-left - bottom-left).
    const engine::Vec2 origin = quad.corners[0].position;
    const engine::Vec2 across = quad.corners[1].position - origin, up = quad.corners[2].position - origin, at = world - origin;
    // Solves the two equations by Cramer's rule. For across (10, 0), up (0, 20) and a point (5, 5)
    // from the origin, the determinant is 200, s is 100 / 200 = 0.5 and t is 50 / 200 = 0.25.
    const float determinant = across.x * up.y - across.y * up.x;
    // A quad squashed to no area has no inverse and would divide by zero.
    if (std::fabs(determinant) < 1e-6f) return {0, 0, 0, 0};
    const float s = (at.x * up.y - at.y * up.x) / determinant, t = (across.x * at.y - across.y * at.x) / determinant;
    if (s < 0 || s > 1 || t < 0 || t > 1) return {0, 0, 0, 0};
    const engine::Vec2 texOrigin = quad.corners[0].texCoord;
    const engine::Vec2 texture = texOrigin + (quad.corners[1].texCoord - texOrigin) * s + (quad.corners[2].texCoord - texOrigin) * t;
    // A texture coordinate of exactly 1 would give a column one past the last, hence the clamp.
    const int x = std::clamp(static_cast<int>(texture.x * static_cast<float>(pixels->w)), 0, pixels->w - 1);
    const int y = std::clamp(static_cast<int>(texture.y * static_cast<float>(pixels->h)), 0, pixels->h - 1);
    const auto* row = static_cast<const Uint8*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
    Uint32 pixel = 0;
    std::copy(row + x * 4, row + x * 4 + 4, reinterpret_cast<Uint8*>(&pixel));
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, pixels->format, &r, &g, &b, &a);
    if (quad.texture->hasPremultipliedAlpha() && a > 0) {
        // Undoes the premultiplication: a channel of 64 at alpha 128 becomes 127. The cap catches
        // channels larger than their alpha.
        const auto straight = [a](Uint8 c) { return static_cast<uint8_t>(std::min(255, c * 255 / a)); };
        r = straight(r);
        g = straight(g);
        b = straight(b);
    }
    return {r, g, b, a};
}

float alphaAt(const DrawnQuad& quad, engine::Vec2 world) { return pixelAt(quad, world).a / 255.0f; }

// Sizes round up so that a partial cell at the edge is kept: a width of 480 with cells of 50 gives
// 10 columns. `covered_` is sized from the two counts and must stay declared after them.
OpaqueCells::OpaqueCells(engine::Size window, float cell)
    : window_(window),
      cell_(cell),
      columns_(static_cast<int>(std::ceil(window.width / cell))),
      rows_(static_cast<int>(std::ceil(window.height / cell))),
      covered_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), false)
{
}

void OpaqueCells::add(engine::Node* node)
{
    for (const DrawnQuad& quad : drawnQuads(node)) {
        forCellCentres(boundsOf(quad), cell_, [&](int column, int row, engine::Vec2 centre) {
            // Quads may reach beyond the window; without this test the index would land in another
            // row or outside the vector.
            if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
            const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
            // Each quad is judged alone, so two overlapping quads of alpha 0.3 cover nothing.
            if (!covered_[index] && alphaAt(quad, centre) >= kOpaque) covered_[index] = true;
        });
    }
}

bool OpaqueCells::inWindow(engine::Vec2 world) const
{
    return world.x >= 0 && world.y >= 0 && world.x < window_.width && world.y < window_.height;
}

bool OpaqueCells::hides(engine::Vec2 world) const
{
    if (!inWindow(world)) return true;
    // Dividing floats may round up to the column count at the far edge, so the index is held to
    // the last cell.
    const int column = std::min(static_cast<int>(world.x / cell_), columns_ - 1), row = std::min(static_cast<int>(world.y / cell_), rows_ - 1);
    return covered_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)];
}

Showing showing(engine::Node* piece, const OpaqueCells& cover)
{
    Showing result;
    const std::vector<DrawnQuad> quads = drawnQuads(piece);
    if (quads.empty()) return result;
    // Starts from a real quad; an empty rectangle would pull the origin into the area.
    engine::Rect area = boundsOf(quads.front());
    for (const DrawnQuad& quad : quads) area = unionOf(area, boundsOf(quad));
    forCellCentres(area, cover.cellSize(), [&](int, int, engine::Vec2 centre) {
        float alpha = 0;
        for (const DrawnQuad& quad : quads) alpha = std::max(alpha, alphaAt(quad, centre));
        if (alpha < kOpaque) return;
        ++result.opaque;
        if (cover.inWindow(centre)) ++result.inWindow;
        // Points outside the window count as hidden, so `shown` never exceeds `inWindow`, nor
        // `inWindow` `opaque`.
        if (!cover.hides(centre)) ++result.shown;
    });
    return result;
}

} // namespace enginetest
