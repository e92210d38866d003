// The game's icon. Drawn in a square of kSide units (the 512-pixel icon's units); every other size
// is the same drawing scaled, with its outlines held at a minimum width in pixels.
#include "art/GameIcon.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <utility>

#include "art/Canvas.h"
#include "art/Paint.h"
#include "art/Palette.h"
#include "art/Treasures.h"

namespace art {

namespace {

constexpr double kSide = 128;
// The tile: a rounded square a little inside the icon (launchers put their own shadow round it).
constexpr double kTileInset = 4;
constexpr double kTileRadius = 26;
// The sky ends at the grass, the grass at the ground.
constexpr double kGrassTop = 58;
constexpr double kGroundTop = 64;
// The nugget the claw holds, and the rope's hinge above it.
constexpr double kNuggetX = 64, kNuggetY = 88;
constexpr double kHingeY = 60;
// Below this many pixels the icon leaves out its strata, stones, diamond and sparkle.
constexpr int kDetailedFrom = 48;
// At this many pixels or fewer it is only the nugget on its rope: the claw would be a smudge.
constexpr int kTinyUpTo = 24;
// No outline thinner than this many pixels: the line a small icon is read by.
constexpr double kThinnestLinePixels = 1.0;

struct Detail {
    bool fine = true;        // strata, stones, the diamond, the sparkle
    bool tiny = false;       // the nugget alone, larger, and a plain rim
    double outline = kOutlineWidth;
    double unitsPerPixel = 1;
};

Detail detailFor(int pixels)
{
    Detail detail;
    detail.fine = pixels >= kDetailedFrom;
    detail.tiny = pixels <= kTinyUpTo;
    detail.unitsPerPixel = kSide / pixels;
    detail.outline = std::max(kOutlineWidth, kThinnestLinePixels * detail.unitsPerPixel);
    return detail;
}

Outline tileOutline() { return roundedBox(kTileInset, kTileInset, kSide - 2 * kTileInset, kSide - 2 * kTileInset, kTileRadius); }

void drawBackdrop(cairo_t* cr, const Detail& detail)
{
    cairo_save(cr);
    appendOutline(cr, tileOutline());
    cairo_clip(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, kTileInset, 0, kGrassTop);
    addStop(sky, 0, palette::daySkyTop);
    addStop(sky, 1, palette::daySkyHorizon);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    cairo_pattern_t* ground = cairo_pattern_create_linear(0, kGroundTop, 0, kSide);
    addStop(ground, 0, palette::soil[0]);
    addStop(ground, 0.55, palette::soil[1]);
    addStop(ground, 1, palette::soil[2]);
    cairo_set_source(cr, ground);
    cairo_rectangle(cr, 0, kGroundTop, kSide, kSide - kGroundTop);
    cairo_fill(cr);

    if (detail.fine) {
        cairo_set_line_width(cr, 1.4);
        setSource(cr, withAlpha(palette::strata, 0.4));
        cairo_move_to(cr, 0, 104);
        cairo_curve_to(cr, 30, 100, 70, 108, kSide, 101);
        cairo_stroke(cr);
        paintPaper(cr, paperEllipse(24, 112, 7, 5, {0, 0.4, 71}), palette::stone, {.outlineWidth = detail.outline});
        paintPaper(cr, paperEllipse(106, 76, 5, 4, {0, 0.3, 72}), palette::stone, {.outlineWidth = detail.outline});
        drawCarriedDiamond(cr, 104, 110, 0.9);
    }
    // The grass: a band with a wavy top edge, over the ground's first line.
    Outline grass;
    for (int i = 0; i <= 32; ++i) {
        const double x = kSide * i / 32;
        grass.push_back({x, kGrassTop + ((i % 2) ? 1.6 : 0)});
    }
    grass.push_back({kSide, kGroundTop + 2});
    grass.push_back({0, kGroundTop + 2});
    paintPaper(cr, grass, palette::grass, {.outlineWidth = detail.outline, .highlight = 0});
    cairo_restore(cr);
}

void drawRope(cairo_t* cr, const Detail& detail)
{
    const double width = std::max(3.0, 1.0 * detail.unitsPerPixel);
    const double bottom = detail.tiny ? kNuggetY - 20 : kHingeY;
    cairo_save(cr);
    appendOutline(cr, tileOutline());
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (const auto& [colour, extra] : {std::pair{palette::rope.outline, 2 * detail.outline}, std::pair{palette::rope.base, 0.0}}) {
        cairo_set_line_width(cr, width + extra);
        setSource(cr, colour);
        cairo_move_to(cr, kNuggetX, 0);
        cairo_line_to(cr, kNuggetX, bottom);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// One jaw: out from the hinge, down the nugget's side, and in under it to a hooked tooth; `side`
// -1 for the left one.
void drawJaw(cairo_t* cr, double side, const Detail& detail)
{
    const double width = std::max(6.0, 1.5 * detail.unitsPerPixel);
    const double x = kNuggetX;
    const auto path = [&] {
        cairo_move_to(cr, x + side * 4, kHingeY + 3);
        cairo_line_to(cr, x + side * 22, kHingeY + 9);
        cairo_curve_to(cr, x + side * 31, kHingeY + 14, x + side * 33, kNuggetY, x + side * 27, kNuggetY + 11);
        cairo_line_to(cr, x + side * 19, kNuggetY + 17);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path();
    cairo_set_line_width(cr, width + 2 * detail.outline);
    setSource(cr, palette::iron.outline);
    cairo_stroke(cr);
    // The tooth at the tip, pointing in and up under the nugget.
    const Outline tooth = {{x + side * 23, kNuggetY + 12}, {x + side * 11, kNuggetY + 12}, {x + side * 19, kNuggetY + 21}};
    paintPaper(cr, paperPolygon(tooth, {1.2, 0, 7}), palette::iron, {.outlineWidth = detail.outline, .highlight = 0});
    path();
    cairo_set_line_width(cr, width);
    setSource(cr, palette::iron.base);
    cairo_stroke(cr);
    if (!detail.fine) return;
    // Light along the upper left of each jaw, shade below.
    cairo_save(cr);
    cairo_translate(cr, -0.9, -1.4);
    path();
    cairo_set_line_width(cr, width * 0.32);
    setSource(cr, withAlpha(palette::iron.light, 0.85));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawHinge(cairo_t* cr, const Detail& detail)
{
    // The hinge block over both jaws, with its bolt.
    paintPaper(cr, roundedBox(kNuggetX - 9, kHingeY - 5, 18, 14, 4), palette::iron, {.outlineWidth = detail.outline, .highlightSize = 0.6});
    if (detail.fine) {
        fillFlat(cr, Shape{ellipse(kNuggetX, kHingeY + 2, 2.6, 2.6)}, palette::iron.outline);
        fillFlat(cr, Shape{ellipse(kNuggetX - 0.6, kHingeY + 1.4, 1, 1)}, palette::iron.light);
    }
}

void drawNugget(cairo_t* cr, const Detail& detail)
{
    cairo_save(cr);
    if (detail.tiny) {
        // Alone on its rope it may fill the tile.
        cairo_translate(cr, kNuggetX, kNuggetY - 6);
        cairo_scale(cr, 1.55, 1.55);
        cairo_translate(cr, -kNuggetX, -kNuggetY);
    }
    const Outline corners = {{kNuggetX - 24, kNuggetY - 4}, {kNuggetX - 12, kNuggetY - 17}, {kNuggetX + 8, kNuggetY - 19},
                             {kNuggetX + 25, kNuggetY - 8}, {kNuggetX + 22, kNuggetY + 13}, {kNuggetX + 2, kNuggetY + 20},
                             {kNuggetX - 19, kNuggetY + 14}};
    paintPaper(cr, paperPolygon(corners, {6, detail.fine ? 0.8 : 0, 2026}), palette::gold,
               {.outlineWidth = detail.tiny ? detail.outline / 1.55 : detail.outline, .shadeDepth = 0.18, .highlightSize = 1.6});
    cairo_restore(cr);
    if (!detail.fine) return;
    // Two dimples, and a bright ridge from the top left.
    for (const auto& [x, y, r] : {std::tuple{kNuggetX + 9.0, kNuggetY + 4.0, 4.2}, std::tuple{kNuggetX - 8.0, kNuggetY + 8.0, 3.2}}) {
        fillFlat(cr, Shape{paperEllipse(x, y, r, r * 0.75, {0, 0.2, 9})}, withAlpha(palette::gold.shade, 0.7));
        fillFlat(cr, Shape{ellipse(x + r * 0.25, y + r * 0.3, r * 0.55, r * 0.3)}, withAlpha(palette::gold.light, 0.8));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.2);
    setSource(cr, withAlpha(palette::gold.light, 0.75));
    cairo_move_to(cr, kNuggetX - 15, kNuggetY - 4);
    cairo_curve_to(cr, kNuggetX - 9, kNuggetY - 11, kNuggetX, kNuggetY - 14, kNuggetX + 9, kNuggetY - 13);
    cairo_stroke(cr);
}

void drawSparkle(cairo_t* cr)
{
    // The four-pointed star of the game's glints, at the nugget's brightest edge.
    fillFlat(cr, Shape{star(kNuggetX - 16, kNuggetY - 14, 8, 1.8, 4)}, palette::star);
    fillFlat(cr, Shape{star(kNuggetX - 16, kNuggetY - 14, 3.5, 1.2, 4, 0.785)}, hex(0xFFFFFF));
}

void drawRim(cairo_t* cr, const Detail& detail)
{
    // A wooden rim like the game's panels: a band of wood inside the tile's dark edge.
    if (detail.tiny) {
        strokeOutline(cr, Shape{tileOutline()}, palette::wood.outline, detail.outline * 2);
        return;
    }
    const double band = std::max(3.0, 1.0 * detail.unitsPerPixel);
    strokeOutline(cr, Shape{tileOutline()}, palette::wood.base, band * 2);
    if (detail.fine) strokeOutline(cr, Shape{tileOutline()}, withAlpha(palette::wood.light, 0.6), band * 0.6);
    const double inner = band + detail.outline / 2;
    strokeOutline(cr, Shape{roundedBox(kTileInset + inner, kTileInset + inner, kSide - 2 * (kTileInset + inner), kSide - 2 * (kTileInset + inner),
                                       kTileRadius - inner)},
                  palette::wood.outline, detail.outline * 0.7);
    strokeOutline(cr, Shape{tileOutline()}, palette::wood.outline, detail.outline);
}

} // namespace

sheetpack::RgbaImage drawGameIcon(int pixels)
{
    const int units = pixels / kPixelsPerUnit;
    Canvas canvas(units, units);
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, units / kSide, units / kSide);
    const Detail detail = detailFor(pixels);
    drawBackdrop(cr, detail);
    drawRope(cr, detail);
    drawNugget(cr, detail);
    if (!detail.tiny) {
        drawJaw(cr, -1, detail);
        drawJaw(cr, 1, detail);
        drawHinge(cr, detail);
    }
    if (detail.fine) drawSparkle(cr);
    drawRim(cr, detail);
    return canvas.image();
}

bool writeGameIcons(const std::string& folder)
{
    bool ok = true;
    for (const int size : kGameIconSizes) {
        const std::string path = folder + "/icon-" + std::to_string(size) + ".png";
        ok = writePng(drawGameIcon(size), path) && ok;
        std::printf("%s\n", path.c_str());
    }
    return ok;
}

} // namespace art
