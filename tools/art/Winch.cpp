/*
 * Paints the winch from back to front: rope and claw, then the trestle, then the drum with its
 * rims and crank. Each part covers the ends of those before it, so the order of the calls is what
 * hides the joints. Positions hang off centreX and groundY, except for the claw, which the caller
 * places freely and the rope follows.
 */
#include <cmath>

#include "art/Paint.h"
#include "art/Scenery.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

void drawLeg(cairo_t* cr, double x0, double y0, double x1, double y1, double thick, std::uint64_t seed, const Swatch& wood)
{
    const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    // Half the thickness, at right angles to the leg. A level bar 4.5 thick gets (0, 2.25), so its
    // corners lie 2.25 above and below the line. The two ends must differ, or this divides by
    // zero.
    const double nx = -dy / length * thick / 2, ny = dx / length * thick / 2;
    const Outline leg{{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}};
    paintPaper(cr, paperPolygon(leg, {1.2, 0.3, seed}), wood, {.shadeDepth = 0.3, .highlight = 0});
}

// The claw: a ring for the rope, a hinge block, and two hooked jaws opening from it, hanging at
// `angle` from straight down.
void drawClaw(cairo_t* cr, double cx, double cy, double angle, const Swatch& iron)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Strokes both jaws as one path, mirrored by side. shift moves the whole path up and left when
    // negative, which puts the highlight off the centre of the iron.
    auto jaws = [&](double width, Colour colour, double shift) {
        for (const double side : {-1.0, 1.0}) {
            cairo_move_to(cr, side * 3 + shift, 8 + shift);
            cairo_curve_to(cr, side * 11 + shift, 9 + shift, side * 14 + shift, 15 + shift, side * 11.5 + shift, 22 + shift);
            cairo_line_to(cr, side * 6.5 + shift, 24 + shift);
        }
        cairo_set_line_width(cr, width);
        setSource(cr, colour);
        cairo_stroke(cr);
    };
    // Widest pass first: the base colour then leaves kOutlineWidth of outline showing on either
    // side, and the thin highlight goes on top.
    jaws(3.8 + 2 * kOutlineWidth, iron.outline, 0);
    jaws(3.8, iron.base, 0);
    jaws(1.2, withAlpha(iron.light, 0.8), -0.5);
    // Ring and hinge block over the jaws' roots.
    strokeOutline(cr, Shape{ellipse(0, 0, 2.6, 2.6)}, iron.outline, 2.4 + 2 * kOutlineWidth);
    strokeOutline(cr, Shape{ellipse(0, 0, 2.6, 2.6)}, iron.base, 2.4);
    // The block spans y 3 to 11 and so covers the jaws' starts at y 8.
    paintPaper(cr, paperPolygon(Outline{{-4.5, 3}, {4.5, 3}, {6, 11}, {-6, 11}}, {1.6, 0.2, 83}), iron, {.shadeDepth = 0.25});
    fillFlat(cr, Shape{ellipse(0, 7.5, 1.5, 1.5)}, iron.outline);
    cairo_restore(cr);
}

} // namespace

void drawWinch(cairo_t* cr, double centreX, double groundY, double clawX, double clawY, Light light)
{
    const Swatch wood = lit(palette::wood, light), iron = lit(palette::iron, light), rope = lit(palette::rope, light);
    const double drumY = groundY - 26;

    // Rope first: from the drum down through the grass into the cut, to the claw.
    const double ropeX = centreX + 2, ropeY = drumY + 8;
    // One path is stroked twice, and 3.4 under 1.8 leaves 0.8 of outline on each side. The round
    // cap reaches 1.7 above ropeY, to drumY + 6.3, so the drum, whose lower edge is at drumY + 7,
    // hides the rope's end.
    cairo_save(cr);
    cairo_move_to(cr, ropeX, ropeY);
    cairo_line_to(cr, clawX, clawY);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3.4);
    setSource(cr, rope.outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.8);
    setSource(cr, rope.base);
    cairo_stroke(cr);
    cairo_restore(cr);
    // A positive cairo rotation swings the claw's downward axis to the left, hence the minus. A
    // claw 10 right of and 10 below the rope's start gets -45 degrees and points on along the
    // rope.
    drawClaw(cr, clawX, clawY, -std::atan2(clawX - ropeX, clawY - ropeY), iron);

    // Trestle: two splayed legs each side and a cross bar.
    drawLeg(cr, centreX - 20, groundY + 1, centreX - 6, drumY - 2, 5.5, 91, wood);
    drawLeg(cr, centreX + 20, groundY + 1, centreX + 6, drumY - 2, 5.5, 92, wood);
    drawLeg(cr, centreX - 16, groundY - 9, centreX + 16, groundY - 9, 4.5, 93, wood);

    // Drum with rope wound on it, its rims, and the crank.
    paintPaper(cr, Outline{roundedBox(centreX - 15, drumY - 7, 30, 14, 4)}, rope, {.shadeDepth = 0.25});
    cairo_save(cr);
    cairo_set_line_width(cr, 0.9);
    setSource(cr, withAlpha(rope.outline, 0.6));
    // Seven slanted turns, from -11 to 8.2 about the centre, kept inside the drum's 15 on either
    // side.
    for (double x = centreX - 11; x <= centreX + 11; x += 3.2) {
        cairo_move_to(cr, x - 1, drumY - 6);
        cairo_line_to(cr, x + 1, drumY + 6);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    for (const double side : {-1.0, 1.0}) {
        // Each rim spans 13.5 to 18.5 from the centre and so covers the drum's end at 15.
        paintPaper(cr, Outline{roundedBox(centreX + side * 16 - 2.5, drumY - 10, 5, 20, 2)}, wood, {.shadeDepth = 0.3, .highlight = 0.4});
    }
    paintPaper(cr, paperEllipse(centreX + 16, drumY, 3, 3, {0, 0.1, 94}), iron, {.outlineWidth = 1.2});
    // The arm ends at (centreX + 26, drumY + 5), the middle of the handle's box, which is painted
    // last to cover that end.
    drawLeg(cr, centreX + 16, drumY, centreX + 26, drumY + 5, 3, 95, iron);
    paintPaper(cr, Outline{roundedBox(centreX + 23.5, drumY + 1.5, 5, 7, 2.2)}, wood, {.outlineWidth = 1.2, .highlight = 0.5});
}

} // namespace art
