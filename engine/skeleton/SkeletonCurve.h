#pragma once
// How a timeline moves from one key to the next: straight, held until the next key, or along a
// cubic bezier from (0, 0) to (1, 1) with two control points in normalised time and value.
#include <cstdint>

namespace engine {

struct SkeletonCurve {
    enum class Kind : uint8_t { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

    static SkeletonCurve linear() { return {}; }
    static SkeletonCurve stepped() { return {Kind::Stepped}; }
    // Control x values are clamped to 0..1 so that time never runs backwards along the curve.
    static SkeletonCurve bezier(float cx1, float cy1, float cx2, float cy2);

    // The fraction of the way to the next key at `progress` (0..1) of the time between the keys.
    // A bezier is solved for its parameter to within 1e-6 of normalised time.
    float apply(float progress) const;
};

} // namespace engine
