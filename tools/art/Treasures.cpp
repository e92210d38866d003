// Gold nuggets and diamonds lying in the ground, each a resting picture and its sparkle frames,
// drawn from the outlines the claw catches them by.
#include <string>

#include "art/Emblems.h"
#include "art/Glints.h"
#include "art/ObjectOutlines.h"
#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Random.h"
#include "art/Treasures.h"

namespace art {

namespace {

// A nugget fills its outline; dimples and a bright ridge make it read as metal.
void drawNugget(cairo_t* cr, const Outline& outline, std::uint64_t seed)
{
    const Bounds b = boundsOf(outline);
    paintPaper(cr, paperPolygon(outline, {2.5, 0.5, seed}), palette::gold, {.shadeDepth = 0.13, .highlightSize = 1.3});
    Random random(seed);
    cairo_save(cr);
    appendOutline(cr, outline);
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) {
        const double x = b.centreX() + b.width * random.between(-0.22, 0.26), y = b.centreY() + b.height * random.between(-0.12, 0.26);
        const double r = b.width * random.between(0.05, 0.085);
        fillFlat(cr, Shape{paperEllipse(x, y, r, r * 0.75, {0, 0.3, seed + i})}, withAlpha(palette::gold.shade, 0.75));
        fillFlat(cr, Shape{ellipse(x + r * 0.25, y + r * 0.3, r * 0.55, r * 0.3)}, withAlpha(palette::gold.light, 0.8));
    }
    // A ridge catching the light from the top left.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.6);
    setSource(cr, withAlpha(palette::gold.light, 0.7));
    cairo_move_to(cr, b.x + b.width * 0.3, b.y + b.height * 0.42);
    cairo_curve_to(cr, b.x + b.width * 0.4, b.y + b.height * 0.3, b.x + b.width * 0.55, b.y + b.height * 0.24, b.x + b.width * 0.68, b.y + b.height * 0.25);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A cut stone seen from the side: a flat table on top, the crown's facets down to the girdle (its
// widest line) and the pavilion narrowing to the point at the bottom.
void drawCutDiamond(cairo_t* cr, const Outline& outline)
{
    const Bounds b = boundsOf(outline);
    paintPaper(cr, paperPolygon(outline, {0.6, 0.15, 41}), palette::diamond, {.shadeDepth = 0.2, .highlight = 0.6});
    const double top = b.y, girdle = b.y + b.height * 0.3, bottom = b.y + b.height;
    const double left = b.x, right = b.x + b.width, mid = b.centreX();
    const double tableL = mid - b.width * 0.19, tableR = mid + b.width * 0.21;
    cairo_save(cr);
    appendOutline(cr, outline);
    cairo_clip(cr);
    // Lit and shaded facets.
    fillFlat(cr, Shape{Outline{{tableL, top}, {tableR, top}, {mid + b.width * 0.08, girdle}, {mid - b.width * 0.1, girdle}}}, withAlpha(palette::diamond.light, 0.85));
    fillFlat(cr, Shape{Outline{{left, girdle}, {tableL, top}, {mid - b.width * 0.1, girdle}}}, withAlpha(palette::diamond.light, 0.55));
    fillFlat(cr, Shape{Outline{{mid - b.width * 0.1, girdle}, {mid + b.width * 0.08, girdle}, {mid, bottom}}}, withAlpha(palette::diamond.light, 0.4));
    fillFlat(cr, Shape{Outline{{mid + b.width * 0.08, girdle}, {right, girdle}, {mid, bottom}}}, withAlpha(palette::diamond.shade, 0.6));
    // Facet lines.
    cairo_set_line_width(cr, 0.45);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, withAlpha(palette::diamond.outline, 0.55));
    cairo_move_to(cr, left, girdle);
    cairo_line_to(cr, right, girdle);
    for (const double x : {tableL, tableR}) {
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x < mid ? mid - b.width * 0.1 : mid + b.width * 0.08, girdle);
    }
    cairo_move_to(cr, tableL, top);
    cairo_line_to(cr, left + b.width * 0.02, girdle);
    cairo_move_to(cr, tableR, top);
    cairo_line_to(cr, right - b.width * 0.02, girdle);
    for (const double x : {left + b.width * 0.25, mid - b.width * 0.1, mid + b.width * 0.08, right - b.width * 0.25}) {
        cairo_move_to(cr, x, girdle);
        cairo_line_to(cr, mid, bottom);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

template <class Draw>
sheetpack::NamedImage framePicture(const std::string& name, const ObjectCanvas& size, Draw draw)
{
    Canvas canvas(size.width, size.height);
    draw(canvas.cr());
    return {name, canvas.image()};
}

void addNuggetFrames(std::vector<sheetpack::NamedImage>& frames, const char* set, const Outline& node, std::uint64_t seed)
{
    const ObjectCanvas size = canvasAround(node);
    const Outline outline = onCanvas(node, size);
    const Bounds b = boundsOf(outline);
    // The glint sits on the brightest edge, the upper left.
    const double gx = b.x + b.width * 0.3, gy = b.y + b.height * 0.26, reach = b.width * 0.2;
    for (const bool pulled : {false, true}) {
        for (int i = 0; i < kSparkleFrames; ++i) {
            const std::string name = std::string(pulled ? "pulled-" : "") + set + "-" + std::to_string(i) + ".png";
            frames.push_back(framePicture(name, size, [&](cairo_t* cr) {
                drawNugget(cr, outline, seed);
                drawGlint(cr, gx, gy, reach, i, kSparkleFrames, pulled);
            }));
        }
    }
}

} // namespace

std::vector<sheetpack::NamedImage> treasureFrames()
{
    std::vector<sheetpack::NamedImage> frames;
    // Odd sizes (1, 3) wear the "gold-0" set, even sizes (0, 2) the "gold-1" set.
    addNuggetFrames(frames, "gold-0", outlines::goldOdd, 301);
    addNuggetFrames(frames, "gold-1", outlines::goldEven, 302);

    const ObjectCanvas size = canvasAround(outlines::diamond, 4);  // room for the glint
    const Outline outline = onCanvas(outlines::diamond, size);
    const Bounds b = boundsOf(outline);
    for (const bool pulled : {false, true}) {
        for (int i = 0; i < kSparkleFrames; ++i) {
            const std::string name = std::string(pulled ? "pulled-" : "") + "diamond-" + std::to_string(i) + ".png";
            frames.push_back(framePicture(name, size, [&](cairo_t* cr) {
                drawCutDiamond(cr, outline);
                drawGlint(cr, b.x + b.width * 0.28, b.y + b.height * 0.2, 5.0, i, kSparkleFrames, pulled);
            }));
        }
    }
    return frames;
}

// The diamond a mouse carries: the same cut, scaled into the mouse's picture.
void drawCarriedDiamond(cairo_t* cr, double cx, double cy, double scale)
{
    Outline outline;
    for (const Point& p : outlines::diamond) outline.push_back({cx + p.x * scale, cy - p.y * scale});
    drawCutDiamond(cr, outline);
}

} // namespace art
