/*
 * Draws four small emblems straight onto the caller's cairo context: a cut gem, a pickaxe, a
 * four-pointed sparkle and a coin. The functions share no state and don't call one another, so
 * they can be used in any order. The gem, sparkle and coin are laid out from a centre and one
 * size, the pickaxe along the line between two points. Layers go from back to front, so reordering
 * the steps changes what stays visible.
 */
#include "art/Emblems.h"

#include <algorithm>
#include <cmath>

#include "art/Lettering.h"
#include "art/Paint.h"

namespace art {

void drawGem(cairo_t* cr, double cx, double cy, double width, const Swatch& swatch)
{
    const double w = width / 2, h = width * 0.82;
    // The girdle sits above the middle, leaving the crown shallower than the pavilion: at width
    // 100, h is 82, the crown 27.9 high and the pavilion 54.1.
    const double girdle = cy - h * 0.16, top = cy - h * 0.5, culet = cy + h * 0.5;
    const Outline gem{{cx - w, girdle}, {cx - w * 0.58, top}, {cx + w * 0.58, top}, {cx + w, girdle}, {cx, culet}};
    const Shape body{paperPolygon(gem, {width * 0.03, 0, 1})};
    fillBody(cr, body, swatch);

    // Facets: the table and crown catch the light, the pavilion darkens to the lower right.
    const double tableL = cx - w * 0.3, tableR = cx + w * 0.3;
    // Facets are translucent tints over the body fill, so the body must be painted first.
    auto facet = [&](Outline points, Colour colour) { fillFlat(cr, Shape{points}, colour); };
    facet({{cx - w * 0.58, top}, {tableL, girdle}, {cx - w, girdle}}, withAlpha(swatch.light, 0.75));
    facet({{cx - w * 0.58, top}, {cx + w * 0.58, top}, {tableR, girdle}, {tableL, girdle}}, withAlpha(swatch.light, 0.45));
    facet({{cx + w * 0.58, top}, {cx + w, girdle}, {tableR, girdle}}, withAlpha(swatch.base, 0.9));
    facet({{cx - w, girdle}, {tableL, girdle}, {cx, culet}}, withAlpha(mix(swatch.base, swatch.light, 0.35), 0.9));
    facet({{tableL, girdle}, {tableR, girdle}, {cx, culet}}, withAlpha(swatch.base, 0.6));
    facet({{tableR, girdle}, {cx + w, girdle}, {cx, culet}}, withAlpha(swatch.shade, 0.95));

    // Facet edges, thin but still readable at the design size.
    cairo_save(cr);
    cairo_set_line_width(cr, width * 0.025);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, withAlpha(swatch.outline, 0.45));
    // All edges go into one stroke, so the translucent ink doesn't darken twice where lines meet
    // at the girdle.
    cairo_move_to(cr, cx - w, girdle);
    cairo_line_to(cr, cx + w, girdle);
    cairo_move_to(cr, cx - w * 0.58, top);
    cairo_line_to(cr, tableL, girdle);
    cairo_line_to(cr, cx, culet);
    cairo_line_to(cr, tableR, girdle);
    cairo_line_to(cr, cx + w * 0.58, top);
    cairo_stroke(cr);
    cairo_restore(cr);

    paintRim(cr, body, withAlpha(swatch.shade, 0.5), -width * 0.06, -width * 0.04);
    // Drawn last to cover the facets' outer edges; the minimum width keeps small gems clearly
    // outlined.
    strokeOutline(cr, body, swatch.outline, std::max(kOutlineWidth, width * 0.04));
}

// The handle runs from (x0, y0) to the head at (x1, y1); the two points must differ, since the
// direction is divided by their distance.
void drawPickaxe(cairo_t* cr, double x0, double y0, double x1, double y1, double headSpan)
{
    const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    const double ux = dx / length, uy = dy / length;  // along the handle
    const double nx = -uy, ny = ux;                    // across it
    const double thick = headSpan * 0.09;

    const Outline handle{{x0 + nx * thick, y0 + ny * thick}, {x1 + nx * thick * 0.8, y1 + ny * thick * 0.8},
                         {x1 - nx * thick * 0.8, y1 - ny * thick * 0.8}, {x0 - nx * thick, y0 - ny * thick}};
    paintPaper(cr, paperPolygon(handle, {thick * 0.8, 0.3, 5}), palette::wood, {.shadeDepth = 0.3, .highlight = 0.5});

    // The head: a curved blade, thick at the eye, pointed at both tips.
    const double hx = x1 - ux * thick * 0.5, hy = y1 - uy * thick * 0.5;
    const double half = headSpan / 2, bend = headSpan * 0.16, depth = headSpan * 0.11;
    Outline head;
    for (int i = 0; i <= 16; ++i) {
        const double t = -1 + 2.0 * i / 16;
        // Lift points away from the handle and falls to zero at t = -1 and 1, so both edges meet
        // in the tips. With headSpan 100, the middle of the front edge lifts 27 and the back edge
        // 7.2.
        const double along = t * half, lift = bend * (1 - t * t) + depth * std::sqrt(std::max(0.0, 1 - t * t));
        head.push_back({hx + nx * along + ux * lift, hy + ny * along + uy * lift});
    }
    // The back edge runs in reverse to close the outline without crossing itself.
    for (int i = 16; i >= 0; --i) {
        const double t = -1 + 2.0 * i / 16;
        const double along = t * half, lift = bend * (1 - t * t) - depth * 0.8 * std::sqrt(std::max(0.0, 1 - t * t));
        head.push_back({hx + nx * along + ux * lift, hy + ny * along + uy * lift});
    }
    paintPaper(cr, paperPolygon(head, {1.2, 0.3, 9}), palette::iron, {.shadeDepth = 0.25});
}

void drawSparkle(cairo_t* cr, double cx, double cy, double radius, double alpha)
{
    cairo_save(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius * 0.9);
    addStop(glow, 0, Colour{1, 1, 1, 0.7 * alpha});
    addStop(glow, 1, Colour{1, 1, 1, 0});
    cairo_set_source(cr, glow);
    // The arc would be joined to any current point, so the caller must leave no open path.
    cairo_arc(cr, cx, cy, radius * 0.9, 0, 2 * 3.14159265358979);
    cairo_fill(cr);
    // The context holds its own reference to the pattern; this releases ours.
    cairo_pattern_destroy(glow);
    // Four long points with concave sides.
    Outline twinkle;
    for (int i = 0; i < 4; ++i) {
        const double a = i * 3.14159265358979 / 2 - 3.14159265358979 / 2;
        // Each notch lies an eighth of a turn after its tip, at 0.16 of the radius: 1.6 for a
        // radius of 10.
        const double b = a + 3.14159265358979 / 4;
        twinkle.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
        twinkle.push_back({cx + radius * 0.16 * std::cos(b), cy + radius * 0.16 * std::sin(b)});
    }
    fillFlat(cr, Shape{twinkle}, Colour{1, 1, 1, alpha});
    cairo_restore(cr);
}

void drawCoin(cairo_t* cr, double cx, double cy, double r)
{
    // Small coins get a thinner outline, capped at a fifth of the radius.
    paintPaper(cr, ellipse(cx, cy, r, r), palette::gold, {.outlineWidth = std::min(kOutlineWidth, r * 0.2), .shadeDepth = 0.12, .highlightSize = 0.6});
    strokeOutline(cr, Shape{ellipse(cx, cy, r * 0.72, r * 0.72)}, withAlpha(palette::gold.shade, 0.8), r * 0.09);
    paintLettering(cr, centredOn(textShape("$", typefaces::rounded, r * 1.55), cx, cy),
                   {.top = palette::gold.shade, .bottom = darker(palette::gold.shade, 0.15), .outline = withAlpha(palette::gold.outline, 0.7),
                    .outlineWidth = r * 0.07, .highlight = Colour{1, 1, 1, 0}, .bevel = 0.3});
}

} // namespace art
