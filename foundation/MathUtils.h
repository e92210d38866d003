#pragma once
// Plane geometry for the claw's catch test: orientation of three points, segment crossing and
// polygon outline crossing. Polygons are contiguous point arrays; the last point joins the first.
#include <limits>

#include "engine/base/Geometry.h"

namespace nembrisk {

class MathUtils {
public:
    // True when A, B, C turn counter-clockwise, strictly: collinear points are not.
    static bool ccw(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c)
    {
        return (c.y - a.y) * (b.x - a.x) > (b.y - a.y) * (c.x - a.x);
    }

    // True when segment AB crosses segment CD. Touching at an end point or lying on one line
    // does not count.
    static bool linesInterect(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d)
    {
        return ccw(a, c, d) != ccw(b, c, d) && ccw(a, b, c) != ccw(a, b, d);
    }

    // The smallest axis-aligned box around `n` points (an empty box for none).
    struct Bounds {
        // Empty until a point is in it: an empty box overlaps nothing.
        float minX = std::numeric_limits<float>::infinity(), minY = std::numeric_limits<float>::infinity();
        float maxX = -std::numeric_limits<float>::infinity(), maxY = -std::numeric_limits<float>::infinity();
        bool overlaps(const Bounds& o) const
        {
            return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
        }
    };
    static Bounds boundsOf(const engine::Vec2* points, int n);

    // True at the first pair of crossing edges, P's edges in order outside, Q's inside. Only
    // outlines count: a polygon wholly inside the other is not reported. Outlines whose boxes are
    // apart are rejected before any edge is tested (edges can only cross inside both boxes).
    static bool polygonsIntersect(const engine::Vec2* p, int n, const engine::Vec2* q, int m);
    // The edge tests alone, for a caller that has rejected by boxes itself.
    static bool edgesCross(const engine::Vec2* p, int n, const engine::Vec2* q, int m);
};

} // namespace nembrisk
