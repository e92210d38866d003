#include "engine/skeleton/SkeletonCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// One coordinate of the cubic from 0 to 1 with inner control values p1 and p2.
double cubic(double p1, double p2, double t)
{
    const double u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

double cubicSlope(double p1, double p2, double t)
{
    const double u = 1 - t;
    return 3 * u * u * p1 + 6 * u * t * (p2 - p1) + 3 * t * t * (1 - p2);
}

} // namespace

SkeletonCurve SkeletonCurve::bezier(float cx1, float cy1, float cx2, float cy2)
{
    return {Kind::Bezier, std::clamp(cx1, 0.0f, 1.0f), cy1, std::clamp(cx2, 0.0f, 1.0f), cy2};
}

float SkeletonCurve::apply(float progress) const
{
    const double x = std::clamp(static_cast<double>(progress), 0.0, 1.0);
    switch (kind) {
    case Kind::Linear: return static_cast<float>(x);
    case Kind::Stepped: return x >= 1 ? 1.0f : 0.0f;
    case Kind::Bezier: break;
    }
    // With the control x values in 0..1 the curve's x only grows with t, so [lo, hi] always
    // brackets the answer: Newton steps, falling back to halving whenever a step leaves the
    // bracket. Twenty halvings alone reach 1e-6.
    double lo = 0;
    double hi = 1;
    double t = x;
    for (int i = 0; i < 20; ++i) {
        const double error = cubic(cx1, cx2, t) - x;
        if (std::fabs(error) < 1e-7) break;
        if (error > 0) hi = t;
        else lo = t;
        const double slope = cubicSlope(cx1, cx2, t);
        double next = slope > 1e-9 ? t - error / slope : lo - 1;
        if (next <= lo || next >= hi) next = (lo + hi) / 2;
        t = next;
    }
    return static_cast<float>(cubic(cy1, cy2, t));
}

} // namespace engine
