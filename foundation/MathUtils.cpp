/*
 * Compares every edge pair until one crosses, at most n times m tests.
 */
#include "foundation/MathUtils.h"

namespace nembrisk {

bool MathUtils::polygonsIntersect(const engine::Vec2* p, int n, const engine::Vec2* q, int m)
{
    if (!p || !q) return false;
    for (int i = 0; i < n; ++i) {
        const engine::Vec2 a = p[i];
        // With n = 4, edge 3 joins p[3] to p[0].
        const engine::Vec2 b = p[i + 1 < n ? i + 1 : 0];
        for (int j = 0; j < m; ++j) {
            if (linesInterect(a, b, q[j], q[j + 1 < m ? j + 1 : 0])) return true;
        }
    }
    return false;
}

} // namespace nembrisk
