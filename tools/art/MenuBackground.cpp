// The main menu's full-screen pictures: the sky ("menu-background-sky.jpg", "-night.png") and the
// ground in front of it ("menu-background.png", "-night.png"): far and near hills, the grass the
// miner stands on 80 units up, the soil below it, and on the right the rock face the mine is cut
// into, open above so the sky shows through.
//
// Both are stretched by (window width / 480), so they hold only bands, ridges and rock: the mine's
// entrance, the miner, the cloud, the title and the gold heap are sprites placed over them.
#include <cmath>

#include "art/MenuLayout.h"
#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Random.h"
#include "art/Scenery.h"
#include "art/Waves.h"

namespace art {

namespace {

constexpr double kLeft = kWaveLeft, kRight = kWaveRight;
constexpr double kGroundY = kScreenHeight - menu::kGrassLine;

void drawMenuSky(cairo_t* cr, Light light)
{
    const bool day = light == Light::Day;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kGroundY - 20);
    addStop(sky, 0, day ? palette::daySkyTop : palette::nightSkyTop);
    addStop(sky, 1, day ? palette::daySkyHorizon : palette::nightSkyHorizon);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    if (day) {
        // A soft brightening low on the left, where the light comes from.
        cairo_pattern_t* haze = cairo_pattern_create_linear(0, 0, 0, kGroundY);
        addStop(haze, 0, withAlpha(palette::sunGlow, 0));
        addStop(haze, 1, withAlpha(palette::sunGlow, 0.18));
        cairo_set_source(cr, haze);
        cairo_paint(cr);
        cairo_pattern_destroy(haze);
        return;
    }
    drawStarField(cr, {707, 90, kGroundY - 40, 12, 4, kGroundY - 70, 2.6});
}

void drawMenuHills(cairo_t* cr, Light light)
{
    drawHillBands(cr, Wave{kGroundY - 46, 9, 230, 0.6}, Wave{kGroundY - 20, 6, 180, 2.4}, light);
}

// The rock face on the right: a broad crag rising from the grass, its top ledges grassed, its face
// cut by a few cracks and strata; the mine's entrance sprite stands at its foot.
void drawRockFace(cairo_t* cr, Light light)
{
    const Swatch rock = lit(palette::rock, light);
    const Outline corners{{228, kGroundY + 4}, {246, kGroundY - 40}, {262, kGroundY - 78}, {288, kGroundY - 104}, {318, kGroundY - 118},
                          {352, kGroundY - 130}, {384, kGroundY - 124}, {414, kGroundY - 134}, {444, kGroundY - 118}, {470, kGroundY - 96},
                          {kRight + 4, kGroundY - 86}, {kRight + 4, kGroundY + 4}};
    const Outline crag = paperPolygon(corners, {7, 1.4, 91});
    paintPaper(cr, crag, rock, {.shadeDepth = 0.18, .highlight = 0});
    cairo_save(cr);
    appendOutline(cr, crag);
    cairo_clip(cr);
    // Slabs: lighter upper-left faces on a few broad blocks, darker clefts between them.
    Random random(92);
    const Outline slabs[] = {
        {{250, kGroundY - 30}, {268, kGroundY - 76}, {300, kGroundY - 96}, {296, kGroundY - 60}, {272, kGroundY - 30}},
        {{330, kGroundY - 112}, {372, kGroundY - 122}, {360, kGroundY - 100}, {334, kGroundY - 96}},
        {{404, kGroundY - 122}, {440, kGroundY - 110}, {452, kGroundY - 80}, {420, kGroundY - 92}},
        {{440, kGroundY - 60}, {476, kGroundY - 78}, {486, kGroundY - 40}, {454, kGroundY - 30}},
    };
    for (const Outline& slab : slabs) {
        const Outline cut = paperPolygon(slab, {4, 0.8, random.next()});
        fillFlat(cr, Shape{cut}, withAlpha(rock.light, 0.55));
        strokeOutline(cr, Shape{cut}, withAlpha(rock.outline, 0.35), 1.1);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, withAlpha(rock.outline, 0.55));
    cairo_set_line_width(cr, 1.4);
    for (const auto& crack : {Outline{{304, kGroundY - 112}, {300, kGroundY - 96}, {306, kGroundY - 84}, {302, kGroundY - 70}},
                              Outline{{392, kGroundY - 124}, {396, kGroundY - 110}, {390, kGroundY - 100}},
                              Outline{{430, kGroundY - 70}, {438, kGroundY - 56}, {434, kGroundY - 40}, {440, kGroundY - 26}},
                              Outline{{262, kGroundY - 50}, {270, kGroundY - 40}, {266, kGroundY - 26}}}) {
        cairo_move_to(cr, crack[0].x, crack[0].y);
        for (std::size_t i = 1; i < crack.size(); ++i) cairo_line_to(cr, crack[i].x, crack[i].y);
        cairo_stroke(cr);
    }
    // Strata across the face, faint.
    for (const double y : {kGroundY - 86, kGroundY - 52, kGroundY - 22}) {
        const Wave line{y, 2.4, 90, y * 0.1};
        strokeWave(cr, line, withAlpha(rock.outline, 0.22), 1.2);
    }
    cairo_restore(cr);

    // Grass caps the ledges at the top.
    const Swatch grass = lit(palette::grass, light);
    for (const Outline& cap : {Outline{{300, kGroundY - 112}, {318, kGroundY - 122}, {352, kGroundY - 134}, {384, kGroundY - 128}, {386, kGroundY - 120},
                                       {352, kGroundY - 124}, {318, kGroundY - 112}},
                               Outline{{404, kGroundY - 130}, {414, kGroundY - 138}, {444, kGroundY - 122}, {458, kGroundY - 110}, {444, kGroundY - 114},
                                       {414, kGroundY - 128}}}) {
        paintPaper(cr, paperPolygon(cap, {2.5, 0.6, 93}), grass, {.shadeDepth = 0.3, .highlight = 0});
    }
}

void drawMenuSoil(cairo_t* cr, Light light)
{
    // The soil under the grass, its layers and strata, calm: the buttons sit on it.
    const double depths[3] = {kGroundY, kGroundY + 30, kGroundY + 58};
    Wave boundaries[3];
    for (int i = 0; i < 3; ++i) boundaries[i] = {depths[i] + (i == 0 ? 0 : 3), i == 0 ? 1.2 : 2.6, 160.0 + 40 * i, 1.1 * i + 0.5};
    for (int i = 0; i < 3; ++i) {
        const Colour soil = lit(palette::soil[i], light);
        const Outline layer = band(boundaries[i], i < 2 ? &boundaries[i + 1] : nullptr);
        fillFlat(cr, Shape{layer}, soil);
        paintRim(cr, Shape{layer}, lighter(soil, 0.12), 0, 4);
    }
    Random random(3031);
    for (int i = 0; i < 90; ++i) {
        const double x = random.between(0, 480), y = random.between(kGroundY + 10, 318);
        int layer = 0;
        while (layer < 2 && y > boundaries[layer + 1].at(x)) ++layer;
        const Colour soil = lit(palette::soil[layer], light);
        const double r = random.between(0.6, 1.6);
        fillFlat(cr, Shape{ellipse(x, y, r * 1.3, r, 16)}, random.unit() < 0.45 ? lighter(soil, 0.12) : darker(soil, 0.18));
    }
    for (int i = 1; i < 3; ++i) strokeWave(cr, boundaries[i], palette::strata, 1.5);

    // The turf lip hanging over the cut.
    const Swatch grass = lit(palette::grass, light);
    Outline turf;
    turf.push_back({kLeft, kGroundY - 7});
    for (double x = kLeft; x <= kRight; x += 3) {
        const double top = kGroundY - 6 - 2.5 * std::max(0.0, std::sin(x * 0.9)) * (std::sin(x * 0.13) > 0 ? 1 : 0.4);
        turf.push_back({x, top});
    }
    for (double x = kRight; x >= kLeft; x -= 2) turf.push_back({x, kGroundY + 3 + 2.2 * std::fabs(std::sin(x * 3.14159265358979 / 11))});
    const Outline cut = paperPolygon(turf, {1.2, 0.3, 5});
    paintPaper(cr, cut, grass, {.shade = 0.8, .shadeDepth = 0.25, .highlight = 0});
    paintRim(cr, Shape{cut}, withAlpha(grass.light, 0.9), 0, 2.2);
    strokeOutline(cr, Shape{cut}, grass.outline);

    if (light == Light::Night) {
        // Warm light from the mine's lantern and the miner's lamp on the grass round them.
        cairo_save(cr);
        cairo_translate(cr, menu::kCaveX - 20, kGroundY);
        cairo_scale(cr, 1, 0.3);
        cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 2, 0, 0, 110);
        addStop(glow, 0, withAlpha(palette::lampGlow, 0.35));
        addStop(glow, 1, withAlpha(palette::lampGlow, 0));
        cairo_set_source(cr, glow);
        cairo_arc(cr, 0, 0, 110, 0, 2 * 3.14159265358979);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        cairo_restore(cr);
    }
}

void drawMenuGround(cairo_t* cr, Light light)
{
    drawMenuHills(cr, light);
    drawRockFace(cr, light);
    drawMenuSoil(cr, light);
}

} // namespace

void drawMenuSkyDay(Canvas& canvas) { drawMenuSky(canvas.cr(), Light::Day); }
void drawMenuSkyNight(Canvas& canvas) { drawMenuSky(canvas.cr(), Light::Night); }
void drawMenuGroundDay(Canvas& canvas) { drawMenuGround(canvas.cr(), Light::Day); }
void drawMenuGroundNight(Canvas& canvas) { drawMenuGround(canvas.cr(), Light::Night); }

} // namespace art
