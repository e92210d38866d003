// The level's landscape, level-bg-day.png and level-bg-night.png: a strip of sky and low hills at
// the top, behind the winch, the grass it stands on, and the mine's soil below in four layers
// with strata, pebbles and roots, all the way down. Level objects lie over it, so the soil stays
// calm: low contrast, nothing that could pass for a stone or a nugget.
//
// The game stretches the picture horizontally by (window width / 480), so it holds nothing round:
// no sun, moon, clouds or trees (those are sprites of their own), stars only as tiny points.
#include <cmath>
#include <cstdint>

#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Random.h"
#include "art/Scenery.h"
#include "art/Waves.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLeft = kWaveLeft, kRight = kWaveRight;
// The grass line the winch stands on: 251 design units up from the bottom of the screen.
constexpr double kGroundY = kScreenHeight - 251;


void drawLevelSky(cairo_t* cr, Light light)
{
    const bool day = light == Light::Day;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kGroundY - 8);
    addStop(sky, 0, day ? palette::daySkyTop : palette::nightSkyTop);
    addStop(sky, 1, day ? palette::daySkyHorizon : palette::nightSkyHorizon);
    cairo_rectangle(cr, 0, 0, kScreenWidth, kGroundY + 10);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    if (day) return;
    drawStarField(cr, {505, 70, kGroundY - 20, 9, 3, kGroundY - 26, 2.4});
}

void drawLevelHills(cairo_t* cr, Light light)
{
    // Far hills, pale and soft, then nearer ones just behind the grass.
    drawHillBands(cr, Wave{kGroundY - 24, 6, 240, 0.8}, Wave{kGroundY - 13, 4.5, 170, 2.1}, light);
}

// A small stone half sunk in the soil (its colour by day), tinted by it so it never passes for one
// to catch.
void drawPebble(cairo_t* cr, double cx, double cy, double size, Colour soil, std::uint64_t seed, Light light)
{
    Random random(seed);
    Outline corners;
    const int count = 6 + random.below(3);
    for (int i = 0; i < count; ++i) {
        const double a = 2 * kPi * i / count + random.between(-0.25, 0.25);
        const double r = size * random.between(0.75, 1);
        corners.push_back({cx + r * std::cos(a) * 1.35, cy + r * std::sin(a) * 0.8});
    }
    const Swatch& rock = palette::rock;
    const Swatch tinted = lit(Swatch{mix(rock.base, soil, 0.55), mix(rock.light, soil, 0.5), mix(rock.shade, soil, 0.5), mix(rock.outline, soil, 0.45)}, light);
    paintPaper(cr, paperPolygon(corners, {size * 0.35, 0.15, seed}), tinted, {.outlineWidth = 1, .shadeDepth = 0.2, .highlight = 0.35, .highlightSize = 0.6});
}

// Roots hanging from the turf into the top layer, each with a side root or two.
void drawRoots(cairo_t* cr, Light light)
{
    const Colour root = lit(hex(0x3E2310), light);
    Random random(3030);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 22; ++i) {
        const double x = random.between(0, 480), length = random.between(6, 17), sway = random.between(-3, 3);
        const double y = kGroundY + 3;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + sway, y + length * 0.4, x - sway, y + length * 0.7, x + sway * 0.5, y + length);
        cairo_set_line_width(cr, random.between(1, 1.5));
        setSource(cr, withAlpha(root, 0.55));
        cairo_stroke(cr);
        if (length > 10) {
            const double side = random.unit() < 0.5 ? -1 : 1, at = y + length * 0.5;
            cairo_move_to(cr, x + sway * 0.2, at);
            cairo_curve_to(cr, x + side * 3, at + 2, x + side * 4, at + 4, x + side * 6, at + 5);
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void drawSoil(cairo_t* cr, Light light)
{
    const double depths[4] = {kGroundY, kGroundY + 60, kGroundY + 124, kGroundY + 190};
    Wave boundaries[4];
    for (int i = 0; i < 4; ++i) boundaries[i] = {depths[i], i == 0 ? 1.0 : 4.0, 160.0 + 45 * i, 1.3 * i + 0.4};
    for (int i = 0; i < 4; ++i) {
        const Colour soil = palette::soil[i];
        const Outline layer = band(boundaries[i], i < 3 ? &boundaries[i + 1] : nullptr);
        fillFlat(cr, Shape{layer}, lit(soil, light));
        // Lighter just under the boundary above, darker over the one below: each layer a soft slab.
        paintRim(cr, Shape{layer}, lit(lighter(soil, 0.1), light), 0, 5);
        paintRim(cr, Shape{layer}, lit(darker(soil, 0.1), light), 0, -9);
    }
    const auto layerAt = [&](double x, double y) {
        int layer = 0;
        while (layer < 3 && y > boundaries[layer + 1].at(x)) ++layer;
        return layer;
    };

    // Flecks, a shade lighter or darker than the soil round them.
    Random random(4048);
    for (int i = 0; i < 150; ++i) {
        const double x = random.between(0, 480), y = random.between(kGroundY + 10, 318);
        const Colour soil = palette::soil[layerAt(x, y)];
        const double r = random.between(0.6, 1.6);
        const bool bright = random.unit() < 0.45;
        fillFlat(cr, Shape{rotated(ellipse(x, y, r * 1.5, r, 16), x, y, random.between(-0.3, 0.3))}, lit(bright ? lighter(soil, 0.1) : darker(soil, 0.16), light));
    }

    // Strata: the boundaries and short streaks inside the layers, all along the width.
    const Colour strata = lit(palette::strata, light);
    for (int i = 1; i < 4; ++i) strokeWave(cr, boundaries[i], strata, 1.6);
    for (int i = 0; i < 26; ++i) {
        const int layer = i % 4;
        const double x = random.between(-10, 460), length = random.between(20, 46);
        const double top = depths[layer] + 10, bottom = (layer < 3 ? depths[layer + 1] : 320.0) - 8;
        const double y = random.between(top, bottom);
        cairo_save(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + length * 0.3, y - 1.5, x + length * 0.7, y + 1.5, x + length, y);
        cairo_set_line_width(cr, 1.1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setSource(cr, withAlpha(strata, strata.a * 0.8));
        cairo_stroke(cr);
        cairo_restore(cr);
    }

    // Pebbles sunk in the layers, mostly along the strata.
    for (int i = 0; i < 16; ++i) {
        const double x = random.between(12, 468);
        const int layer = 1 + i % 3;
        const double y = boundaries[layer].at(x) + random.between(-3, 3);
        drawPebble(cr, x, y, random.between(1.8, 3.2), palette::soil[layerAt(x, y)], 5100 + i, light);
    }

    // The deepest ground darkens towards the bottom of the screen.
    cairo_pattern_t* deep = cairo_pattern_create_linear(0, depths[3], 0, 320);
    addStop(deep, 0, withAlpha(lit(palette::soil[3], light), 0));
    addStop(deep, 1, withAlpha(lit(darker(palette::soil[3], 0.35), light), 0.85));
    cairo_rectangle(cr, 0, depths[3], kScreenWidth, 320 - depths[3]);
    cairo_set_source(cr, deep);
    cairo_fill(cr);
    cairo_pattern_destroy(deep);

    drawRoots(cr, light);
}

// The turf at the top of the cut: tufts along its top, a scalloped lip hanging over the soil.
void drawTurf(cairo_t* cr, Light light)
{
    Outline turf;
    for (double x = kLeft; x <= kRight; x += 3) {
        const double top = kGroundY - 5 - 2.2 * std::max(0.0, std::sin(x * 0.9)) * (std::sin(x * 0.13) > 0 ? 1 : 0.4);
        turf.push_back({x, top});
    }
    for (double x = kRight; x >= kLeft; x -= 2) turf.push_back({x, kGroundY + 3 + 2 * std::fabs(std::sin(x * kPi / 11))});
    const Outline shape = paperPolygon(turf, {1.2, 0.3, 6});
    const Swatch grass = lit(palette::grass, light);
    paintPaper(cr, shape, grass, {.shade = 0.8, .shadeDepth = 0.25, .highlight = 0});
    paintRim(cr, Shape{shape}, withAlpha(grass.light, 0.9), 0, 2);
    strokeOutline(cr, Shape{shape}, grass.outline);
}

// At night the miner's lamp and the winch throw a warm light on the grass and the ground.
void drawLampLight(cairo_t* cr)
{
    cairo_save(cr);
    // On the ground and the hills, not in the sky.
    cairo_rectangle(cr, 0, kGroundY - 26, kScreenWidth, kScreenHeight);
    cairo_clip(cr);
    cairo_translate(cr, kScreenWidth / 2.0, kGroundY - 4);
    cairo_scale(cr, 1.6, 1);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 4, 0, 0, 60);
    addStop(glow, 0, withAlpha(palette::lampGlow, 0.32));
    addStop(glow, 0.45, withAlpha(palette::lampGlow, 0.12));
    addStop(glow, 1, withAlpha(palette::lampGlow, 0));
    cairo_set_source(cr, glow);
    cairo_arc(cr, 0, 0, 60, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
}

void drawLevelBackground(Canvas& canvas, Light light)
{
    cairo_t* cr = canvas.cr();
    drawLevelSky(cr, light);
    drawLevelHills(cr, light);
    drawLevelGround(cr, light);
}

} // namespace

void drawStarField(cairo_t* cr, const StarField& field)
{
    Random random(field.seed);
    for (int i = 0; i < field.points; ++i) {
        const double x = random.between(2, 478), y = random.between(1, field.pointsBottom);
        const double r = random.between(0.35, 0.8), alpha = random.between(0.45, 1);
        fillFlat(cr, Shape{ellipse(x, y, r * 0.85, r, 12)}, withAlpha(palette::star, alpha));
    }
    for (int i = 0; i < field.rayed; ++i) {
        const double x = random.between(10, 470), y = random.between(field.rayedTop, field.rayedBottom);
        const double r = random.between(1.6, field.rayedLargestRadius);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 0.85, 1);
        fillFlat(cr, Shape{ellipse(0, 0, r * 0.9, r * 0.9, 24)}, withAlpha(palette::star, 0.18));
        fillFlat(cr, Shape{star(0, 0, r, r * 0.22, 4)}, palette::star);
        cairo_restore(cr);
    }
}

void drawHillBands(cairo_t* cr, const Wave& far, const Wave& near, Light light)
{
    const Swatch farTone = lit(palette::hillFar, light);
    const Outline farHills = band(far, nullptr);
    fillFlat(cr, Shape{farHills}, farTone.base);
    paintRim(cr, Shape{farHills}, withAlpha(farTone.light, 0.8), 0, 2.5);
    strokeOutline(cr, Shape{farHills}, withAlpha(farTone.outline, 0.7), 1.2);

    const Swatch nearTone = lit(palette::hillNear, light);
    const Outline nearHills = band(near, nullptr);
    fillBody(cr, Shape{nearHills}, nearTone);
    paintRim(cr, Shape{nearHills}, withAlpha(nearTone.light, 0.9), 0, 2);
    strokeOutline(cr, Shape{nearHills}, nearTone.outline, kOutlineWidth);
}

void drawLevelSkyGradient(cairo_t* cr, Light light) { drawLevelSky(cr, light); }

void drawLevelGround(cairo_t* cr, Light light)
{
    drawSoil(cr, light);
    drawTurf(cr, light);
    if (light == Light::Night) drawLampLight(cr);
}

void drawLevelBackgroundDay(Canvas& canvas) { drawLevelBackground(canvas, Light::Day); }
void drawLevelBackgroundNight(Canvas& canvas) { drawLevelBackground(canvas, Light::Night); }

} // namespace art
