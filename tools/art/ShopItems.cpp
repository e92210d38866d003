// The shop's items: dynamite, strength drink, lucky clover, the rock collector's book and diamond
// polish. The four the shop alone shows are bold icons about 36 x 36 units, so that they stand
// well on the counter (the shop shows them at 1.0, and 1.25 while one is chosen); the dynamite is
// the level's own single stick, 10 x 26, which the dynamite shelf and the throw share.
#include <cmath>
#include <functional>
#include <tuple>

#include "art/Emblems.h"
#include "art/LevelObjects.h"
#include "art/Paint.h"
#include "art/Pictures.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The icons are laid out on a 32-unit square and drawn scaled up onto their 38-unit canvas.
constexpr int kIconLayout = 32;
constexpr int kIconSize = 38;  // design units, with room for the outline

// A canvas for one icon, its context scaled so that the drawing code works in the layout square.
struct IconCanvas {
    Canvas canvas{kIconSize, kIconSize};
    IconCanvas()
    {
        const double scale = static_cast<double>(kIconSize) / kIconLayout;
        cairo_scale(canvas.cr(), scale, scale);
    }
};

void strokeCord(cairo_t* cr, const Swatch& swatch, double width, const std::function<void()>& path)
{
    cairo_save(cr);
    path();
    strokeOutlined(cr, width, swatch);
    cairo_new_path(cr);
    cairo_restore(cr);
}

// A fuse spark: a small orange-and-yellow burst.
void drawSpark(cairo_t* cr, double cx, double cy, double radius)
{
    fillFlat(cr, Shape{star(cx, cy, radius * 1.1, radius * 0.5, 7, 0.2)}, withAlpha(palette::flameOrange, 0.9));
    fillFlat(cr, Shape{star(cx, cy, radius * 0.75, radius * 0.35, 7, 0.5)}, palette::flameYellow);
    fillFlat(cr, Shape{ellipse(cx, cy, radius * 0.25, radius * 0.25)}, palette::flameCore);
}

sheetpack::RgbaImage drawDynamite()
{
    Canvas canvas(12, 30);
    cairo_t* cr = canvas.cr();
    const double width = 8.6, x = (12 - width) / 2, top = 9.5, height = 18.5;
    // The fuse curls up out of the stick's end; its spark stays above the stick.
    strokeCord(cr, palette::stone, 1.3, [&] {
        cairo_move_to(cr, x + width / 2, top + 1);
        cairo_curve_to(cr, x + width / 2 - 0.5, top - 3, x + width - 1.2, top - 2.5, x + width - 2, top - 5.8);
    });
    drawSpark(cr, x + width - 2.2, top - 6, 2.6);
    const Outline stick = roundedBox(x, top, width, height, 2);
    paintPaper(cr, stick, palette::tnt, {.shadeDepth = 0.22, .highlightSize = 0.8});
    // A paper band round the middle and the stick's cut end on top.
    cairo_save(cr);
    appendOutline(cr, stick);
    cairo_clip(cr);
    const Outline band = roundedBox(x - 1, top + height * 0.42, width + 2, 4, 0.5);
    paintPaper(cr, band, palette::paper, {.outlineWidth = 1, .shadeDepth = 0.3, .highlight = 0});
    cairo_restore(cr);
    const Swatch cutEnd{palette::tnt.shade, palette::tnt.base, palette::tnt.outline, palette::tnt.outline};
    paintPaper(cr, ellipse(x + width / 2, top + 1.6, width / 2 - 1.3, 1.1, 32), cutEnd, {.outlineWidth = 0.8, .shade = 0, .highlight = 0});
    strokeOutline(cr, Shape{stick}, palette::tnt.outline);
    return canvas.image();
}

sheetpack::RgbaImage drawStrengthDrink()
{
    IconCanvas icon;
    cairo_t* cr = icon.canvas.cr();
    const double cx = 16;
    // A round-bellied bottle: neck, belly, cork.
    Outline bottle;
    for (int i = 0; i <= 40; ++i) {
        const double a = -kPi / 2 + 0.36 + (2 * kPi - 0.72) * i / 40;
        bottle.push_back({cx + 13 * std::cos(a), 18.5 + 11.5 * std::sin(a)});
    }
    bottle.insert(bottle.begin(), {cx + 4, 5});
    bottle.push_back({cx - 4, 5});
    const Outline glass = paperPolygon(bottle, {1.5, 0.2, 3});
    paintPaper(cr, glass, palette::glass, {.outlineWidth = 0, .shade = 0.4, .highlight = 0});
    // The drink: fills the belly, a wavy surface near the shoulder.
    cairo_save(cr);
    appendOutline(cr, glass);
    cairo_clip(cr);
    Outline drink{{cx - 16, 31}, {cx + 16, 31}, {cx + 16, 14}};
    for (int i = 0; i <= 12; ++i) drink.push_back({cx + 16 - 32 * i / 12.0, 14.2 + 0.8 * std::sin(i * 1.3)});
    paintPaper(cr, drink, palette::potion, {.outlineWidth = 0, .shadeDepth = 0.2, .highlight = 0});
    for (const auto& [bx, by, r] : {std::tuple{-5.0, 22.0, 1.3}, {4.0, 25.0, 1.0}, {-1.0, 27.0, 0.8}, {6.5, 19.0, 0.8}}) {
        strokeOutline(cr, Shape{ellipse(cx + bx, by, r, r)}, withAlpha(palette::potion.light, 0.9), 0.6);
    }
    // A bolt: the strength it gives.
    const Outline bolt{{cx + 1.5, 15.5}, {cx - 4.5, 22.5}, {cx - 0.2, 22.5}, {cx - 2, 28.5}, {cx + 4.5, 20.5}, {cx + 0.4, 20.5}};
    paintPaper(cr, paperPolygon(bolt, {0.4, 0, 4}), palette::gold, {.outlineWidth = 1, .shade = 0.5, .highlight = 0});
    cairo_restore(cr);
    // The glass catches the light on its upper left.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.6);
    setSource(cr, Colour{1, 1, 1, 0.85});
    cairo_arc(cr, cx, 18.5, 9.5, kPi * 1.05, kPi * 1.35);
    cairo_stroke(cr);
    cairo_restore(cr);
    strokeOutline(cr, Shape{glass}, palette::glass.outline);
    paintPaper(cr, paperPolygon(Outline{{cx - 4.4, 1.2}, {cx + 4.4, 1.2}, {cx + 3.8, 6.8}, {cx - 3.8, 6.8}}, {1.2, 0.2, 5}), palette::wood,
               {.shadeDepth = 0.3, .highlightSize = 0.7});
    return icon.canvas.image();
}

sheetpack::RgbaImage drawLuckyClover()
{
    IconCanvas icon;
    cairo_t* cr = icon.canvas.cr();
    const double cx = 15.5, cy = 13.5;
    strokeCord(cr, palette::leaf, 1.7, [&] {
        cairo_move_to(cr, cx, cy + 2);
        cairo_curve_to(cr, cx + 1, cy + 8, cx + 4, cy + 12, cx + 7, cy + 15.5);
    });
    // Four heart-shaped leaves, their points at the middle.
    for (int i = 0; i < 4; ++i) {
        Outline heart;
        for (int s = 0; s < 60; ++s) {
            const double t = 2 * kPi * s / 60;
            const double hx = 16 * std::pow(std::sin(t), 3);
            const double hy = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
            heart.push_back({hx * 0.4, (hy - 17) * 0.4});  // point at the origin, lobes away from it
        }
        const double angle = kPi / 4 + i * kPi / 2;
        Outline leaf;
        for (const Point& p : heart) {
            const double c = std::cos(angle), s = std::sin(angle);
            leaf.push_back({cx + p.x * c - p.y * s, cy + p.x * s + p.y * c});
        }
        paintPaper(cr, leaf, palette::leaf, {.shadeDepth = 0.15, .highlightSize = 0.8});
        cairo_save(cr);
        cairo_set_line_width(cr, 0.9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setSource(cr, withAlpha(palette::leaf.shade, 0.9));
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx - 6.5 * std::sin(angle) * -1, cy - 6.5 * std::cos(angle));
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    fillFlat(cr, Shape{ellipse(cx, cy, 1.4, 1.4)}, palette::leaf.shade);
    drawSparkle(cr, cx - 10, cy - 9.5, 4);
    return icon.canvas.image();
}

sheetpack::RgbaImage drawCollectorsBook()
{
    IconCanvas icon;
    cairo_t* cr = icon.canvas.cr();
    // Pages below and to the right of the cover, then the cover with a stone framed in gold.
    const Outline pages = paperPolygon(Outline{{7, 5}, {27, 4}, {28.5, 27}, {8.5, 28.5}}, {2, 0.2, 7});
    paintPaper(cr, pages, palette::paper, {.shadeDepth = 0.1, .highlight = 0});
    cairo_save(cr);
    cairo_set_line_width(cr, 0.6);
    setSource(cr, withAlpha(palette::paper.outline, 0.6));
    for (int i = 1; i <= 2; ++i) {
        cairo_move_to(cr, 27 + i * 0.2, 6 + i * 0.9);
        cairo_line_to(cr, 28 + i * 0.2, 26.5 - i * 0.3);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    const Outline cover = paperPolygon(Outline{{4, 3}, {25.5, 2.5}, {26.5, 26}, {5, 27}}, {2.2, 0.25, 8});
    paintPaper(cr, cover, palette::bookCover, {.shadeDepth = 0.12});
    // The spine, a shade darker than the cover.
    const Swatch spine{palette::bookCover.shade, palette::bookCover.base, darker(palette::bookCover.shade, 0.2), palette::bookCover.outline};
    paintPaper(cr, paperPolygon(Outline{{4, 3}, {8, 2.9}, {9, 26.8}, {5, 27}}, {1.5, 0.2, 9}), spine, {.shadeDepth = 0.2, .highlight = 0});
    const Outline frame = roundedBox(11, 8, 12, 12, 2.5);
    paintPaper(cr, frame, palette::gold, {.outlineWidth = 1.2, .shadeDepth = 0.15, .highlight = 0.5});
    fillFlat(cr, Shape{roundedBox(12.8, 9.8, 8.4, 8.4, 1.5)}, palette::parchment);
    drawStone(cr, 17, 14.2, 8.6, 5);
    // Gilt lines under the frame and a ribbon marker.
    paintPaper(cr, Outline{roundedBox(11, 22, 12, 1.6, 0.8)}, palette::gold, {.outlineWidth = 0.8, .shade = 0, .highlight = 0});
    paintPaper(cr, paperPolygon(Outline{{20, 26.2}, {23, 26}, {23.2, 31}, {21.6, 29.6}, {20.2, 31}}, {0.3, 0, 10}), palette::tnt,
               {.outlineWidth = 1, .shade = 0.5, .highlight = 0});
    return icon.canvas.image();
}

sheetpack::RgbaImage drawDiamondPolish()
{
    IconCanvas icon;
    cairo_t* cr = icon.canvas.cr();
    // A round tin: body, a paper label with a diamond, a gold screw lid.
    const Outline body = roundedBox(5, 11, 22, 18, 4);
    paintPaper(cr, body, palette::tin, {.shadeDepth = 0.16});
    const Outline label = roundedBox(7.5, 15, 17, 11, 2);
    paintPaper(cr, label, palette::paper, {.outlineWidth = 1, .shadeDepth = 0.12, .highlight = 0});
    drawGem(cr, 16, 20.8, 10, palette::diamond);
    paintPaper(cr, Outline{roundedBox(4, 6.5, 24, 6, 2.5)}, palette::gold, {.shadeDepth = 0.2, .highlightSize = 0.9});
    cairo_save(cr);
    cairo_set_line_width(cr, 0.7);
    setSource(cr, withAlpha(palette::gold.outline, 0.55));
    for (double x = 7; x < 26; x += 2.4) {
        cairo_move_to(cr, x, 8.2);
        cairo_line_to(cr, x, 11);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    drawSparkle(cr, 25.5, 5, 4.5);
    drawSparkle(cr, 7, 27.5, 3, 0.9);
    return icon.canvas.image();
}

} // namespace

std::vector<sheetpack::NamedImage> shopItemFrames()
{
    return {
        {"dynamite.png", drawDynamite()},
        {"strength-drink.png", drawStrengthDrink()},
        {"lucky-clover.png", drawLuckyClover()},
        {"rock-collectors-book.png", drawCollectorsBook()},
        {"diamond-polish.png", drawDiamondPolish()},
    };
}

} // namespace art
