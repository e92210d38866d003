/*
 * Paints shapes in layers with cairo. paintPaper runs the whole finish: gradient body, shade rims,
 * highlight, then the outline over their edges. The shape helpers each save the context, start a
 * fresh path and restore, so they can be called in any order without leaking settings.
 * strokeOutlined is the exception: it works on the caller's path and leaves both path and pen
 * settings changed, which strokeLimb relies on and then tidies up.
 */
#include "art/Paint.h"

#include <algorithm>
#include <cmath>

namespace art {

// The gradient spans the bounds of the whole shape, so several outlines share one sweep of light
// from the upper left to the lower right.
void fillBody(cairo_t* cr, const Shape& shape, const Swatch& swatch)
{
    const Bounds b = boundsOf(shape);
    cairo_pattern_t* body = cairo_pattern_create_linear(b.x, b.y, b.x + b.width * 0.7, b.y + b.height);
    addStop(body, 0, mix(swatch.base, swatch.light, 0.45));
    addStop(body, 0.4, swatch.base);
    addStop(body, 1, mix(swatch.base, swatch.shade, 0.45));
    cairo_save(cr);
    cairo_new_path(cr);
    appendShape(cr, shape);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(body);
}

// Fills the shape in a group, then erases a copy moved by (dx, dy); what the copy misses is the
// rim. A box from 0 to 10 with dx = -2 keeps the strip from 8 to 10, on the right.
void paintRim(cairo_t* cr, const Shape& shape, Colour colour, double dx, double dy)
{
    cairo_save(cr);
    cairo_new_path(cr);
    appendShape(cr, shape);
    cairo_clip(cr);
    cairo_push_group(cr);
    appendShape(cr, shape);
    // Opaque inside the group; the colour's own alpha is applied once, when the finished crescent
    // is painted.
    setSource(cr, withAlpha(colour, 1));
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    appendShape(cr, translated(shape, dx, dy));
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    // Popping the group also brings back the operator from before it, so the crescent is painted
    // over the picture and erases nothing.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, colour.a);
    cairo_restore(cr);
}

void strokeOutline(cairo_t* cr, const Shape& shape, Colour colour, double width)
{
    if (width <= 0) return;
    cairo_save(cr);
    cairo_new_path(cr);
    appendShape(cr, shape);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, colour);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void fillFlat(cairo_t* cr, const Shape& shape, Colour colour)
{
    cairo_save(cr);
    cairo_new_path(cr);
    appendShape(cr, shape);
    setSource(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintPaper(cairo_t* cr, const Shape& shape, const Swatch& swatch, const Finish& finish)
{
    const Bounds b = boundsOf(shape);
    const double side = std::min(b.width, b.height);
    fillBody(cr, shape, swatch);

    if (finish.shade > 0) {
        // Two layers: a broad soft one and a firmer one nearer the edge, like stacked paper.
        const double reach = side * finish.shadeDepth;
        paintRim(cr, shape, withAlpha(swatch.shade, 0.45 * finish.shade), -reach * 1.6, -reach * 1.6);
        paintRim(cr, shape, withAlpha(swatch.shade, 0.85 * finish.shade), -reach * 0.7, -reach * 0.7);
    }

    if (finish.highlight > 0) {
        cairo_save(cr);
        cairo_new_path(cr);
        appendShape(cr, shape);
        cairo_clip(cr);
        // The limits apply before highlightSize: a width of 40 gives 6, anything from 60 up gives
        // 9, and the scale can then go beyond that.
        const double rx = std::clamp(b.width * 0.15, 0.8, 9.0) * finish.highlightSize;
        const double ry = std::clamp(b.height * 0.085, 0.5, 5.0) * finish.highlightSize;
        const double cx = b.x + b.width * 0.3, cy = b.y + b.height * 0.24;
        appendOutline(cr, rotated(ellipse(cx, cy, rx, ry, 48), cx, cy, -0.6));
        setSource(cr, withAlpha(swatch.light, 0.9 * finish.highlight));
        cairo_fill(cr);
        const double dot = std::max(0.5, std::min(rx, ry) * 0.45);
        appendOutline(cr, ellipse(cx + rx * 1.05, cy + ry * 1.9, dot, dot, 24));
        setSource(cr, withAlpha(swatch.light, 0.8 * finish.highlight));
        cairo_fill(cr);
        cairo_restore(cr);
    }

    strokeOutline(cr, shape, swatch.outline, finish.outlineWidth);
}

void strokeOutlined(cairo_t* cr, double thick, const Swatch& swatch)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The wide stroke goes first and the base tone covers its middle, leaving kOutlineWidth
    // showing on each side.
    cairo_set_line_width(cr, thick + 2 * kOutlineWidth);
    setSource(cr, swatch.outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, thick);
    setSource(cr, swatch.base);
    cairo_stroke_preserve(cr);
}

void strokeLimb(cairo_t* cr, const Outline& points, double thick, const Swatch& swatch, std::initializer_list<LimbStripe> stripes)
{
    cairo_save(cr);
    // Needs at least one point, and no unfinished path on the context, which would be stroked
    // along with the limb.
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    strokeOutlined(cr, thick, swatch);
    for (const LimbStripe& stripe : stripes) {
        cairo_set_line_width(cr, thick * stripe.width);
        cairo_translate(cr, thick * stripe.dx, thick * stripe.dy);
        setSource(cr, stripe.colour);
        cairo_stroke_preserve(cr);
    }
    // The strokes kept the path and cairo_restore does not drop it, so without this it would join
    // whatever is drawn next.
    cairo_new_path(cr);
    cairo_restore(cr);
}

} // namespace art
