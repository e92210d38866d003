/*
 * Value types in plain floats: operators return new values, apart from += and -=, which change
 * their left side. A Rect stores its minimum corner and its size and derives the other edges on
 * demand. An AffineTransform maps points with apply, and products chain transforms so that the
 * right-hand one acts first. Equality is exact throughout, so computed positions are better
 * compared with Vec2::fuzzyEquals.
 */
#pragma once
// Plain geometry in design units: points, sizes, rectangles and 2-D affine transforms.
// Origin bottom-left, y up; angles in degrees, clockwise positive.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(Vec2 o) const { return x == o.x && y == o.y; }

    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // z of the 3-D cross product: > 0 when o is counter-clockwise from this.
    constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
    // A zero vector has no direction and comes back as zero instead of dividing by zero. (3, 4)
    // has length 5 and gives (0.6, 0.8).
    Vec2 normalized() const { float l = length(); return l > 0 ? Vec2{x / l, y / l} : Vec2{}; }
    // The tolerance applies to each axis separately, so the accepted area is a square: with
    // tolerance 1, an offset of (1, 1) passes although its distance is about 1.41.
    bool fuzzyEquals(Vec2 o, float tolerance) const
    {
        return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
    }
};
using Point = Vec2;

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr Size operator+(Size o) const { return {width + o.width, height + o.height}; }
    constexpr Size operator-(Size o) const { return {width - o.width, height - o.height}; }
    constexpr bool operator==(Size o) const { return width == o.width && height == o.height; }
};

// The tests below assume a width and height that are not negative; with a negative width getMaxX()
// lies left of getMinX() and containsPoint accepts no point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    // All four edges count as inside, so a point on the border shared by two adjacent rectangles
    // is in both.
    constexpr bool containsPoint(Vec2 p) const
    {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Two rectangles are apart only when one ends strictly before the other begins on some axis.
    // Touching edges therefore intersect: x ranges 0..10 and 10..20 do, provided the y ranges meet
    // as well.
    constexpr bool intersectsRect(const Rect& o) const
    {
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

// x' = a·x + c·y + tx,  y' = b·x + d·y + ty.
struct AffineTransform {
    // (a, b) is where the x unit vector goes and (c, d) where the y unit vector goes, before the
    // shift by (tx, ty). The defaults form the identity.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise rotation by `degrees` (the engine's convention, y up).
    static AffineTransform rotation(float degrees);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (this * inner).apply(p) == this->apply(inner.apply(p)).
    constexpr AffineTransform operator*(const AffineTransform& inner) const
    {
        // Order matters: translation(10, 0) * scaling(2, 2) takes (1, 1) to (12, 2), while
        // scaling(2, 2) * translation(10, 0) takes it to (22, 2).
        return {a * inner.a + c * inner.b,   b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,   b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    // Returns identity when the determinant is 0, so a caller that must undo the transform has to
    // rule out a zero scale itself.
    AffineTransform inverted() const;
    // The bounding box of a rectangle after the transform.
    Rect applyToRect(const Rect& r) const;
};

// The factor is pi / 180, so 180 degrees gives about 3.14159.
inline float degreesToRadians(float degrees) { return degrees * 0.01745329251994329577f; }
inline float radiansToDegrees(float radians) { return radians * 57.29577951308232f; }

} // namespace engine
