/*
 * Turns UTF-8 text into polygon outlines through Pango and cairo, then paints such outlines in
 * stacked passes from back to front. textShape lays the text out in a context built for that one
 * call and hands back plain points, so nothing Pango owns outlives it. The placing and bending
 * functions return changed copies, and paintLettering takes the final shape in whatever position
 * it then has.
 */
#include "art/Lettering.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include <pango/pangocairo.h>

#include "art/Paint.h"

namespace art {

namespace typefaces {
// These const objects get external linkage from the extern declarations in the header.
const Typeface title{"Cherry Bomb", false};
const Typeface rounded{"Comfortaa", true};
const Typeface thai{"Sawasdee", true};
} // namespace typefaces

namespace {

// A context of its own, unscaled and unhinted: outlines come out the same at any picture size.
struct LayoutContext {
    // Members initialise in declaration order, and cr is created from surface, so surface must
    // stay first.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = nullptr;

    LayoutContext()
    {
        cairo_set_tolerance(cr, 0.01);
        layout = pango_cairo_create_layout(cr);
        PangoContext* context = pango_layout_get_context(layout);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(context, 72);
        // The layout already exists when its context changes, so it has to be told to drop
        // anything computed with the old options.
        pango_layout_context_changed(layout);
    }
    ~LayoutContext()
    {
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // A copy would release the same three handles a second time.
    LayoutContext(const LayoutContext&) = delete;
    LayoutContext& operator=(const LayoutContext&) = delete;
};

PangoFontDescription* describe(const Typeface& face, double size)
{
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, face.family);
    pango_font_description_set_weight(description, face.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in device units, not points, so the resolution doesn't scale it: size 14
    // is passed as 14 * 1024 = 14336.
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    return description;
}

} // namespace

bool typefaceInstalled(const Typeface& face)
{
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(map, &families, &count);
    bool found = false;
    // The match is exact and case-sensitive.
    for (int i = 0; i < count && !found; ++i) found = std::strcmp(pango_font_family_get_name(families[i]), face.family) == 0;
    // Only the array is ours to free; the families belong to the font map.
    g_free(families);
    if (!found) std::fprintf(stderr, "art: font family \"%s\" is not installed\n", face.family);
    return found;
}

Shape textShape(const std::string& utf8, const Typeface& face, double size, double letterSpacing)
{
    LayoutContext context;
    PangoFontDescription* description = describe(face, size);
    pango_layout_set_font_description(context.layout, description);
    pango_font_description_free(description);
    if (letterSpacing != 0) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(static_cast<int>(letterSpacing * PANGO_SCALE)));
        pango_layout_set_attributes(context.layout, attributes);
        // The layout holds its own reference to the list, and the list owns the attribute.
        pango_attr_list_unref(attributes);
    }
    pango_layout_set_text(context.layout, utf8.c_str(), -1);

    const double baseline = static_cast<double>(pango_layout_get_baseline(context.layout)) / PANGO_SCALE;
    // Pango draws from the layout's top left, so starting one baseline higher puts the baseline at
    // y = 0 and the letters' upper parts at negative y.
    cairo_move_to(context.cr, 0, -baseline);
    pango_cairo_layout_path(context.cr, context.layout);
    // Flattening leaves only move, line and close entries, with curves cut to the tolerance set in
    // LayoutContext.
    cairo_path_t* path = cairo_copy_path_flat(context.cr);

    Shape shape;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* data = &path->data[i];
        const Point point{data[1].point.x, data[1].point.y};
        if (data->header.type == CAIRO_PATH_MOVE_TO) {
            shape.push_back(Outline{point});
        } else if (data->header.type == CAIRO_PATH_LINE_TO && !shape.empty()) {
            shape.back().push_back(point);
        }
    }
    cairo_path_destroy(path);
    // Cairo follows each closed contour with an extra move, which leaves an outline of one point;
    // those go here.
    std::erase_if(shape, [](const Outline& outline) { return outline.size() < 3; });
    return shape;
}

Shape centredOn(const Shape& shape, double cx, double cy)
{
    const Bounds b = boundsOf(shape);
    return translated(shape, cx - b.centreX(), cy - b.centreY());
}

// Only the vertices move, so a long straight edge stays straight between its ends.
Shape warped(const Shape& shape, const std::function<Point(Point)>& map)
{
    Shape out = shape;
    for (Outline& outline : out) {
        for (Point& p : outline) p = map(p);
    }
    return out;
}

Shape arched(const Shape& shape, double radius)
{
    const Bounds b = boundsOf(shape);
    const double cx = b.centreX(), cy = b.centreY();
    // Each point keeps its distance along the line as arc length and its height as a radial offset.
    return warped(shape, [=](Point p) {
        // The radius must not be 0. With radius 100, a centre-line point 50 to the right gets
        // angle 0.5 and lands about 47.9 right and 12.2 down; radius -100 lifts it 12.2 instead.
        const double angle = (p.x - cx) / radius;
        const double r = radius + (cy - p.y);
        return Point{cx + r * std::sin(angle), cy + radius - r * std::cos(angle)};
    });
}

void paintLettering(cairo_t* cr, const Shape& letters, const LetteringStyle& style)
{
    const Bounds b = boundsOf(letters);
    // Half of a stroke falls outside the edge, hence the doubling. With outlineWidth 1.3 and
    // weight 1 the halo is 3.6: 1.8 outside, of which the face covers 0.5, leaving 1.3 visible.
    const double halo = style.outlineWidth * 2 + style.weight;

    if (style.shadowUnits > 0) {
        // Adding the depth lets the shadow show beyond the extruded side.
        const double s = style.shadowUnits + style.depthUnits;
        Shape moved = translated(letters, s * 0.35, s);
        fillFlat(cr, moved, style.shadow);
        strokeOutline(cr, moved, style.shadow, halo);
    }
    // The side of the letters: copies stepping down, each outlined, so it reads as one solid block.
    for (double step = style.depthUnits; step > 0; step -= 0.5) {
        Shape moved = translated(letters, step * 0.25, step);
        strokeOutline(cr, moved, style.outline, halo);
    }
    // Filled only after all the outlines are down; in a single loop each higher copy's outline
    // would cover the fill below it.
    for (double step = style.depthUnits; step > 0; step -= 0.5) {
        Shape moved = translated(letters, step * 0.25, step);
        fillFlat(cr, moved, style.depth);
    }
    // Separates the face from its side; the face then covers the stroke's inner half.
    strokeOutline(cr, letters, style.outline, halo);

    cairo_pattern_t* face = cairo_pattern_create_linear(0, b.y, 0, b.y + b.height);
    addStop(face, 0, style.top);
    addStop(face, 1, style.bottom);
    cairo_save(cr);
    // cairo_save doesn't set the current path aside, so a leftover one would be filled too.
    cairo_new_path(cr);
    appendShape(cr, letters);
    cairo_set_source(cr, face);
    if (style.weight > 0) {
        cairo_set_line_width(cr, style.weight);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_pattern_destroy(face);

    if (style.bevel > 0) {
        // Opposite offsets put the two rims on opposite edges.
        paintRim(cr, letters, style.highlight, style.bevel * 0.6, style.bevel);
        paintRim(cr, letters, style.shade, -style.bevel * 0.6, -style.bevel);
    }
}

} // namespace art
