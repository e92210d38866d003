/*
 * Paints the mine entrance on a cairo context, with y growing downward and groundY as the line the
 * scene stands on. drawMineEntrance works from back to front: mound, rock face, dark mouth, ties
 * and rail, cart, timber frame, lantern. Later layers hide the edges of earlier ones, so the order
 * of the calls is part of the picture. The beam, lantern and cart helpers take their own
 * coordinates, plus a Light that changes their colours or glow.
 */
#include <cmath>
#include <tuple>

#include "art/LevelObjects.h"
#include "art/Paint.h"
#include "art/Scenery.h"

namespace art {

// A sawn beam from (x0, y0) to (x1, y1), `thick` across, with a grain line and nail heads.
void drawTimberBeam(cairo_t* cr, double x0, double y0, double x1, double y1, double thick, std::uint64_t seed, Light light)
{
    const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    // The beam's normal, scaled to half the thickness. Going straight up with thick 8 it is (4,
    // 0), so the corners lie 4 to each side of the centre line. The two ends must differ, or the
    // division by length gives NaN corners.
    const double nx = -dy / length * thick / 2, ny = dx / length * thick / 2;
    const Outline beam{{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}};
    const Swatch wood = lit(palette::wood, light);
    const Outline cut = paperPolygon(beam, {1.2, 0.35, seed});
    paintPaper(cr, cut, wood, {.shadeDepth = 0.3, .highlight = 0});
    cairo_save(cr);
    // The grain is clipped to the cut shape so it cannot spill past the edge; the nail heads come
    // after the restore and are free of the clip.
    appendOutline(cr, cut);
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, withAlpha(wood.outline, 0.5));
    // nx and ny are already half the thickness, so across * 2 makes these fractions of the full
    // thickness: 2 and 2.4 off centre for a beam 8 thick. One line runs to 80% of the length, the
    // other stops at 55%.
    for (const double across : {-0.25, 0.3}) {
        cairo_move_to(cr, x0 + dx * 0.12 + nx * across * 2, y0 + dy * 0.12 + ny * across * 2);
        cairo_line_to(cr, x0 + dx * (across > 0 ? 0.55 : 0.8) + nx * across * 2, y0 + dy * (across > 0 ? 0.55 : 0.8) + ny * across * 2);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    const Swatch iron = lit(palette::iron, light);
    for (const double t : {0.1, 0.9}) {
        const double x = x0 + dx * t, y = y0 + dy * t;
        paintPaper(cr, ellipse(x, y, 1.3, 1.3, 20), iron, {.outlineWidth = 0.8, .shade = 0.6, .highlight = 0.6});
    }
}

void drawLantern(cairo_t* cr, double cx, double topY, Light light)
{
    // The lamp shines warm at night and still glows a little by day.
    const double glowRadius = light == Light::Night ? 40 : 14;
    // The gradient ends at the same radius as the arc and fades to zero alpha there, so the glow
    // shows no rim. It is painted first so that the lantern's body covers its centre.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, topY + 11, 1, cx, topY + 11, glowRadius);
    addStop(glow, 0, withAlpha(palette::lampGlow, light == Light::Night ? 0.75 : 0.55));
    addStop(glow, 1, withAlpha(palette::lampGlow, 0));
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, topY + 11, glowRadius, 0, 2 * 3.14159265358979);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);

    const Swatch iron = palette::iron;
    cairo_save(cr);
    cairo_set_line_width(cr, 1.2);
    setSource(cr, iron.outline);
    cairo_move_to(cr, cx, topY);
    cairo_line_to(cr, cx, topY + 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    paintPaper(cr, Outline{roundedBox(cx - 4, topY + 3, 8, 3, 1.2)}, iron, {.outlineWidth = 1, .highlight = 0});
    const Swatch flame{palette::lampGlow, hex(0xFFFBE0), hex(0xF2A93B), hex(0x8A4A12)};
    paintPaper(cr, Outline{roundedBox(cx - 3.2, topY + 6, 6.4, 9, 2.5)}, flame, {.outlineWidth = 1.1, .shadeDepth = 0.2});
    paintPaper(cr, Outline{roundedBox(cx - 4.2, topY + 14.5, 8.4, 2.8, 1.2)}, iron, {.outlineWidth = 1, .highlight = 0});
}

void drawMineCart(cairo_t* cr, double cx, double railY, Light light)
{
    const Swatch wood = lit(palette::wood, light), iron = lit(palette::iron, light);
    // Gold heaped in the cart, drawn first so the cart's lip covers the bottom of the heap.
    drawGoldNugget(cr, cx - 8, railY - 21, 11, 3);
    drawGoldNugget(cr, cx + 7, railY - 21, 10, 8);
    drawGoldNugget(cr, cx, railY - 25, 11, 5);
    const Outline body{{cx - 20, railY - 22}, {cx + 20, railY - 22}, {cx + 15, railY - 6}, {cx - 15, railY - 6}};
    paintPaper(cr, paperPolygon(body, {2, 0.35, 31}), wood, {.shadeDepth = 0.22});
    paintPaper(cr, Outline{roundedBox(cx - 22, railY - 24, 44, 4, 1.5)}, iron, {.shadeDepth = 0.3, .highlight = 0.5});
    // Wheels of radius 5 centred 4 above railY reach 1 below it, so railY should lie inside the
    // rail's thickness, not on its top edge.
    for (const double x : {-8.0, 8.0}) {
        paintPaper(cr, paperEllipse(cx + x, railY - 4, 5, 5, {0, 0.2, 40}), iron, {.shadeDepth = 0.2});
        fillFlat(cr, Shape{ellipse(cx + x, railY - 4, 1.6, 1.6)}, iron.outline);
    }
}

void drawMineEntrance(cairo_t* cr, double centreX, double groundY, Light light)
{
    // The mound: grass over a rocky face.
    const Swatch rock = lit(palette::rock, light), grass = lit(palette::grass, light);
    const Outline mound{{centreX - 95, groundY + 2}, {centreX - 70, groundY - 40}, {centreX - 38, groundY - 64},
                        {centreX + 5, groundY - 74}, {centreX + 48, groundY - 66}, {centreX + 90, groundY - 48},
                        {centreX + 110, groundY - 30}, {centreX + 110, groundY + 2}};
    const Outline moundCut = paperPolygon(mound, {22, 0.8, 61});
    paintPaper(cr, moundCut, grass, {.shadeDepth = 0.12, .highlight = 0});
    // A rock face around the tunnel mouth, with a few boulders set in it.
    const Outline face{{centreX - 52, groundY + 2}, {centreX - 44, groundY - 36}, {centreX - 20, groundY - 56},
                       {centreX + 18, groundY - 58}, {centreX + 42, groundY - 40}, {centreX + 54, groundY + 2}};
    paintPaper(cr, paperPolygon(face, {10, 0.7, 62}), rock, {.shadeDepth = 0.1, .highlight = 0.4, .highlightSize = 2});
    // Only the first entry names std::tuple; the loop's element type is deduced from it and the
    // bare braces convert. The radius also supplies the cut's third value (7.0 gives 70), so
    // boulders of equal radius would share it.
    for (const auto& [x, y, r] : {std::tuple{-40.0, -16.0, 7.0}, {38.0, -22.0, 8.0}, {-24.0, -46.0, 6.0}, {26.0, -46.0, 5.0}}) {
        paintPaper(cr, paperEllipse(centreX + x, groundY + y, r * 1.2, r, {0, 0.5, static_cast<std::uint64_t>(r * 10)}),
                   lit(palette::stone, light), {.outlineWidth = 1.2, .shadeDepth = 0.2});
    }

    // The dark mouth, deeper towards its middle.
    const double w = 26, top = groundY - 44;
    Outline mouth{{centreX - w, groundY + 2}, {centreX - w, top + 14}};
    for (int i = 0; i <= 16; ++i) {
        // Half a turn from pi to 2 pi, where the sine is negative and so points up the canvas: i =
        // 0 is the left springing point, i = 8 the crown at top, i = 16 the right springing point.
        const double a = 3.14159265358979 * (1 + i / 16.0);
        mouth.push_back({centreX + w * std::cos(a), top + 14 + 14 * std::sin(a)});
    }
    mouth.push_back({centreX + w, groundY + 2});
    // No point of the mouth is more than about 34 from this centre, so a radius of 36 keeps the
    // shading changing right up to the edge.
    cairo_pattern_t* dark = cairo_pattern_create_radial(centreX, groundY - 12, 4, centreX, groundY - 12, 36);
    addStop(dark, 0, hex(0x0C0604));
    addStop(dark, 1, lit(palette::tunnel.light, light));
    cairo_save(cr);
    appendOutline(cr, mouth);
    cairo_set_source(cr, dark);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(dark);
    strokeOutline(cr, Shape{mouth}, palette::tunnel.outline, kOutlineWidth);

    // Rails out of the dark, then the timber frame in front.
    const Swatch iron = lit(palette::iron, light), wood = lit(palette::wood, light);
    for (double x = centreX - 20; x > centreX - 150; x -= 9) {
        paintPaper(cr, Outline{roundedBox(x - 2.5, groundY - 2.5, 5, 3.2, 0.8)}, wood, {.outlineWidth = 1, .highlight = 0});
    }
    // Painted after the ties so that it lies across them. It covers groundY - 4.2 to groundY - 2,
    // which is why the cart is given groundY - 3.
    paintPaper(cr, Outline{roundedBox(centreX - 152, groundY - 4.2, 138, 2.2, 1)}, iron, {.outlineWidth = 1, .shade = 0.5, .highlight = 0});
    drawMineCart(cr, centreX - 80, groundY - 3, light);

    drawTimberBeam(cr, centreX - w - 2, groundY + 2, centreX - w + 1, top - 2, 8, 71, light);
    drawTimberBeam(cr, centreX + w + 2, groundY + 2, centreX + w - 1, top - 2, 8, 72, light);
    // The lintel comes after the posts to cover their tops. At the lantern's x its lower edge is
    // at about top + 3, which is where the lantern's hook starts.
    drawTimberBeam(cr, centreX - w - 10, top - 1, centreX + w + 10, top - 3, 9, 73, light);
    drawLantern(cr, centreX - w + 6, top + 3, light);
}

} // namespace art
