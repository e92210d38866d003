// The shop between levels, by day and by night: the back wall with its window strip
// (shop-background.jpg), the counter across the lower part (shop-desk.png) and the wall shelf
// behind the seller (shop-shelf.png).
//
// The game stretches all three horizontally by (window width / 480), from about 0.89 on 4:3
// screens to 1.6 on the widest, so they hold only what stretches well: planks, beams, panels,
// window panes. The shelf's jars and bottles are drawn a little narrow (by 1 / 1.2, the common
// 16:9 stretch), so that they look true on wide screens and still plausible at either end.
#include <cmath>
#include <cstdint>

#include "art/Paint.h"
#include "art/Random.h"
#include "art/ShopRoom.h"
#include "art/Waves.h"

namespace art {

namespace {

constexpr double kWidth = 480, kHeight = 320;
// Canvas rows (y down): the window strip, and the counter's top face, lip and front.
constexpr double kWindowTop = 22, kWindowBottom = 66;
constexpr double kCounterTop = kHeight - kShopCounterTop, kLipBottom = kCounterTop + 15, kPlinthTop = 304;
// Shelf strip rows: the board the things stand on.
constexpr double kBoardTop = 54, kBoardBottom = 62;
constexpr double kShelfSqueeze = 1 / 1.2;

Finish flatFinish(double outline = 1.2) { return {.outlineWidth = outline, .shade = 0.6, .shadeDepth = 0.12, .highlight = 0}; }

void fillRect(cairo_t* cr, double x, double y, double w, double h, Colour c)
{
    cairo_rectangle(cr, x, y, w, h);
    setSource(cr, c);
    cairo_fill(cr);
}

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour bottom)
{
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    addStop(g, 0, top);
    addStop(g, 1, bottom);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Grain: long, slightly wavering lines along a board, light and dark.
void drawGrain(cairo_t* cr, double x, double y, double w, double h, bool vertical, const Swatch& wood, std::uint64_t seed)
{
    Random random(seed);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double across = vertical ? w : h, along = vertical ? h : w;
    const int lines = static_cast<int>(across / 3.2);
    for (int i = 0; i < lines; ++i) {
        const double at = (i + random.between(0.2, 0.8)) * across / lines;
        const double start = random.between(-0.1, 0.4) * along, length = random.between(0.4, 1.0) * along;
        const double bend = random.between(-1.2, 1.2), phase = random.between(0, 6);
        cairo_new_path(cr);
        for (int s = 0; s <= 16; ++s) {
            const double t = start + length * s / 16.0;
            const double off = at + bend * std::sin(t / along * 5 + phase);
            if (vertical) s ? cairo_line_to(cr, x + off, y + t) : cairo_move_to(cr, x + off, y + t);
            else s ? cairo_line_to(cr, x + t, y + off) : cairo_move_to(cr, x + t, y + off);
        }
        const bool dark = random.unit() < 0.65;
        setSource(cr, withAlpha(dark ? wood.shade : wood.light, dark ? 0.45 : 0.35));
        cairo_set_line_width(cr, random.between(0.5, 0.9));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// A board: its body with grain, a lighter edge on the upper left and a darker one lower right.
void drawBoard(cairo_t* cr, double x, double y, double w, double h, const Swatch& wood, bool vertical, std::uint64_t seed)
{
    Random random(seed);
    const Colour body = mix(wood.base, random.unit() < 0.5 ? wood.light : wood.shade, random.between(0, 0.22));
    fillRect(cr, x, y, w, h, body);
    drawGrain(cr, x, y, w, h, vertical, wood, seed * 7 + 1);
    if (vertical) {
        fillRect(cr, x, y, 1.2, h, withAlpha(wood.light, 0.45));
        fillRect(cr, x + w - 2, y, 2, h, withAlpha(wood.shade, 0.6));
    } else {
        fillRect(cr, x, y, w, 1.1, withAlpha(wood.light, 0.5));
        fillRect(cr, x, y + h - 1.8, w, 1.8, withAlpha(wood.shade, 0.6));
    }
}

void drawNail(cairo_t* cr, double x, double y, Light light)
{
    fillFlat(cr, Shape{ellipse(x, y, 1.1, 1.1, 16)}, lit(palette::iron.outline, light));
    fillFlat(cr, Shape{ellipse(x - 0.3, y - 0.3, 0.5, 0.5, 12)}, lit(palette::iron.light, light));
}

// A soft pool of warm lamp light (night only) over what is drawn already, and only there: on the
// counter and the shelf the transparent parts stay clear.
void warmGlow(cairo_t* cr, double cx, double cy, double rx, double ry, double strength)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    addStop(glow, 0, withAlpha(palette::lampGlow, strength));
    addStop(glow, 0.55, withAlpha(palette::lampGlow, strength * 0.4));
    addStop(glow, 1, withAlpha(palette::lampGlow, 0));
    cairo_set_source(cr, glow);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
}

// ---- the back wall

void drawWindowView(cairo_t* cr, double x, double y, double w, double h, Light light)
{
    const bool day = light == Light::Day;
    verticalGradient(cr, x, y, w, h, day ? palette::daySkyTop : palette::nightSkyTop, day ? palette::daySkyHorizon : palette::nightSkyHorizon);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    if (day) {
        // Long flat streaks of cloud: they stay clouds at any stretch.
        Random random(611);
        for (int i = 0; i < 6; ++i) {
            const double cx = random.between(x, x + w), cy = random.between(y + 5, y + h * 0.5), cw = random.between(30, 60);
            fillFlat(cr, Shape{roundedBox(cx - cw / 2, cy, cw, 3.2, 1.6)}, withAlpha(palette::cloud.base, 0.85));
            fillFlat(cr, Shape{roundedBox(cx - cw / 3, cy - 2.2, cw * 0.5, 3, 1.5)}, withAlpha(palette::cloud.base, 0.7));
        }
    } else {
        Random random(612);
        for (int i = 0; i < 55; ++i) {
            const double sx = random.between(x, x + w), sy = random.between(y + 1, y + h - 12), r = random.between(0.3, 0.7);
            fillFlat(cr, Shape{ellipse(sx, sy, r * 0.85, r, 12)}, withAlpha(palette::star, random.between(0.5, 1)));
        }
    }
    // Far hills and the near meadow along the bottom of the panes.
    const Wave far{y + h - 14, 3.5, 150, 0.4}, near{y + h - 6, 2.5, 110, 2.1};
    const Outline farBand = band(far, nullptr), nearBand = band(near, nullptr);
    fillFlat(cr, Shape{farBand}, lit(palette::hillFar.base, light));
    strokeWave(cr, far, lit(palette::hillFar.shade, light), 0.9);
    fillFlat(cr, Shape{nearBand}, lit(palette::hillNear.base, light));
    strokeWave(cr, near, lit(palette::hillNear.shade, light), 0.9);
    cairo_restore(cr);
}

void drawWindowStrip(cairo_t* cr, Light light)
{
    const Swatch frame = lit(palette::wood, light);
    const double left = 40, right = 440, top = kWindowTop, bottom = kWindowBottom;
    // The frame's shadow on the wall, then the frame, then the view in each pane.
    fillFlat(cr, Shape{roundedBox(left - 4 + 1.5, top - 4 + 2, right - left + 8, bottom - top + 10, 2)}, withAlpha(frame.outline, 0.35));
    fillFlat(cr, Shape{roundedBox(left - 4, top - 4, right - left + 8, bottom - top + 8, 2)}, frame.outline);
    drawBoard(cr, left - 2.5, top - 2.5, right - left + 5, bottom - top + 5, frame, false, 620);
    constexpr int kPanes = 4;
    const double mullion = 5, paneWidth = (right - left - mullion * (kPanes - 1)) / kPanes;
    for (int i = 0; i < kPanes; ++i) {
        const double px = left + i * (paneWidth + mullion);
        fillRect(cr, px - 0.8, top - 0.8, paneWidth + 1.6, bottom - top + 1.6, frame.outline);
        drawWindowView(cr, px, top, paneWidth, bottom - top, light);
        // A reflection across the glass, and the glazing bar across the middle.
        cairo_save(cr);
        cairo_rectangle(cr, px, top, paneWidth, bottom - top);
        cairo_clip(cr);
        cairo_move_to(cr, px + 8, bottom);
        cairo_line_to(cr, px + 22, top);
        cairo_line_to(cr, px + 30, top);
        cairo_line_to(cr, px + 16, bottom);
        cairo_close_path(cr);
        setSource(cr, Colour{1, 1, 1, light == Light::Day ? 0.22 : 0.08});
        cairo_fill(cr);
        cairo_restore(cr);
        const double barY = (top + bottom) / 2 - 1.2;
        fillRect(cr, px, barY - 0.7, paneWidth, 3.8, frame.outline);
        fillRect(cr, px, barY, paneWidth, 2.4, frame.base);
        fillRect(cr, px, barY, paneWidth, 0.8, withAlpha(frame.light, 0.7));
    }
    // The sill below, a board that stands out a little.
    const Outline sill = roundedBox(left - 8, bottom + 3, right - left + 16, 6, 1.5);
    paintPaper(cr, sill, frame, flatFinish());
    fillRect(cr, left - 6, bottom + 9.5, right - left + 12, 2.5, withAlpha(frame.outline, 0.3));
}

} // namespace

void drawShopBackground(Canvas& canvas, Light light)
{
    cairo_t* cr = canvas.cr();
    const Swatch plank = lit(palette::wallPlank, light);
    // Upright planks across the whole wall, each a little different, nailed at the top and
    // bottom of every rail.
    constexpr double kPlank = 30;
    for (int i = 0; i * kPlank < kWidth; ++i) {
        drawBoard(cr, i * kPlank, 0, kPlank, kHeight, plank, true, 600 + i);
        fillRect(cr, i * kPlank - 0.6, 0, 1.4, kHeight, withAlpha(plank.outline, 0.75));
    }
    // Knots here and there (irregular, so the stretch never shows).
    Random knots(630);
    for (int i = 0; i < 14; ++i) {
        const double kx = knots.between(8, 472), ky = knots.between(80, 300);
        fillFlat(cr, Shape{paperEllipse(kx, ky, knots.between(1.4, 2.4), knots.between(2.6, 4.2), {0, 0.3, 640ull + i})}, withAlpha(plank.shade, 0.7));
        fillFlat(cr, Shape{paperEllipse(kx + 0.3, ky, 0.7, 1.6, {0, 0.1, 660ull + i})}, withAlpha(plank.outline, 0.6));
    }
    // Two rails across the planks: one under the window, one low down behind the counter.
    for (const double railY : {kWindowBottom + 20.0, 176.0}) {
        fillRect(cr, 0, railY + 6, kWidth, 3, withAlpha(plank.outline, 0.3));
        drawBoard(cr, 0, railY - 4, kWidth, 9, lit(palette::wood, light), false, static_cast<std::uint64_t>(railY));
        fillRect(cr, 0, railY - 4.8, kWidth, 1, lit(palette::wood.outline, light));
        fillRect(cr, 0, railY + 5, kWidth, 1, lit(palette::wood.outline, light));
        for (int i = 0; i * kPlank < kWidth; ++i) drawNail(cr, i * kPlank + kPlank / 2, railY + 0.5, light);
    }
    drawWindowStrip(cr, light);
    // The ceiling beam along the top, and its shadow.
    verticalGradient(cr, 0, 13, kWidth, 8, withAlpha(plank.outline, 0.45), withAlpha(plank.outline, 0));
    drawBoard(cr, 0, -2, kWidth, 15, lit(palette::wood, light), false, 690);
    fillRect(cr, 0, 12.5, kWidth, 1.4, lit(palette::wood.outline, light));
    // Dusk in the corners and near the floor, so the middle, where the seller stands, is lit.
    verticalGradient(cr, 0, 200, kWidth, 120, withAlpha(plank.outline, 0), withAlpha(plank.outline, 0.35));
    for (const double side : {0.0, 1.0}) {
        cairo_pattern_t* g = cairo_pattern_create_linear(side * kWidth, 0, side * kWidth + (side ? -60 : 60), 0);
        addStop(g, 0, withAlpha(plank.outline, 0.3));
        addStop(g, 1, withAlpha(plank.outline, 0));
        cairo_rectangle(cr, side ? kWidth - 60 : 0, 0, 60, kHeight);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    if (light == Light::Night) {
        // The lamp over the counter lights the wall behind the seller.
        warmGlow(cr, 170, 150, 230, 170, 0.3);
    }
}

void drawShopDesk(Canvas& canvas, Light light)
{
    cairo_t* cr = canvas.cr();
    const Swatch wood = lit(palette::counterWood, light);
    const Swatch top = lit(palette::wood, light);
    // The shadow the counter throws up the wall behind it.
    verticalGradient(cr, 0, kCounterTop - 7, kWidth, 7, withAlpha(wood.outline, 0), withAlpha(wood.outline, 0.4));
    // The front: upright stiles with sunk panels between them, and the plinth at the floor.
    fillRect(cr, 0, kLipBottom, kWidth, kHeight - kLipBottom, wood.shade);
    constexpr int kBays = 4;
    const double stile = 10, bay = kWidth / kBays;
    for (int i = 0; i < kBays; ++i) {
        const double x = i * bay + stile / 2, w = bay - stile;
        const double y = kLipBottom + 8, h = kPlinthTop - 6 - y;
        drawBoard(cr, x, kLipBottom, w, kPlinthTop - kLipBottom, wood, false, 700 + i);
        // The sunk panel: dark on its upper left inside edge, light on its lower right.
        const double inset = 7;
        fillRect(cr, x + inset - 1.5, y - 1.5, w - 2 * inset + 3, h + 3, wood.outline);
        drawBoard(cr, x + inset, y, w - 2 * inset, h, Swatch{mix(wood.base, wood.shade, 0.25), wood.light, wood.shade, wood.outline}, true, 710 + i);
        fillRect(cr, x + inset, y, w - 2 * inset, 2.2, withAlpha(wood.outline, 0.5));
        fillRect(cr, x + inset, y, 2.2, h, withAlpha(wood.outline, 0.35));
        fillRect(cr, x + inset, y + h - 1.2, w - 2 * inset, 1.2, withAlpha(wood.light, 0.55));
    }
    for (int i = 0; i <= kBays; ++i) {
        const double x = i * bay - stile / 2;
        fillRect(cr, x - 1, kLipBottom, stile + 2, kPlinthTop - kLipBottom, wood.outline);
        drawBoard(cr, x, kLipBottom, stile, kPlinthTop - kLipBottom, wood, true, 720 + i);
        for (const double ny : {kLipBottom + 6, kPlinthTop - 6}) drawNail(cr, x + stile / 2, ny, light);
    }
    fillRect(cr, 0, kPlinthTop - 1.2, kWidth, 1.2, wood.outline);
    drawBoard(cr, 0, kPlinthTop, kWidth, kHeight - kPlinthTop, Swatch{wood.shade, wood.base, wood.outline, wood.outline}, false, 730);
    // Under the lip the front lies in its shadow.
    verticalGradient(cr, 0, kLipBottom, kWidth, 9, withAlpha(wood.outline, 0.55), withAlpha(wood.outline, 0));
    // The top: a thick board seen a little from above, its face, then its rounded front edge.
    fillRect(cr, 0, kCounterTop - 1.5, kWidth, kLipBottom - kCounterTop + 3, top.outline);
    drawBoard(cr, 0, kCounterTop, kWidth, 8, Swatch{top.light, lighter(top.light, 0.2), top.base, top.outline}, false, 740);
    fillRect(cr, 0, kCounterTop + 8, kWidth, 1, withAlpha(top.outline, 0.6));
    drawBoard(cr, 0, kCounterTop + 9, kWidth, kLipBottom - kCounterTop - 9, top, false, 741);
    verticalGradient(cr, 0, kCounterTop + 9, kWidth, kLipBottom - kCounterTop - 9, withAlpha(top.light, 0.35), withAlpha(top.shade, 0.4));
    if (light == Light::Night) {
        // The lamp's warm light falls on the counter top and fades down its front.
        warmGlow(cr, 200, kCounterTop + 6, 260, 60, 0.3);
    }
}

namespace {

// ---- the shelf's things, each standing on the board at x, drawn squeezed by kShelfSqueeze

void squeezeAbout(cairo_t* cr, double x)
{
    cairo_translate(cr, x, 0);
    cairo_scale(cr, kShelfSqueeze, 1);
    cairo_translate(cr, -x, 0);
}

void drawJar(cairo_t* cr, double x, double height, const Swatch& contents, Light light, std::uint64_t seed)
{
    const double w = height * 0.78, bottom = kBoardTop;
    cairo_save(cr);
    squeezeAbout(cr, x);
    const Outline glass = roundedBox(x - w / 2, bottom - height, w, height, w * 0.22);
    fillFlat(cr, Shape{glass}, withAlpha(lit(palette::glass.base, light), 0.55));
    // The contents: a heap of sweets or nuggets, irregular pieces so the squeeze never shows.
    cairo_save(cr);
    appendOutline(cr, glass);
    cairo_clip(cr);
    Random random(seed);
    const double fill = bottom - height * random.between(0.55, 0.75);
    fillRect(cr, x - w, fill, 2 * w, bottom - fill, lit(contents.shade, light));
    for (int i = 0; i < 16; ++i) {
        const double px = random.between(x - w / 2, x + w / 2), py = random.between(fill - 1, bottom);
        const double r = random.between(1.6, 2.6);
        paintPaper(cr, paperEllipse(px, py, r, r * 0.85, {0, 0.35, seed * 31 + i}), lit(contents, light),
                   {.outlineWidth = 0.7, .shade = 0.5, .shadeDepth = 0.25, .highlight = 0.6, .highlightSize = 0.7});
    }
    cairo_restore(cr);
    // The glass's shine and edge, then the lid.
    fillRect(cr, x - w / 2 + 2, bottom - height + 5, 1.6, height - 9, Colour{1, 1, 1, light == Light::Day ? 0.55 : 0.3});
    strokeOutline(cr, Shape{glass}, lit(palette::glass.outline, light), 1.3);
    const Outline lid = roundedBox(x - w / 2 - 0.5, bottom - height - 4.5, w + 1, 5.5, 1.5);
    paintPaper(cr, lid, lit(palette::tin, light), flatFinish());
    cairo_restore(cr);
}

void drawBottle(cairo_t* cr, double x, double height, const Swatch& colour, Light light, std::uint64_t seed)
{
    const double w = height * 0.42, bottom = kBoardTop, shoulder = bottom - height * 0.62;
    cairo_save(cr);
    squeezeAbout(cr, x);
    const Outline bottle = paperPolygon(Outline{{x - w / 2, bottom}, {x - w / 2, shoulder}, {x - w * 0.16, shoulder - height * 0.16},
                                                {x - w * 0.16, bottom - height}, {x + w * 0.16, bottom - height},
                                                {x + w * 0.16, shoulder - height * 0.16}, {x + w / 2, shoulder}, {x + w / 2, bottom}},
                                         {2, 0.15, seed});
    paintPaper(cr, bottle, lit(colour, light), {.outlineWidth = 1.3, .shade = 0.7, .shadeDepth = 0.2, .highlight = 0});
    fillRect(cr, x - w / 2 + 1.6, shoulder + 2, 1.4, bottom - shoulder - 5, Colour{1, 1, 1, light == Light::Day ? 0.5 : 0.25});
    // A paper label and the cork.
    const Outline label = roundedBox(x - w / 2 + 1, shoulder + (bottom - shoulder) * 0.3, w - 2, (bottom - shoulder) * 0.4, 0.8);
    paintPaper(cr, label, lit(palette::paper, light), {.outlineWidth = 0.8, .shade = 0.4, .highlight = 0});
    paintPaper(cr, Outline{roundedBox(x - w * 0.2, bottom - height - 3, w * 0.4, 4, 0.8)}, lit(palette::wood, light), flatFinish(1));
    cairo_restore(cr);
}

void drawBooks(cairo_t* cr, double x, Light light)
{
    // A leaning row of books: rectangles, which stretch like books do.
    const Swatch covers[] = {palette::bookCover, palette::tnt, palette::tin, palette::bag};
    Random random(650);
    double at = x;
    for (int i = 0; i < 4; ++i) {
        const double w = random.between(4.5, 6.5), h = random.between(20, 27);
        const Outline book = roundedBox(at, kBoardTop - h, w, h, 0.8);
        paintPaper(cr, book, lit(covers[i], light), flatFinish());
        fillRect(cr, at + 0.8, kBoardTop - h + 4, w - 1.6, 1.3, withAlpha(lit(palette::gold.base, light), 0.9));
        fillRect(cr, at + 0.8, kBoardTop - 6, w - 1.6, 1.3, withAlpha(lit(palette::gold.base, light), 0.9));
        at += w + 0.6;
    }
    // The last one leans on the others.
    cairo_save(cr);
    cairo_translate(cr, at + 1, kBoardTop);
    cairo_rotate(cr, 0.32);
    const Outline leaning = roundedBox(0, -24, 6, 24, 0.8);
    paintPaper(cr, leaning, lit(palette::bookCover, light), flatFinish());
    fillRect(cr, 0.8, -20, 4.4, 1.3, withAlpha(lit(palette::gold.base, light), 0.9));
    cairo_restore(cr);
}

void drawCrate(cairo_t* cr, double x, double w, double h, Light light, std::uint64_t seed)
{
    const Swatch wood = lit(palette::wood, light);
    const double top = kBoardTop - h;
    fillRect(cr, x - 1.2, top - 1.2, w + 2.4, h + 1.2, wood.outline);
    drawBoard(cr, x, top, w, h / 2 - 0.4, wood, false, seed);
    drawBoard(cr, x, top + h / 2 + 0.4, w, h / 2 - 0.4, wood, false, seed + 1);
    fillRect(cr, x, top + h / 2 - 0.4, w, 0.8, wood.outline);
    for (const double nx : {x + 2.5, x + w - 2.5}) {
        for (const double ny : {top + 2.5, top + h - 3}) drawNail(cr, nx, ny, light);
    }
    // A stencilled mark: crossed picks, in the wood's dark tone.
    cairo_save(cr);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, withAlpha(wood.outline, 0.55));
    const double cx = x + w / 2, cy = top + h / 2;
    cairo_move_to(cr, cx - 5, cy - 4);
    cairo_line_to(cr, cx + 5, cy + 4);
    cairo_move_to(cr, cx + 5, cy - 4);
    cairo_line_to(cr, cx - 5, cy + 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawLeaningPickaxe(cairo_t* cr, double x, Light light)
{
    // Leaning against the wall on the board: a handle and an iron head.
    cairo_save(cr);
    cairo_translate(cr, x, kBoardTop);
    cairo_rotate(cr, -0.2);
    const Outline handle = roundedBox(-1.6, -40, 3.2, 40, 1.5);
    paintPaper(cr, handle, lit(palette::wood, light), flatFinish());
    const Outline head = paperPolygon(Outline{{-15, -34}, {-6, -41}, {0, -42.5}, {6, -41}, {15, -34}, {6, -37.5}, {0, -38.5}, {-6, -37.5}},
                                      {1, 0.1, 655});
    paintPaper(cr, head, lit(palette::iron, light), {.outlineWidth = 1.3, .shade = 0.6, .shadeDepth = 0.2, .highlight = 0.5});
    cairo_restore(cr);
}

} // namespace

void drawShopShelf(Canvas& canvas, Light light)
{
    cairo_t* cr = canvas.cr();
    const Swatch wood = lit(palette::wood, light);
    // The brackets under the board, then what stands on it, then the board's front over their feet.
    for (const double bx : {40.0, 240.0, 440.0}) {
        const Outline bracket = paperPolygon(Outline{{bx - 3, kBoardBottom - 1}, {bx + 3, kBoardBottom - 1}, {bx + 3, kBoardBottom + 8}, {bx - 3, kBoardBottom + 3}},
                                             {1, 0.1, static_cast<std::uint64_t>(bx)});
        paintPaper(cr, bracket, wood, flatFinish());
    }
    // The board's shadow on the wall.
    verticalGradient(cr, 0, kBoardBottom, kWidth, 6, withAlpha(wood.outline, 0.45), withAlpha(wood.outline, 0));
    drawBottle(cr, 22, 30, palette::leaf, light, 801);
    drawJar(cr, 48, 26, palette::sweets, light, 802);
    drawCrate(cr, 66, 30, 22, light, 803);
    drawJar(cr, 114, 22, palette::gold, light, 804);
    drawBottle(cr, 134, 24, palette::potion, light, 805);
    drawBooks(cr, 150, light);
    drawLeaningPickaxe(cr, 196, light);
    drawJar(cr, 222, 28, palette::diamond, light, 806);
    drawBottle(cr, 248, 34, palette::tin, light, 807);
    drawCrate(cr, 264, 36, 18, light, 808);
    drawJar(cr, 318, 24, palette::sweets, light, 809);
    drawBottle(cr, 340, 28, palette::potion, light, 810);
    drawJar(cr, 364, 30, palette::stone, light, 811);
    drawBooks(cr, 384, light);
    drawJar(cr, 430, 22, palette::gold, light, 812);
    drawBottle(cr, 456, 32, palette::leaf, light, 813);
    fillRect(cr, 0, kBoardTop - 1.2, kWidth, kBoardBottom - kBoardTop + 2.4, wood.outline);
    drawBoard(cr, 0, kBoardTop, kWidth, kBoardBottom - kBoardTop, wood, false, 820);
    fillRect(cr, 0, kBoardTop, kWidth, 1.4, withAlpha(wood.light, 0.7));
    if (light == Light::Night) warmGlow(cr, 170, 30, 230, 60, 0.3);
}

} // namespace art
