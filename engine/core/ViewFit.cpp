/*
 * Picks the size a scene is laid out for, then works out how that layout sits in a view that may
 * since have changed size. fitScene reduces the two sizes to one scale and offset, which drawing,
 * input and the side bars share. barsBeside must get the same layout and view the fit was made
 * from, or bars and scene do not meet.
 */
#include "engine/core/ViewFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A view within this fraction of an aspect limit counts as inside it: a window made exactly at
// the limit (2560 × 1080 against 64:27) must not be fitted for float rounding.
constexpr float kAspectTolerance = 1e-4f;
// Scales and offsets this close to the identity draw the same pixels.
constexpr float kScaleTolerance = 1e-5f;
constexpr float kOffsetTolerance = 1e-3f;
} // namespace

Size layoutSizeFor(const Size& view, const AspectRange& range)
{
    if (view.width <= 0 || view.height <= 0) return view;
    const float aspect = view.width / view.height;
    if (range.narrowest > 0 && aspect < range.narrowest * (1 - kAspectTolerance)) return {view.height * range.narrowest, view.height};
    // With a widest aspect of 2, a 3000 × 1000 view gives a 2000 × 1000 layout.
    if (range.widest > 0 && aspect > range.widest * (1 + kAspectTolerance)) return {view.height * range.widest, view.height};
    return view;
}

bool SceneFit::isIdentity() const
{
    return std::fabs(scale - 1) <= kScaleTolerance && std::fabs(offset.x) <= kOffsetTolerance &&
           std::fabs(offset.y) <= kOffsetTolerance;
}

AffineTransform SceneFit::sceneToView() const { return {scale, 0, 0, scale, offset.x, offset.y}; }

Vec2 SceneFit::viewToScene(Vec2 viewPoint) const
{
    // A scale of zero cannot be inverted, so the point comes back unchanged.
    if (scale <= 0) return viewPoint;
    return (viewPoint - offset) / scale;
}

SceneFit fitScene(const Size& layout, const Size& view)
{
    if (layout.width <= 0 || layout.height <= 0 || view.width <= 0 || view.height <= 0) return {};
    SceneFit fit;
    // The smaller ratio keeps both sides inside: a 1000 × 500 layout in a 1000 × 1000 view gets
    // min(1, 2) = 1 and offset (0, 250).
    fit.scale = std::min(view.width / layout.width, view.height / layout.height);
    fit.offset = {(view.width - layout.width * fit.scale) / 2, (view.height - layout.height * fit.scale) / 2};
    return fit;
}

std::array<Rect, 4> barsBeside(const SceneFit& fit, const Size& layout, const Size& view)
{
    const float left = std::max(0.0f, fit.offset.x);
    const float bottom = std::max(0.0f, fit.offset.y);
    const float right = std::min(view.width, fit.offset.x + layout.width * fit.scale);
    const float top = std::min(view.height, fit.offset.y + layout.height * fit.scale);
    const auto span = [](float from, float to) { return std::max(0.0f, to - from); };
    // The side bars take the full height and the other two only the width between them, so corners
    // are not covered twice.
    return {{
        Rect{0, 0, left, view.height},
        Rect{right, 0, span(right, view.width), view.height},
        Rect{left, 0, span(left, right), bottom},
        Rect{left, top, span(left, right), span(top, view.height)},
    }};
}

} // namespace engine
