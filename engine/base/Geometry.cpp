/*
 * Builds rotations, inverts affine transforms and finds the bounding box of a transformed
 * rectangle.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

#include "engine/base/PortableMath.h"

namespace engine {

AffineTransform AffineTransform::rotation(float degrees)
{
    const float r = degreesToRadians(degrees);
    const float cs = pmath::cos(r);
    const float sn = pmath::sin(r);
    return {cs, -sn, sn, cs, 0, 0};
}

AffineTransform AffineTransform::inverted() const
{
    const float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; the identity is returned instead of
    // dividing by zero. For scale 2 and tx 10, det is 4 and the inverse has scale 0.5 and tx -5.
    if (det == 0) {
        return identity();
    }
    const float k = 1.0f / det;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

Rect AffineTransform::applyToRect(const Rect& r) const
{
    const Vec2 p0 = apply({r.getMinX(), r.getMinY()});
    const Vec2 p1 = apply({r.getMaxX(), r.getMinY()});
    const Vec2 p2 = apply({r.getMinX(), r.getMaxY()});
    const Vec2 p3 = apply({r.getMaxX(), r.getMaxY()});
    // After a rotation any corner can be the outermost, so all four are compared.
    const float minX = std::min({p0.x, p1.x, p2.x, p3.x});
    const float maxX = std::max({p0.x, p1.x, p2.x, p3.x});
    const float minY = std::min({p0.y, p1.y, p2.y, p3.y});
    const float maxY = std::max({p0.y, p1.y, p2.y, p3.y});
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
