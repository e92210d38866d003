// The rig's parts for the game to assemble: the winch, and the claw as two jaw halves that open
// and close about one hinge, the front plate over the hinge, and a rope piece stretched from the
// winch down to the claw. docs/art-direction.md lists each one's anchor and size.
#include <cmath>

#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Scenery.h"

namespace art {

namespace {

// One jaw, hinged at the canvas's (hingeX, 3): it curves out and down and hooks back in.
void drawJaw(cairo_t* cr, double hingeX, double side)
{
    const Swatch& iron = palette::iron;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto path = [&](double shift) {
        cairo_move_to(cr, hingeX + shift, 3 + shift);
        cairo_curve_to(cr, hingeX + side * 8 + shift, 3.5 + shift, hingeX + side * 11 + shift, 10 + shift, hingeX + side * 8.5 + shift, 17 + shift);
        cairo_line_to(cr, hingeX + side * 3.5 + shift, 19 + shift);
    };
    path(0);
    cairo_set_line_width(cr, 4 + 2 * kOutlineWidth);
    setSource(cr, iron.outline);
    cairo_stroke(cr);
    path(0);
    cairo_set_line_width(cr, 4);
    setSource(cr, iron.base);
    cairo_stroke(cr);
    path(-0.6);
    cairo_set_line_width(cr, 1.2);
    setSource(cr, withAlpha(iron.light, 0.8));
    cairo_stroke(cr);
    // The hooked tip, a little spike pointing inwards.
    paintPaper(cr, paperPolygon(Outline{{hingeX + side * 2.5, 17.5}, {hingeX + side * 5.5, 16.5}, {hingeX + side * 5, 21}}, {0.6, 0.1, 601}), iron,
               {.outlineWidth = 1.2, .highlight = 0});
    cairo_restore(cr);
}

// The jaw hinged at (hingeX, 5), turned outwards by the resting angle (screen-clockwise for the left
// jaw, whose tip then swings left).
void drawOpenJaw(cairo_t* cr, double hingeX, double side)
{
    constexpr double kRestingOpenRadians = 20 * 3.14159265358979 / 180;
    constexpr double kDrawnHingeY = 3;
    const double drawnHingeX = side < 0 ? 12 : 2;
    cairo_save(cr);
    cairo_translate(cr, hingeX, 5);
    cairo_rotate(cr, -side * kRestingOpenRadians);
    cairo_translate(cr, -drawnHingeX, -kDrawnHingeY);
    drawJaw(cr, drawnHingeX, side);
    cairo_restore(cr);
}

sheetpack::NamedImage picture(const char* name, int width, int height, auto draw)
{
    Canvas canvas(width, height);
    draw(canvas.cr());
    return {name, canvas.image()};
}

} // namespace

std::vector<sheetpack::NamedImage> rigFrames()
{
    std::vector<sheetpack::NamedImage> frames;
    // Jaw halves: 20 x 26 each, hinge at the inner top corner. They rest open, each turned 20°
    // outwards about its hinge; the claw closes them on a catch by turning them back (left −20°,
    // right +20°), which brings the hooked tips together.
    frames.push_back(picture("claw-left.png", 20, 26, [](cairo_t* cr) { drawOpenJaw(cr, 18, -1); }));
    frames.push_back(picture("claw-right.png", 20, 26, [](cairo_t* cr) { drawOpenJaw(cr, 2, 1); }));
    // Front: the rope's ring and the hinge block with its bolt, 14 x 16, the bolt 11 units down.
    frames.push_back(picture("claw-front.png", 14, 16, [](cairo_t* cr) {
        const Swatch& iron = palette::iron;
        strokeOutline(cr, Shape{ellipse(7, 3.2, 2.4, 2.4)}, iron.outline, 2.2 + 2 * kOutlineWidth);
        strokeOutline(cr, Shape{ellipse(7, 3.2, 2.4, 2.4)}, iron.base, 2.2);
        paintPaper(cr, paperPolygon(Outline{{2.5, 6.5}, {11.5, 6.5}, {12.5, 14.5}, {1.5, 14.5}}, {1.5, 0.2, 602}), iron, {.shadeDepth = 0.25});
        paintPaper(cr, ellipse(7, 11, 1.6, 1.6, 24), {palette::gold.base, palette::gold.light, palette::gold.shade, iron.outline}, {.outlineWidth = 0.9, .shade = 0.5});
    }));
    // Rope: a 4 x 16 piece of twisted rope, stretched along its length by the rig.
    frames.push_back(picture("claw-rope.png", 4, 16, [](cairo_t* cr) {
        const Swatch& rope = palette::rope;
        fillFlat(cr, Shape{Outline{roundedBox(0.6, 0, 2.8, 16, 0.4)}}, rope.outline);
        fillFlat(cr, Shape{Outline{roundedBox(1.1, 0, 1.8, 16, 0.3)}}, rope.base);
        cairo_set_line_width(cr, 0.5);
        setSource(cr, withAlpha(rope.shade, 0.9));
        for (double y = -1; y < 16; y += 2) {
            cairo_move_to(cr, 1.1, y);
            cairo_line_to(cr, 2.9, y + 1.4);
        }
        cairo_stroke(cr);
    }));
    // The winch on its trestle, 64 x 40; its rope runs straight down from the drum and leaves the
    // canvas's bottom edge at x = 34, where the rig's rope carries on.
    frames.push_back(picture("winch.png", 64, 40, [](cairo_t* cr) { drawWinch(cr, 32, 38, 34, 400, Light::Day); }));
    return frames;
}

} // namespace art
