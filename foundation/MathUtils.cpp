/*
 * Answers whether two outlines cross in two stages: a pass over the points for their boxes, then a
 * double loop over edge pairs that stops at the first hit.
 */
#include "foundation/MathUtils.h"

#include <algorithm>

namespace nembrisk {

MathUtils::Bounds MathUtils::boundsOf(const engine::Vec2* points, int n)
{
    Bounds box;
    // With no points the inverted infinite box is returned, so polygonsIntersect stops at its box
    // test.
    if (!points || n <= 0) return box;
    box.minX = box.maxX = points[0].x;
    box.minY = box.maxY = points[0].y;
    for (int i = 1; i < n; ++i) {
        box.minX = std::min(box.minX, points[i].x);
        box.maxX = std::max(box.maxX, points[i].x);
        box.minY = std::min(box.minY, points[i].y);
        box.maxY = std::max(box.maxY, points[i].y);
    }
    return box;
}

bool MathUtils::polygonsIntersect(const engine::Vec2* p, int n, const engine::Vec2* q, int m)
{
    if (!p || !q) return false;
    // A box test costs a pass over the points; the edge tests n × m orientation pairs.
    if (!boundsOf(p, n).overlaps(boundsOf(q, m))) return false;
    return edgesCross(p, n, q, m);
}

bool MathUtils::edgesCross(const engine::Vec2* p, int n, const engine::Vec2* q, int m)
{
    if (!p || !q) return false;
    for (int i = 0; i < n; ++i) {
        const engine::Vec2 a = p[i];
        // The last edge wraps to index 0: n = 4 gives 0-1, 1-2, 2-3 and 3-0.
        const engine::Vec2 b = p[i + 1 < n ? i + 1 : 0];
        for (int j = 0; j < m; ++j) {
            if (linesInterect(a, b, q[j], q[j + 1 < m ? j + 1 : 0])) return true;
        }
    }
    return false;
}

} // namespace nembrisk
