#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonCurve.h"

using engine::SkeletonCurve;

namespace {

struct CurveCase {
    const char* what;
    SkeletonCurve curve;
    float progress;
    float expected;
};

// Bezier values worked by hand: with control x at 1/3 and 2/3 the curve's x is its parameter, so
// (0, 0) controls give y = t³; the symmetric (0.5, 0, 0.5, 1) curve is at (0.248, 0.104) for t = 0.2.
const CurveCase kCases[] = {
    {"linear start", SkeletonCurve::linear(), 0, 0},
    {"linear middle", SkeletonCurve::linear(), 0.3f, 0.3f},
    {"stepped holds", SkeletonCurve::stepped(), 0.999f, 0},
    {"stepped at the next key", SkeletonCurve::stepped(), 1, 1},
    {"cubic t^3 at a half", SkeletonCurve::bezier(1 / 3.0f, 0, 2 / 3.0f, 0), 0.5f, 0.125f},
    {"cubic t^3 at 0.8", SkeletonCurve::bezier(1 / 3.0f, 0, 2 / 3.0f, 0), 0.8f, 0.512f},
    {"ease in-out at its centre", SkeletonCurve::bezier(0.5f, 0, 0.5f, 1), 0.5f, 0.5f},
    {"ease in-out off centre", SkeletonCurve::bezier(0.5f, 0, 0.5f, 1), 0.248f, 0.104f},
    {"ease in-out mirrored", SkeletonCurve::bezier(0.5f, 0, 0.5f, 1), 0.752f, 0.896f},
    {"steep start (x control 0)", SkeletonCurve::bezier(0, 1, 0, 1), 0.125f, 0.875f},
    // x = 3t - 6t² + 4t³ is flat at t = 0.5: a plain Newton step from there leaves the curve.
    {"flat in the middle", SkeletonCurve::bezier(1, 0, 0, 1), 0.496f, 0.352f},
    {"bezier ends", SkeletonCurve::bezier(0.2f, 0.9f, 0.3f, 0.1f), 1, 1},
    {"past the end clamps", SkeletonCurve::linear(), 1.5f, 1},
};

TEST(SkeletonCurve, GivesTheHandWorkedFractions)
{
    for (const CurveCase& c : kCases) {
        EXPECT_NEAR(c.curve.apply(c.progress), c.expected, 1e-5f) << c.what;
    }
}

TEST(SkeletonCurve, ControlTimesOutsideTheKeysAreClampedSoTimeNeverRunsBack)
{
    const SkeletonCurve curve = SkeletonCurve::bezier(-1, 0, 2, 1);
    EXPECT_EQ(curve.cx1, 0);
    EXPECT_EQ(curve.cx2, 1);
    float previous = -1;
    for (int i = 0; i <= 20; ++i) {
        const float value = curve.apply(i / 20.0f);
        EXPECT_GE(value, previous - 1e-6f) << "at " << i / 20.0f;
        previous = value;
    }
}

} // namespace
