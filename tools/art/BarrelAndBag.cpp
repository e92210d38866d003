// The TNT barrel (whole and blown to pieces) and the treasure bag, drawn from their outlines.
#include <string>

#include "art/Lettering.h"
#include "art/ObjectOutlines.h"
#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Random.h"

namespace art {

namespace {

// Bands and lines clipped to the barrel so they follow its bulge.
void paintInside(cairo_t* cr, const Outline& outline, auto draw)
{
    cairo_save(cr);
    appendOutline(cr, outline);
    cairo_clip(cr);
    draw();
    cairo_restore(cr);
}

void drawHoops(cairo_t* cr, const ObjectCanvas& size, std::initializer_list<double> nodeYs, double width)
{
    for (const double y : nodeYs) {
        const Point at = onCanvas({0, y}, size);
        paintPaper(cr, Outline{roundedBox(0, at.y - 1.4, width, 2.8, 0.8)}, palette::iron, {.outlineWidth = 1, .shade = 0.5, .highlight = 0.6});
    }
}

void drawStaves(cairo_t* cr, const ObjectCanvas& size, double topY, double bottomY)
{
    cairo_set_line_width(cr, 0.7);
    setSource(cr, withAlpha(palette::tnt.outline, 0.45));
    for (const double x : {-7.0, 0.0, 7.0}) {
        const Point a = onCanvas({x * 0.85, topY}, size), m = onCanvas({x, 0}, size), b = onCanvas({x * 0.85, bottomY}, size);
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, m.x, a.y + (m.y - a.y) * 0.6, m.x, b.y - (b.y - m.y) * 0.6, b.x, b.y);
    }
    cairo_stroke(cr);
}

void drawBarrel(cairo_t* cr, const Outline& outline, const ObjectCanvas& size)
{
    // The fuse first, so the lid covers its root.
    const Point root = onCanvas({1, 14}, size), tip = onCanvas({4.5, 19.5}, size);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, root.x, root.y);
    cairo_curve_to(cr, root.x + 0.5, root.y - 3, tip.x - 2, tip.y + 1.5, tip.x, tip.y);
    cairo_set_line_width(cr, 1.6 + 2 * kOutlineWidth * 0.7);
    setSource(cr, palette::rope.outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.6);
    setSource(cr, palette::rope.base);
    cairo_stroke(cr);
    cairo_restore(cr);

    paintPaper(cr, paperPolygon(outline, {1.5, 0.3, 81}), palette::tnt, {.shadeDepth = 0.15});
    paintInside(cr, outline, [&] {
        drawStaves(cr, size, 17, -17);
        drawHoops(cr, size, {11, -11}, size.width);
        // The label: a cream panel with the word on it.
        const Point c = onCanvas({0, 0}, size);
        paintPaper(cr, Outline{roundedBox(c.x - 9, c.y - 5.5, 18, 11, 2)}, {palette::parchment, lighter(palette::parchment, 0.4), palette::parchmentShade, palette::tnt.outline},
                   {.outlineWidth = 1, .shade = 0.6, .highlight = 0.4});
        paintLettering(cr, centredOn(textShape("TNT", typefaces::rounded, 9), c.x, c.y),
                       {.top = palette::tnt.base, .bottom = palette::tnt.shade, .outline = palette::tnt.outline, .outlineWidth = 0.8, .bevel = 0.4});
    });
    // The lid's rim.
    const Point lid = onCanvas({0, 15.5}, size);
    paintPaper(cr, paperEllipse(lid.x - 0.25, lid.y + 0.6, 8.5, 1.6, {0, 0.1, 82}), palette::tnt, {.outlineWidth = 1, .shade = 0.6, .highlight = 0.5});
}

// What is left after the blast: the bottom of the barrel, staves splintered and charred at the top.
void drawFragment(cairo_t* cr, const Outline& outline, const ObjectCanvas& size)
{
    // The barrel's outline below the break, walked from the right side round the bottom to the left.
    const double breakY = onCanvas({0, 1}, size).y;
    std::size_t start = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point& previous = outline[(i + outline.size() - 1) % outline.size()];
        if (outline[i].y >= breakY && previous.y < breakY) start = i;
    }
    Outline broken;
    for (std::size_t n = 0; n < outline.size(); ++n) {
        const Point& p = outline[(start + n) % outline.size()];
        if (p.y >= breakY) broken.push_back(p);
    }
    // A splintered edge from the left side back to the right.
    Random random(83);
    const int teeth = 9;
    for (int i = 0; i <= teeth; ++i) {
        const double x = -13.5 + 26 * i / double(teeth);
        const double y = (i % 2 == 0) ? random.between(0, 3) : random.between(4, 9);
        broken.push_back(onCanvas({x, y}, size));
    }
    const Swatch charred{mix(palette::tnt.base, palette::smoke.shade, 0.35), palette::tnt.light, darker(palette::tnt.shade, 0.2), palette::tnt.outline};
    const Outline shape = paperPolygon(broken, {0.8, 0.3, 84});
    paintPaper(cr, shape, charred, {.shadeDepth = 0.18, .highlight = 0.6});
    paintInside(cr, shape, [&] {
        drawStaves(cr, size, 12, -17);
        drawHoops(cr, size, {-11}, size.width);
        // Soot creeping down from the broken edge.
        const Point top = onCanvas({0, 8}, size), low = onCanvas({0, -2}, size);
        cairo_pattern_t* soot = cairo_pattern_create_linear(0, top.y, 0, low.y);
        addStop(soot, 0, withAlpha(palette::smoke.outline, 0.9));
        addStop(soot, 1, withAlpha(palette::smoke.outline, 0));
        cairo_set_source(cr, soot);
        cairo_paint(cr);
        cairo_pattern_destroy(soot);
    });
    // A torn scrap of the label.
    const Point c = onCanvas({-2, -4}, size);
    paintPaper(cr, paperPolygon(Outline{{c.x - 5, c.y - 2}, {c.x + 4, c.y - 3}, {c.x + 5, c.y + 2.5}, {c.x - 4, c.y + 3}}, {0.8, 0.4, 85}),
               {palette::parchment, lighter(palette::parchment, 0.4), palette::parchmentShade, palette::tnt.outline}, {.outlineWidth = 1, .highlight = 0});
}

void drawBag(cairo_t* cr, const Outline& outline, const ObjectCanvas& size)
{
    paintPaper(cr, paperPolygon(outline, {2, 0.4, 91}), palette::bag, {.shadeDepth = 0.15});
    paintInside(cr, outline, [&] {
        // Folds gathered up into the neck.
        cairo_set_line_width(cr, 0.8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setSource(cr, withAlpha(palette::bag.outline, 0.45));
        for (const double x : {-3.0, 0.5, 3.5}) {
            const Point a = onCanvas({x * 0.6, 8}, size), b = onCanvas({x * 1.6, -2}, size);
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
        }
        cairo_stroke(cr);
        // The ruffle above the tie.
        const Point ruffle = onCanvas({0, 12.5}, size);
        fillFlat(cr, Shape{ellipse(ruffle.x - 0.2, ruffle.y, 6.5, 2.6)}, withAlpha(palette::bag.shade, 0.55));
    });
    // The rope tied round the neck.
    const Point tie = onCanvas({0, 9.6}, size);
    paintPaper(cr, Outline{roundedBox(tie.x - 6.5, tie.y - 1.4, 13, 2.8, 1.4)}, palette::rope, {.outlineWidth = 1, .shade = 0.6, .highlight = 0.6});
    // The money sign says what is inside.
    const Point mark = onCanvas({0, -3}, size);
    paintLettering(cr, centredOn(textShape("$", typefaces::rounded, 13), mark.x, mark.y),
                   {.top = palette::gold.light, .bottom = palette::gold.base, .outline = palette::gold.outline, .outlineWidth = 1, .bevel = 0.5});
}

template <class Draw>
sheetpack::NamedImage objectPicture(const std::string& name, const Outline& node, double margin, Draw draw)
{
    const ObjectCanvas size = canvasAround(node, margin);
    Canvas canvas(size.width, size.height);
    draw(canvas.cr(), onCanvas(node, size), size);
    return {name, canvas.image()};
}

} // namespace

std::vector<sheetpack::NamedImage> barrelAndBagFrames()
{
    // The barrel's canvas has room above for the fuse; its fragment keeps the same canvas.
    return {objectPicture("tnt.png", outlines::tnt, 4, drawBarrel), objectPicture("TNT-fragment.png", outlines::tnt, 4, drawFragment),
            objectPicture("treasure-bag.png", outlines::bag, 2, drawBag)};
}

} // namespace art
