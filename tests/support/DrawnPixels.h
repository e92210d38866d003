#pragma once
// Where nodes really draw: the quads a node and its visible children hand the renderer, in world
// design units, read through their pictures' pixels. The level's landscape test tells with it a
// piece of scenery that shows from one behind the level's interface, on the real nodes in their
// real places (the ropes of a sign or the gap between two signs cover nothing); the seller's test
// reads his shirt with it.
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {
class Node;
class Texture2D;
}

namespace enginetest {

struct DrawnQuad {
    const engine::Texture2D* texture = nullptr;
    engine::TexturedVertex corners[4];  // bottom-left, bottom-right, top-left, top-right
};

// The quads `node` and its visible children draw where they stand now, whatever their opacity.
std::vector<DrawnQuad> drawnQuads(engine::Node* node);

// The picture's pixel (straight colour) at a world point, transparent outside the quad.
engine::Color4B pixelAt(const DrawnQuad& quad, engine::Vec2 world);
// The picture's alpha (0 to 1) at a world point, 0 outside the quad.
float alphaAt(const DrawnQuad& quad, engine::Vec2 world);

// A grid over the window, `cell` design units a side, marking the cells whose centre an opaque
// pixel (alpha of a half or more) of the added nodes covers.
class OpaqueCells {
public:
    OpaqueCells(engine::Size window, float cell);
    void add(engine::Node* node);
    bool inWindow(engine::Vec2 world) const;
    // Whether the point is covered or lies outside the window.
    bool hides(engine::Vec2 world) const;
    float cellSize() const { return cell_; }

private:
    engine::Size window_;
    float cell_;
    int columns_, rows_;
    std::vector<bool> covered_;
};

// How much of a piece shows: its opaque pixels (alpha of a half or more) sampled at the grid's cell
// centres, those of them inside the window, and those not hidden by `cover`.
struct Showing {
    int opaque = 0, inWindow = 0, shown = 0;
    // The share of the whole piece that shows, or of its part inside the window.
    float ofWhole() const { return opaque > 0 ? static_cast<float>(shown) / static_cast<float>(opaque) : 0; }
    float ofPartInWindow() const { return inWindow > 0 ? static_cast<float>(shown) / static_cast<float>(inWindow) : 0; }
};
Showing showing(engine::Node* piece, const OpaqueCells& cover);

} // namespace enginetest
