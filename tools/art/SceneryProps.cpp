// scenery-sheet: what stands over the five landscapes and must keep its shape on every screen, so
// it is a sprite and not part of the stretched pictures: the sun and the moon, clouds, the forest's
// trees with the owl's blinking eyes and swaying leaves, the orchard's trees and its falling apples
// and leaves, the dolphin's jump and the helicopter's rotor. Night versions are the same frames
// tinted by the scene files.
#include <cmath>
#include <string>
#include <tuple>

#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Random.h"
#include "art/Scenery.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

sheetpack::NamedImage picture(const std::string& name, int width, int height, auto draw)
{
    Canvas canvas(width, height);
    draw(canvas.cr());
    return {name, canvas.image()};
}

void drawMoon(cairo_t* cr)
{
    for (int ring = 3; ring >= 1; --ring)
        fillFlat(cr, Shape{ellipse(15, 15, 9 * (1 + 0.22 * ring), 9 * (1 + 0.22 * ring))}, withAlpha(palette::moon.light, 0.1));
    paintPaper(cr, paperEllipse(15, 15, 9, 9, {0, 0.3, 5}), palette::moon, {.outlineWidth = 1.2, .shadeDepth = 0.2});
    for (const auto& [x, y, r] : {std::tuple{12.0, 13.0, 2.0}, std::tuple{17.5, 18.0, 1.4}, std::tuple{18.0, 11.5, 1.0}})
        fillFlat(cr, Shape{ellipse(x, y, r, r, 20)}, withAlpha(palette::moon.shade, 0.7));
}

// A crown of leaf clumps over a trunk; `hollow` cuts the owl's hole into the trunk.
void drawTree(cairo_t* cr, double width, double height, const Swatch& leaves, bool hollow, bool apples, std::uint64_t seed)
{
    const double cx = width / 2, trunkTop = height * 0.42;
    paintPaper(cr, paperPolygon({{cx - 4, trunkTop}, {cx + 4, trunkTop}, {cx + 5.5, height - 2}, {cx - 5.5, height - 2}}, {1, 0.3, seed}), palette::bark,
               {.highlight = 0});
    if (hollow) {
        fillFlat(cr, Shape{ellipse(cx, height * 0.62, 3.2, 4.2, 24)}, hex(0x1E120A));
    }
    Random random(seed);
    Shape crown;
    const double crownY = height * 0.3, crownR = width * 0.34;
    for (int i = 0; i < 6; ++i) {
        const double a = 2 * kPi * i / 6 + random.between(-0.3, 0.3);
        crown.push_back(paperEllipse(cx + std::cos(a) * crownR * 0.6, crownY + std::sin(a) * crownR * 0.45, crownR * 0.62, crownR * 0.55, {0, 0.4, seed + i}));
    }
    crown.push_back(paperEllipse(cx, crownY, crownR * 0.8, crownR * 0.7, {0, 0.4, seed + 9}));
    paintPaper(cr, crown, leaves, {.shadeDepth = 0.22, .highlight = 0.6});
    if (apples) {
        for (int i = 0; i < 6; ++i) {
            const double x = cx + random.between(-crownR * 0.8, crownR * 0.8), y = crownY + random.between(-crownR * 0.4, crownR * 0.5);
            paintPaper(cr, paperEllipse(x, y, 2.2, 2.2, {0, 0.1, seed + 20 + i}), palette::apple, {.outlineWidth = 0.8, .highlightSize = 0.5});
        }
    }
}

// The owl in its hole: the eyes' openness by frame (played 8 down to 0, a second each), with the
// pupils looking left, ahead or right.
void drawOwlEyes(cairo_t* cr, int frame)
{
    static constexpr double kOpen[] = {1, 1, 0.45, 0.05, 0.45, 1, 1, 1, 1};
    static constexpr double kLook[] = {0, -0.9, 0, 0, 0, 0.9, 0.9, 0, 0};
    const double open = kOpen[frame];
    for (double x : {5.0, 11.0}) {
        fillFlat(cr, Shape{ellipse(x, 5, 2.8, 2.8 * open + 0.4, 24)}, palette::owlEye);
        if (open > 0.3) fillFlat(cr, Shape{ellipse(x + kLook[frame], 5, 1.2, 1.2 * open, 16)}, hex(0x1B1208));
        strokeOutline(cr, Shape{ellipse(x, 5, 2.8, 2.8 * open + 0.4, 24)}, palette::owl.outline, 0.8);
    }
}

void drawLeafCluster(cairo_t* cr, const Swatch& leaves, std::uint64_t seed)
{
    Random random(seed);
    for (int i = 0; i < 5; ++i) {
        const double x = 12 + random.between(-7, 7), y = 8 + random.between(-3, 3), turn = random.between(-1, 1);
        paintPaper(cr, rotated(paperEllipse(x, y, 4.5, 2.4, {0, 0.2, seed + i}), x, y, turn), leaves, {.outlineWidth = 0.9, .highlight = 0.4});
    }
}

// The dolphin's jump over 15 frames, played 14 down to 0: out of the water, over, and back in.
// The sea line is 8 units above the canvas's bottom; below it the dolphin is under water.
void drawDolphin(cairo_t* cr, int frame)
{
    const double t = (14 - frame) / 14.0;  // 0 leaving the water, 1 back in
    const double waterY = 36 - 8;
    const double x = 8 + 32 * t, y = waterY - std::sin(t * kPi) * 22 + 6;
    const double turn = (t - 0.5) * 2.2;  // nose up, then nose down
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 48, waterY);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    const Outline body = paperPolygon({{-12, 1}, {-6, -4}, {4, -4.5}, {10, -2}, {14, 0}, {10, 1.5}, {2, 4}, {-8, 3.5}, {-13, 2}}, {2.5, 0.2, 61});
    const Outline fin = paperPolygon({{-1, -4}, {2, -9}, {4, -4}}, {0.8, 0.1, 62});
    const Outline tail = paperPolygon({{-12, 1.5}, {-17, -3}, {-15, 1.5}, {-17, 6}}, {0.8, 0.1, 63});
    paintPaper(cr, Shape{fin, tail}, palette::dolphin, {.outlineWidth = 1, .highlight = 0});
    paintPaper(cr, body, palette::dolphin, {.outlineWidth = 1.1, .shadeDepth = 0.3});
    fillFlat(cr, Shape{ellipse(8, -1.5, 0.8, 0.8, 12)}, palette::dolphin.outline);
    cairo_restore(cr);
    // Splashes where it leaves and where it dives in.
    const double splash = t < 0.2 ? 1 - t / 0.2 : (t > 0.8 ? (t - 0.8) / 0.2 : 0);
    if (splash > 0) {
        const double sx = t < 0.5 ? 10 : 40;
        for (int i = -2; i <= 2; ++i)
            fillFlat(cr, Shape{ellipse(sx + i * 2.6, waterY - splash * (3.5 - std::abs(i)) , 1.3, 1.3 + splash, 12)}, withAlpha(palette::seaFoam, 0.9));
    }
}

// The helicopter flying left: its rotor's blades seen from the side, turning over 4 frames.
void drawHelicopter(cairo_t* cr, int frame)
{
    const Outline tailBoom = paperPolygon({{20, 9}, {36, 8}, {37, 10}, {20, 12}}, {0.6, 0.1, 81});
    paintPaper(cr, tailBoom, palette::helicopter, {.outlineWidth = 0.9, .highlight = 0});
    paintPaper(cr, paperEllipse(15, 12, 9, 5.5, {0, 0.2, 82}), palette::helicopter, {.outlineWidth = 1.1});
    paintPaper(cr, paperEllipse(10.5, 11, 3.6, 3, {0, 0.1, 83}), palette::glass, {.outlineWidth = 0.8});
    strokeOutline(cr, Shape{{{9, 18}, {22, 18}}}, palette::iron.outline, 1);
    const double phase = frame * kPi / 4;
    const double reach = 16 * std::fabs(std::cos(phase)) + 3;
    fillFlat(cr, Shape{roundedBox(15 - reach, 4.5, reach * 2, 1.4, 0.7)}, withAlpha(palette::iron.outline, 0.85));
    fillFlat(cr, Shape{roundedBox(14, 4.5, 2, 3, 0.5)}, palette::iron.outline);
    const double tail = 3.5 * std::fabs(std::sin(phase)) + 1;
    fillFlat(cr, Shape{roundedBox(36.5 - 0.7, 9 - tail, 1.4, tail * 2, 0.7)}, withAlpha(palette::iron.outline, 0.85));
}

} // namespace

std::vector<sheetpack::NamedImage> sceneryFrames()
{
    std::vector<sheetpack::NamedImage> frames;
    frames.push_back(picture("sun.png", 44, 44, [](cairo_t* cr) { drawSun(cr, 22, 22, 11); }));
    frames.push_back(picture("moon.png", 30, 30, drawMoon));
    frames.push_back(picture("cloud-0.png", 68, 30, [](cairo_t* cr) { drawCloud(cr, 34, 20, 60, 91, Light::Day); }));
    frames.push_back(picture("cloud-1.png", 50, 24, [](cairo_t* cr) { drawCloud(cr, 25, 16, 42, 92, Light::Day); }));
    frames.push_back(picture("forest-tree.png", 60, 84, [](cairo_t* cr) { drawTree(cr, 60, 84, palette::forestNear, true, false, 101); }));
    frames.push_back(picture("forest-tree-1.png", 50, 70, [](cairo_t* cr) { drawTree(cr, 50, 70, palette::forestFar, false, false, 102); }));
    frames.push_back(picture("orchard-tree.png", 48, 56, [](cairo_t* cr) { drawTree(cr, 48, 56, palette::leaf, false, true, 103); }));
    frames.push_back(picture("leaf-cluster.png", 24, 16, [](cairo_t* cr) { drawLeafCluster(cr, palette::forestNear, 111); }));
    frames.push_back(picture("apple.png", 10, 11, [](cairo_t* cr) {
        paintPaper(cr, paperEllipse(5, 6.2, 3.6, 3.4, {0, 0.1, 121}), palette::apple, {.outlineWidth = 0.9, .highlightSize = 0.6});
        strokeOutline(cr, Shape{{{5, 3}, {5.6, 1}}}, palette::bark.base, 0.9);
    }));
    frames.push_back(picture("falling-leaf.png", 12, 9, [](cairo_t* cr) {
        paintPaper(cr, rotated(paperEllipse(6, 4.5, 4.6, 2.4, {0, 0.2, 122}), 6, 4.5, -0.4), palette::autumnLeaf, {.outlineWidth = 0.9, .highlight = 0.4});
    }));
    for (int i = 0; i < 9; ++i) frames.push_back(picture("owl-eye-" + std::to_string(i) + ".png", 16, 10, [i](cairo_t* cr) { drawOwlEyes(cr, i); }));
    for (int i = 0; i < 15; ++i) frames.push_back(picture("dolphin-" + std::to_string(i) + ".png", 48, 36, [i](cairo_t* cr) { drawDolphin(cr, i); }));
    for (int i = 0; i < 4; ++i) frames.push_back(picture("helicopter-" + std::to_string(i) + ".png", 40, 22, [i](cairo_t* cr) { drawHelicopter(cr, i); }));
    return frames;
}

} // namespace art
