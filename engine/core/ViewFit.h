#pragma once
// How scenes meet the view: pure functions, no state.
//
// The view is the window (or the phone's surface) in design units: the director maps design units
// to pixels by one scale, so with the fixed-height policy the view is the design height high and
// (window aspect × design height) wide. A scene is laid out once, when it is made, for a layout
// size: the view's size then, its aspect held between the narrowest and the widest the game
// supports. Shown in a view of another size (the window was resized or made full screen, the phone
// turned, or the view lies outside the aspect range), the scene is scaled to fit whole and centred,
// and the bars beside it are painted in the scene's backdrop colour, which also hides anything the
// scene parked off its stage.
#include <array>

#include "engine/base/Geometry.h"

namespace engine {

// Width / height limits of a layout; 0 means no limit on that side.
struct AspectRange {
    float narrowest = 0;
    float widest = 0;
};

// The size a scene made now is laid out for: `view`, made wider or narrower (height kept) when its
// aspect lies outside `range`.
Size layoutSizeFor(const Size& view, const AspectRange& range);

// Where a scene of `layout` size stands in the view: scene units × scale + offset = view units.
struct SceneFit {
    float scale = 1;
    Vec2 offset;

    // The scene fills the view exactly as laid out (nothing to scale, move or paint beside it).
    bool isIdentity() const;
    AffineTransform sceneToView() const;
    Vec2 viewToScene(Vec2 viewPoint) const;
};

// The largest scale at which `layout` fits inside `view`, centred.
SceneFit fitScene(const Size& layout, const Size& view);

// The parts of `view` outside the fitted scene, left, right, below and above (empty rectangles
// where the scene reaches the edge).
std::array<Rect, 4> barsBeside(const SceneFit& fit, const Size& layout, const Size& view);

} // namespace engine
