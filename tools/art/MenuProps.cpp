// The main menu's sprites over its stretched pictures: the mine's entrance in three frames by day
// and three by night (its lantern flickers and the gold in the cart inside glints), the drifting
// cloud by day and by night, the lettered title, and the gold heap beside the start sign (by day
// and by night, plain textures).
#include <cmath>
#include <string>
#include <tuple>

#include "art/Emblems.h"
#include "art/Lettering.h"
#include "art/LevelObjects.h"
#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Random.h"
#include "art/Scenery.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kCaveWidth = 110, kCaveHeight = 90;
constexpr int kCloudWidth = 90, kCloudHeight = 40;
constexpr int kTitleWidth = 310, kTitleHeight = 72;
constexpr int kGoldWidth = 70, kGoldHeight = 50;

// The tunnel's mouth: an arch 50 wide whose sill is the canvas's bottom edge.
Outline tunnelMouth(double cx, double sill, double halfWidth, double top)
{
    Outline mouth{{cx - halfWidth, sill}, {cx - halfWidth, top + halfWidth * 0.6}};
    for (int i = 0; i <= 20; ++i) {
        const double a = kPi * (1 + i / 20.0);
        mouth.push_back({cx + halfWidth * std::cos(a), top + halfWidth * 0.6 + halfWidth * 0.6 * std::sin(a)});
    }
    mouth.push_back({cx + halfWidth, sill});
    return mouth;
}

// One frame of the entrance: `flicker` 0 to 2 sets the lantern's flame and glow and the cart's glint.
// At night the stones and the timber are in cool light and the lantern throws a wider, warmer glow.
sheetpack::RgbaImage drawCave(int flicker, Light light)
{
    Canvas canvas(kCaveWidth, kCaveHeight);
    cairo_t* cr = canvas.cr();
    const double cx = kCaveWidth / 2.0, sill = kCaveHeight - 1.0;

    // Rough stones set round the opening, a shade darker than the rock face behind.
    const Swatch rock{darker(palette::rock.base, 0.1), palette::rock.light, palette::rock.shade, palette::rock.outline};
    const Outline surround = paperPolygon(Outline{{4, sill}, {8, 44}, {22, 16}, {44, 5}, {68, 5}, {90, 16}, {103, 42}, {106, sill}}, {14, 0.9, 81});
    paintPaper(cr, surround, rock, {.shadeDepth = 0.12, .highlight = 0.5, .highlightSize = 1.6});
    Random random(82);
    for (const auto& [x, y, r] : {std::tuple{14.0, 70.0, 8.0}, {96.0, 66.0, 8.5}, {18.0, 40.0, 6.5}, {92.0, 38.0, 6.0}, {36.0, 14.0, 6.0}, {76.0, 13.0, 6.5}}) {
        paintPaper(cr, paperEllipse(x, y, r * 1.2, r, {0, 0.5, random.next()}), palette::stone, {.outlineWidth = 1.2, .shadeDepth = 0.2});
    }

    // The dark tunnel, deeper towards its middle, with the rails running in.
    const Outline mouth = tunnelMouth(cx, sill + 1, 27, 26);
    cairo_pattern_t* dark = cairo_pattern_create_radial(cx, 56, 3, cx, 56, 40);
    addStop(dark, 0, hex(0x0C0604));
    addStop(dark, 1, palette::tunnel.light);
    cairo_save(cr);
    appendOutline(cr, mouth);
    cairo_set_source(cr, dark);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // The cart waiting in the gloom, lit a little by the lantern; its gold glints in turn.
    cairo_push_group(cr);
    cairo_translate(cr, cx, 70);
    cairo_scale(cr, 0.55, 0.55);
    drawMineCart(cr, 0, 0, Light::Night);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.75);
    const double glints[][3] = {{cx - 4, 57.5, 3.0}, {cx + 4, 58, 4.2}, {cx - 1, 56, 3.4}};
    drawSparkle(cr, glints[flicker][0], glints[flicker][1], glints[flicker][2], 0.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.4);
    setSource(cr, withAlpha(palette::iron.light, 0.5));
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * 6, 72);
        cairo_line_to(cr, cx + side * 16, sill + 2);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(dark);
    strokeOutline(cr, Shape{mouth}, palette::tunnel.outline, kOutlineWidth);

    // The timber frame in front: two posts and the lintel.
    drawTimberBeam(cr, cx - 29, sill + 1, cx - 27, 24, 8, 83, Light::Day);
    drawTimberBeam(cr, cx + 29, sill + 1, cx + 27, 24, 8, 84, Light::Day);
    drawTimberBeam(cr, cx - 38, 24, cx + 38, 22, 9, 85, Light::Day);
    relight(canvas, light);

    // The lantern on the lintel's right, its glow breathing across the frames (wider at night,
    // still inside the canvas).
    const double lampX = cx + 20, lampTop = 27;
    const bool night = light == Light::Night;
    const double glow[] = {16, 20, 18}, strength[] = {0.45, 0.7, 0.58};
    const double radius = glow[flicker] * (night ? 1.3 : 1), alpha = strength[flicker] * (night ? 1.2 : 1);
    cairo_pattern_t* lamp = cairo_pattern_create_radial(lampX, lampTop + 11, 1, lampX, lampTop + 11, radius);
    addStop(lamp, 0, withAlpha(palette::lampGlow, alpha));
    addStop(lamp, 1, withAlpha(palette::lampGlow, 0));
    cairo_set_source(cr, lamp);
    cairo_arc(cr, lampX, lampTop + 11, radius, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(lamp);
    drawLantern(cr, lampX, lampTop, Light::Day);
    // The flame's heart, bigger when the glow is.
    fillFlat(cr, Shape{ellipse(lampX, lampTop + 11, 1.2 + 0.5 * flicker, 2 + 0.6 * flicker, 24)}, withAlpha(hex(0xFFFBE0), 0.9));
    return canvas.image();
}

sheetpack::RgbaImage drawMenuCloud(Light light)
{
    Canvas canvas(kCloudWidth, kCloudHeight);
    drawCloud(canvas.cr(), kCloudWidth / 2.0, 28, 82, 7, light);
    return canvas.image();
}

// "Quarvelin Zantor" on one gently arched line, in the splash's gold lettering.
sheetpack::RgbaImage drawMenuTitle()
{
    Canvas canvas(kTitleWidth, kTitleHeight);
    cairo_t* cr = canvas.cr();
    Shape title = arched(textShape("Quarvelin Zantor", typefaces::title, 52, 1), 900);
    const Bounds b = boundsOf(title);
    const double fit = (kTitleWidth - 16) / b.width;
    for (Outline& outline : title) outline = scaled(outline, b.centreX(), b.centreY(), fit, fit);
    title = centredOn(title, kTitleWidth / 2.0, kTitleHeight / 2.0 - 3);
    LetteringStyle gold;
    gold.top = palette::gold.light;
    gold.bottom = mix(palette::gold.base, palette::gold.shade, 0.35);
    gold.outline = palette::gold.outline;
    gold.outlineWidth = 2;
    gold.depth = hex(0xA5610A);
    gold.depthUnits = 4;
    gold.shadow = hex(0x2E1A0C, 0.35);
    gold.shadowUnits = 3;
    gold.highlight = Colour{1, 1, 1, 0.75};
    gold.shade = withAlpha(palette::gold.shade, 0.6);
    gold.bevel = 1.2;
    paintLettering(cr, title, gold);
    drawSparkle(cr, 34, 22, 7);
    drawSparkle(cr, kTitleWidth - 30, 60, 5, 0.9);
    return canvas.image();
}

} // namespace

// A heap of nuggets on the grass; at night the same heap in cool light, still glinting.
sheetpack::RgbaImage drawMenuStartGold(bool night)
{
    Canvas canvas(kGoldWidth, kGoldHeight);
    cairo_t* cr = canvas.cr();
    fillFlat(cr, Shape{ellipse(35, 45, 32, 4.5)}, hex(0x2E1A0C, 0.3));
    // Piled in rows, back to front: the apex, then each lower row over the one behind it.
    const double nuggets[][4] = {{35, 11, 15, 101}, {27, 20, 17, 102}, {44, 20, 17, 103}, {19, 30, 19, 104}, {35, 29, 20, 105},
                                 {51, 30, 19, 106}, {11, 40, 17, 107}, {26, 40, 18, 108}, {43, 40, 18, 109}, {59, 40, 17, 110}};
    for (const auto& n : nuggets) drawGoldNugget(cr, n[0], n[1], n[2], static_cast<std::uint64_t>(n[3]));
    // Every nugget has its own glint; one bigger twinkle crowns the heap.
    drawSparkle(cr, 31, 7, 6);
    sheetpack::RgbaImage heap = canvas.image();
    if (night) {
        // Cool light: every tone darker and bluer, the gold still warm under it.
        const Colour moonlight = palette::nightTint;
        for (std::size_t i = 0; i < heap.pixels.size(); i += 4) {
            heap.pixels[i] = static_cast<std::uint8_t>(heap.pixels[i] * moonlight.r);
            heap.pixels[i + 1] = static_cast<std::uint8_t>(heap.pixels[i + 1] * moonlight.g);
            heap.pixels[i + 2] = static_cast<std::uint8_t>(heap.pixels[i + 2] * moonlight.b);
        }
    }
    return heap;
}

std::vector<sheetpack::NamedImage> menuPropFrames()
{
    std::vector<sheetpack::NamedImage> frames;
    for (int i = 0; i < 3; ++i) frames.push_back({"cave-" + std::to_string(i) + ".png", drawCave(i, Light::Day)});
    frames.push_back({"cloud.png", drawMenuCloud(Light::Day)});
    frames.push_back({"cloud-night.png", drawMenuCloud(Light::Night)});
    frames.push_back({"quarvelin-title.png", drawMenuTitle()});
    for (int i = 0; i < 3; ++i) frames.push_back({"cave-night-" + std::to_string(i) + ".png", drawCave(i, Light::Night)});
    return frames;
}

} // namespace art
