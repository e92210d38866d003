#pragma once
// Outlines in design units: closed polygons dense enough to read as smooth curves. The "paper cut"
// makers round the corners and add a little slow, deterministic wobble, so shapes look hand-cut.
#include <cstdint>
#include <vector>

#include <cairo.h>

namespace art {

struct Point {
    double x = 0;
    double y = 0;
};

using Outline = std::vector<Point>;
// Several outlines filled together with the non-zero rule (letters with holes, clusters).
using Shape = std::vector<Outline>;

struct Bounds {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double centreX() const { return x + width / 2; }
    double centreY() const { return y + height / 2; }
};

struct PaperCut {
    double cornerRadius = 3;  // how round the corners of a polygon become
    double wobble = 0.6;      // how far the edge strays from the ideal line, design units
    std::uint64_t seed = 1;
};

// A polygon through `corners`, its corners rounded and its edges wobbling.
Outline paperPolygon(const Outline& corners, const PaperCut& cut);
// An ellipse with a wobbling edge.
Outline paperEllipse(double cx, double cy, double rx, double ry, const PaperCut& cut);
// A rectangle with rounded corners (no wobble: buttons and panels stay true).
Outline roundedBox(double x, double y, double width, double height, double radius);
// Exact shapes.
Outline ellipse(double cx, double cy, double rx, double ry, int points = 72);
// A star of `points` tips between the two radii, its first tip straight up.
Outline star(double cx, double cy, double outer, double inner, int points, double turn = 0);

Bounds boundsOf(const Outline& outline);
Bounds boundsOf(const Shape& shape);
Outline translated(const Outline& outline, double dx, double dy);
Shape translated(const Shape& shape, double dx, double dy);
// Scaled about (cx, cy).
Outline scaled(const Outline& outline, double cx, double cy, double sx, double sy);
Outline rotated(const Outline& outline, double cx, double cy, double radians);

void appendOutline(cairo_t* cr, const Outline& outline);
void appendShape(cairo_t* cr, const Shape& shape);

} // namespace art
