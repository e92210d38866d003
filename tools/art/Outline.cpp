/*
 * Builds closed outlines as lists of points, moves and measures them, and hands them to cairo as
 * paths. A hand-cut polygon passes through nudged corners, rounding, even resampling and then the
 * wobble; an ellipse is already even enough to go straight to the wobble. The order matters,
 * because the wobble reads its normals from neighbouring points and needs them close together. Its
 * randomness comes from the seed in PaperCut alone, so the same input gives the same shape. The
 * transforms return new outlines and leave their input unchanged.
 */
#include "art/Outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "art/Random.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSpacing = 1.0;  // resampled point spacing, design units (4 pixels)

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Corners replaced by quadratic curves of the given radius (shortened where the edges are short).
Outline roundCorners(const Outline& corners, double radius)
{
    Outline out;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point prev = corners[(i + n - 1) % n], at = corners[i], next = corners[(i + 1) % n];
        const double toPrev = distance(at, prev), toNext = distance(at, next);
        // At most 45 % of each edge goes to one corner, so the curves at both ends of an edge
        // cannot overlap: with radius 6 and an edge of 10, r is 4.5 and a unit of straight edge
        // remains.
        const double r = std::min({radius, toPrev * 0.45, toNext * 0.45});
        // This also catches repeated corners, whose zero distance would otherwise be a divisor
        // below.
        if (r <= 0.01) {
            out.push_back(at);
            continue;
        }
        // The curve runs from a to b with the corner itself as control point, so it bends towards
        // the corner without reaching it.
        const Point a{at.x + (prev.x - at.x) / toPrev * r, at.y + (prev.y - at.y) / toPrev * r};
        const Point b{at.x + (next.x - at.x) / toNext * r, at.y + (next.y - at.y) / toNext * r};
        constexpr int kSteps = 8;
        for (int s = 0; s <= kSteps; ++s) {
            const double t = static_cast<double>(s) / kSteps, u = 1 - t;
            out.push_back({u * u * a.x + 2 * u * t * at.x + t * t * b.x, u * u * a.y + 2 * u * t * at.y + t * t * b.y});
        }
    }
    return out;
}

// Evenly spaced points along the closed outline, so the wobble bends every edge alike.
Outline resample(const Outline& outline, double spacing)
{
    Outline out;
    const std::size_t n = outline.size();
    // Distance into the next edge at which its first point falls. With spacing 1, an edge of 2.5
    // gets points at 0, 1 and 2, and carries 0.5 over; an edge shorter than the carry gets none
    // and only reduces it.
    double carried = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = outline[i], b = outline[(i + 1) % n];
        const double length = distance(a, b);
        double at = carried;
        while (at < length) {
            const double t = at / length;
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            at += spacing;
        }
        carried = at - length;
    }
    // An outline too small for three samples would lose its area, so its original points are kept.
    if (out.size() < 3) return outline;
    return out;
}

// Pushes each point along its normal by a slow sum of waves: the edge of a shape cut by hand.
Outline wobbled(const Outline& outline, double amount, std::uint64_t seed)
{
    if (amount <= 0 || outline.size() < 3) return outline;
    Random random(seed);
    // The order of these draws is part of the result: swapping them or adding one before them
    // reshapes the existing pictures.
    const double phase1 = random.between(0, 2 * kPi), phase2 = random.between(0, 2 * kPi);
    const double wave1 = random.between(28, 44), wave2 = random.between(11, 17);
    Outline out;
    const std::size_t n = outline.size();
    double travelled = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point prev = outline[(i + n - 1) % n], at = outline[i], next = outline[(i + 1) % n];
        // The normal is the line between the two neighbours turned by a quarter, which smooths it
        // over the point. It stays zero, and the point unmoved, where the neighbours coincide.
        double nx = next.y - prev.y, ny = -(next.x - prev.x);
        const double length = std::hypot(nx, ny);
        if (length > 0) nx /= length, ny /= length;
        // The weights add up to 1, so no point moves further than `amount`. The waves run on
        // distance travelled, not point index, which keeps their length in design units.
        const double push = amount * (0.65 * std::sin(2 * kPi * travelled / wave1 + phase1) +
                                      0.35 * std::sin(2 * kPi * travelled / wave2 + phase2));
        out.push_back({at.x + nx * push, at.y + ny * push});
        travelled += distance(at, next);
    }
    return out;
}

} // namespace

Outline paperPolygon(const Outline& corners, const PaperCut& cut)
{
    // A seed derived from the cut's own, so the corner nudges do not repeat the numbers wobbled()
    // draws from cut.seed.
    Random random(cut.seed * 7919 + 17);
    Outline nudged;
    for (const Point& corner : corners) {
        nudged.push_back({corner.x + random.between(-0.5, 0.5) * cut.wobble, corner.y + random.between(-0.5, 0.5) * cut.wobble});
    }
    return wobbled(resample(roundCorners(nudged, cut.cornerRadius), kSpacing), cut.wobble, cut.seed);
}

Outline paperEllipse(double cx, double cy, double rx, double ry, const PaperCut& cut)
{
    // About one point per design unit on the larger radius: radius 10 gives 62 points, while
    // radius 3 would give 18 and is raised to 24.
    const int points = std::max(24, static_cast<int>(2 * kPi * std::max(rx, ry) / kSpacing));
    return wobbled(ellipse(cx, cy, rx, ry, points), cut.wobble, cut.seed);
}

Outline roundedBox(double x, double y, double width, double height, double radius)
{
    // A box of 40 by 10 with radius 8 gets r = 5, which turns its short ends into half circles.
    const double r = std::min({radius, width / 2, height / 2});
    Outline out;
    // Listed from the top right clockwise on screen, in step with the start angles -90, 0, 90 and
    // 180 degrees below; reordering one without the other makes the outline cross itself.
    const Point centres[4] = {{x + width - r, y + r}, {x + width - r, y + height - r}, {x + r, y + height - r}, {x + r, y + r}};
    for (int corner = 0; corner < 4; ++corner) {
        const double start = -kPi / 2 + corner * kPi / 2;
        for (int s = 0; s <= 12; ++s) {
            const double angle = start + s * (kPi / 2) / 12;
            out.push_back({centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)});
        }
    }
    return out;
}

Outline ellipse(double cx, double cy, double rx, double ry, int points)
{
    Outline out;
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * kPi * i / points;
        out.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
    }
    return out;
}

Outline star(double cx, double cy, double outer, double inner, int points, double turn)
{
    Outline out;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, so five tips make ten points 36 degrees apart. With y down,
        // -90 degrees is straight up.
        const double angle = -kPi / 2 + turn + kPi * i / points;
        const double r = i % 2 == 0 ? outer : inner;
        out.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return out;
}

Bounds boundsOf(const Outline& outline) { return boundsOf(Shape{outline}); }

Bounds boundsOf(const Shape& shape)
{
    // The limits start inside out so that the first point sets all four; if they are still so
    // afterwards there were no points, and the bounds are all zero.
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    for (const Outline& outline : shape) {
        for (const Point& p : outline) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
    if (right < left) return {};
    return {left, top, right - left, bottom - top};
}

Outline translated(const Outline& outline, double dx, double dy)
{
    Outline out = outline;
    for (Point& p : out) p.x += dx, p.y += dy;
    return out;
}

Shape translated(const Shape& shape, double dx, double dy)
{
    Shape out;
    for (const Outline& outline : shape) out.push_back(translated(outline, dx, dy));
    return out;
}

Outline scaled(const Outline& outline, double cx, double cy, double sx, double sy)
{
    Outline out = outline;
    for (Point& p : out) p = {cx + (p.x - cx) * sx, cy + (p.y - cy) * sy};
    return out;
}

// With y down, a positive angle turns clockwise on screen.
Outline rotated(const Outline& outline, double cx, double cy, double radians)
{
    const double c = std::cos(radians), s = std::sin(radians);
    Outline out = outline;
    for (Point& p : out) {
        const double dx = p.x - cx, dy = p.y - cy;
        p = {cx + dx * c - dy * s, cy + dx * s + dy * c};
    }
    return out;
}

void appendOutline(cairo_t* cr, const Outline& outline)
{
    // Adds to the current path without starting or painting one, which is left to the caller. An
    // empty outline has no first point to move to.
    if (outline.empty()) return;
    cairo_move_to(cr, outline[0].x, outline[0].y);
    for (std::size_t i = 1; i < outline.size(); ++i) cairo_line_to(cr, outline[i].x, outline[i].y);
    cairo_close_path(cr);
}

void appendShape(cairo_t* cr, const Shape& shape)
{
    for (const Outline& outline : shape) appendOutline(cr, outline);
}

} // namespace art
