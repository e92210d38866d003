// The five landscapes above the mine, landscape-0-day.png to landscape-4-night.png: each the level's
// sky strip and ground (LevelBackground.cpp) with a place of its own on the horizon, drawn by day
// and by night from the same code:
//   0 a forest edge (the owl's tree is a sprite),  1 open meadows,  2 an autumn orchard's hedges,
//   3 the sea seen from a cliff top,  4 a small town's roofs.
// The game stretches them by (window width / 480): everything here is bands, ridges and boxes
// that stretch well; trees, clouds, sun, moon and animals are sprites (SceneryProps.cpp).
#include <cmath>
#include <cstdint>
#include <string>

#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Random.h"
#include "art/Scenery.h"
#include "art/Waves.h"

namespace art {

namespace {

constexpr double kGroundY = kScreenHeight - 251;

Swatch mixSwatch(const Swatch& a, const Swatch& b)
{
    return {mix(a.base, b.base, 0.5), mix(a.light, b.light, 0.5), mix(a.shade, b.shade, 0.5), mix(a.outline, b.outline, 0.5)};
}

// A band whose top is a wave with rounded bumps on it (a tree line, a hedge), down past the bottom.
Outline bumpyBand(const Wave& wave, double bumpHeight, double bumpWidth, std::uint64_t seed)
{
    Random random(seed);
    Outline outline;
    double x = kWaveLeft;
    while (x < kWaveRight) {
        const double width = bumpWidth * random.between(0.7, 1.3), height = bumpHeight * random.between(0.6, 1.2);
        for (int i = 0; i <= 8; ++i) {
            const double t = i / 8.0, px = x + width * t;
            outline.push_back({px, wave.at(px) - height * std::sin(t * 3.14159265358979)});
        }
        x += width;
    }
    outline.push_back({kWaveRight, kWaveBottom});
    outline.push_back({kWaveLeft, kWaveBottom});
    return outline;
}

void paintBand(cairo_t* cr, const Outline& band, const Swatch& tone, double outlineAlpha)
{
    fillBody(cr, Shape{band}, tone);
    paintRim(cr, Shape{band}, withAlpha(tone.light, 0.8), 0, 2);
    strokeOutline(cr, Shape{band}, withAlpha(tone.outline, outlineAlpha), 1.2);
}

void drawForestEdge(cairo_t* cr, Light light)
{
    paintBand(cr, bumpyBand({kGroundY - 30, 4, 210, 0.3}, 7, 11, 71), lit(palette::forestFar, light), 0.6);
    paintBand(cr, bumpyBand({kGroundY - 14, 3, 150, 1.7}, 9, 15, 72), lit(palette::forestNear, light), 0.9);
}

void drawMeadows(cairo_t* cr, Light light)
{
    paintBand(cr, band({kGroundY - 24, 7, 260, 0.9}, nullptr), lit(palette::meadowFar, light), 0.6);
    const Wave near{kGroundY - 12, 5, 180, 2.4};
    paintBand(cr, band(near, nullptr), lit(palette::meadowNear, light), 0.9);
    // Flowers in the near grass: points too small to show the stretch.
    Random random(1101);
    const Colour colours[] = {hex(0xFFFFFF), hex(0xFFE45C), hex(0xF2A7C8)};
    for (int i = 0; i < 60; ++i) {
        const double x = random.between(0, 480), y = near.at(x) + random.between(2, 10);
        fillFlat(cr, Shape{ellipse(x, y, 0.6, 0.7, 10)}, lit(colours[i % 3], light));
    }
}

void drawOrchard(cairo_t* cr, Light light)
{
    paintBand(cr, band({kGroundY - 26, 6, 230, 0.4}, nullptr), lit(palette::autumnFar, light), 0.6);
    // Rows of hedges in autumn colours, the nearer ones warmer.
    paintBand(cr, bumpyBand({kGroundY - 17, 2, 190, 2.2}, 4, 8, 73), lit(mixSwatch(palette::autumnFar, palette::autumnNear), light), 0.7);
    paintBand(cr, bumpyBand({kGroundY - 9, 2, 140, 0.8}, 5, 10, 74), lit(palette::autumnNear, light), 0.9);
}

void drawSeaside(cairo_t* cr, Light light)
{
    // The sea from the horizon down to the cliff top, lighter towards the horizon.
    const double horizon = kGroundY - 36;
    const Swatch sea = lit(palette::sea, light);
    cairo_pattern_t* water = cairo_pattern_create_linear(0, horizon, 0, kGroundY);
    addStop(water, 0, sea.light);
    addStop(water, 0.35, sea.base);
    addStop(water, 1, sea.shade);
    cairo_rectangle(cr, 0, horizon, kScreenWidth, kGroundY - horizon + 4);
    cairo_set_source(cr, water);
    cairo_fill(cr);
    cairo_pattern_destroy(water);
    // Short flat glints on the waves: horizontal strokes stretch without harm.
    Random random(3303);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 40; ++i) {
        const double y = random.between(horizon + 3, kGroundY - 4), x = random.between(0, 470), length = random.between(4, 12);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + length, y);
        cairo_set_line_width(cr, 0.9);
        setSource(cr, withAlpha(lit(palette::seaFoam, light), 0.55));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // A far headland on the right and the near cliff's grassy edge.
    const Outline headland = paperPolygon({{330, horizon + 1}, {350, horizon - 9}, {400, horizon - 12}, {450, horizon - 8}, {492, horizon - 10},
                                           {492, horizon + 1}},
                                          {2, 0.4, 31});
    paintPaper(cr, headland, lit(palette::cliff, light), {.outlineWidth = 1.2, .highlight = 0});
    paintBand(cr, band({kGroundY - 6, 2, 200, 0.2}, nullptr), lit(palette::cliff, light), 0.9);
}

void drawTown(cairo_t* cr, Light light)
{
    paintBand(cr, band({kGroundY - 30, 5, 240, 1.2}, nullptr), lit(palette::hillFar, light), 0.6);
    Random random(4404);
    const Swatch wall = lit(palette::wall, light), roof = lit(palette::roof, light);
    double x = -6;
    while (x < 486) {
        const double width = random.between(16, 28), height = random.between(12, 22), base = kGroundY - 6;
        const double top = base - height;
        if (random.unit() < 0.18) {  // a gap: a garden between the houses
            x += width * 0.6;
            continue;
        }
        paintPaper(cr, paperPolygon({{x, top}, {x + width, top}, {x + width, base + 4}, {x, base + 4}}, {0.8, 0.2, static_cast<std::uint64_t>(x + 500)}),
                   wall, {.outlineWidth = 1.1, .highlight = 0});
        paintPaper(cr, paperPolygon({{x - 2, top + 1}, {x + width * 0.5, top - height * 0.45}, {x + width + 2, top + 1}}, {0.8, 0.2, static_cast<std::uint64_t>(x + 900)}),
                   roof, {.outlineWidth = 1.1, .highlight = 0.4});
        // Windows: lit at night, glass by day.
        for (double wx = x + 4; wx + 3 < x + width - 2; wx += 7) {
            const bool on = light == Light::Night && random.unit() < 0.7;
            fillFlat(cr, Shape{roundedBox(wx, top + 4, 3, 4, 0.6)}, on ? palette::windowLight : lit(hex(0x5B7FA6), light));
        }
        x += width + random.between(1, 4);
    }
}

void drawLandscape(Canvas& canvas, int place, Light light)
{
    cairo_t* cr = canvas.cr();
    drawLevelSkyGradient(cr, light);
    switch (place) {
    case 0: drawForestEdge(cr, light); break;
    case 1: drawMeadows(cr, light); break;
    case 2: drawOrchard(cr, light); break;
    case 3: drawSeaside(cr, light); break;
    default: drawTown(cr, light); break;
    }
    drawLevelGround(cr, light);
}

} // namespace

void drawLandscape(Canvas& canvas, int place, bool night) { drawLandscape(canvas, place, night ? Light::Night : Light::Day); }

} // namespace art
