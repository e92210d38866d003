#include <cmath>

#include "art/Paint.h"
#include "art/Random.h"
#include "art/Scenery.h"
#include "art/Waves.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLeft = kWaveLeft, kRight = kWaveRight;


} // namespace

void drawHills(cairo_t* cr, double groundY, Light light)
{
    // Far hills: soft, pale and low in contrast, so the near ground stands forward.
    const Wave far{groundY - 38, 12, 260, 0.8};
    const Swatch farTone = lit(palette::hillFar, light);
    const Outline farHills = band(far, nullptr);
    fillFlat(cr, Shape{farHills}, farTone.base);
    paintRim(cr, Shape{farHills}, withAlpha(farTone.light, 0.8), 0, 3);
    strokeOutline(cr, Shape{farHills}, withAlpha(farTone.outline, 0.7), 1.2);

    // A few round trees on the far hills.
    Random random(77);
    for (const double x : {30.0, 52.0, 118.0, 262.0, 292.0, 318.0}) {
        const double y = far.at(x) + 3, r = random.between(6, 9);
        const Swatch tree = lit(palette::hillNear, light);
        paintPaper(cr, Outline{roundedBox(x - 1.2, y - 2, 2.4, r + 4, 1)}, lit(palette::wood, light), {.outlineWidth = 1, .highlight = 0});
        paintPaper(cr, paperEllipse(x, y - r, r * 0.85, r, {0, 0.4, static_cast<std::uint64_t>(x)}), tree,
                   {.outlineWidth = 1.2, .shadeDepth = 0.2, .highlightSize = 0.7});
    }

    const Wave near{groundY - 16, 8, 190, 2.1};
    const Swatch nearTone = lit(palette::hillNear, light);
    const Outline nearHills = band(near, nullptr);
    fillBody(cr, Shape{nearHills}, nearTone);
    paintRim(cr, Shape{nearHills}, withAlpha(nearTone.light, 0.9), 0, 2.5);
    strokeOutline(cr, Shape{nearHills}, nearTone.outline, kOutlineWidth);
}

void drawGround(cairo_t* cr, double groundY, Light light)
{
    // Soil layers, top to deepest; each boundary wavers a little.
    const double depths[4] = {groundY, groundY + 36, groundY + 74, groundY + 110};
    Wave boundaries[4];
    for (int i = 0; i < 4; ++i) boundaries[i] = {depths[i] + (i == 0 ? 0 : 3), i == 0 ? 1.2 : 3.2, 150.0 + 35 * i, 1.3 * i + 0.4};
    for (int i = 0; i < 4; ++i) {
        const Colour soil = lit(palette::soil[i], light);
        const Outline layer = band(boundaries[i], i < 3 ? &boundaries[i + 1] : nullptr);
        fillFlat(cr, Shape{layer}, soil);
        // Lighter just under the boundary above, darker over the one below: each layer a soft slab.
        paintRim(cr, Shape{layer}, withAlpha(lighter(soil, 0.12), 1), 0, 4);
    }

    // Pebbles and flecks, lighter and darker than the soil around them.
    Random random(2024);
    for (int i = 0; i < 170; ++i) {
        const double x = random.between(0, 480), y = random.between(groundY + 12, 318);
        int layer = 0;
        while (layer < 3 && y > boundaries[layer + 1].at(x)) ++layer;
        const Colour soil = lit(palette::soil[layer], light);
        const double r = random.between(0.8, 2.2);
        const bool bright = random.unit() < 0.45;
        fillFlat(cr, Shape{rotated(ellipse(x, y, r * 1.4, r), x, y, random.between(-0.5, 0.5))},
                 bright ? lighter(soil, 0.14) : darker(soil, 0.2));
    }

    // Strata: the boundaries and a few short streaks inside the layers.
    for (int i = 1; i < 4; ++i) strokeWave(cr, boundaries[i], palette::strata, 1.6);
    for (int i = 0; i < 14; ++i) {
        const double x = random.between(0, 460), length = random.between(18, 40);
        const int layer = random.below(4);
        const double y = depths[layer] + random.between(10, 26);
        cairo_save(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + length * 0.3, y - 1.5, x + length * 0.7, y + 1.5, x + length, y);
        cairo_set_line_width(cr, 1.1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setSource(cr, palette::strata);
        cairo_stroke(cr);
        cairo_restore(cr);
    }

    // Grass: a thick turf lip hanging over the cut, tufts on its top edge, roots below.
    const Swatch grass = lit(palette::grass, light);
    for (int i = 0; i < 16; ++i) {
        const double x = random.between(0, 480), length = random.between(5, 12);
        cairo_save(cr);
        cairo_move_to(cr, x, groundY + 4);
        cairo_curve_to(cr, x + 2, groundY + length * 0.5, x - 2, groundY + length * 0.8, x + 1, groundY + length);
        cairo_set_line_width(cr, 1.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setSource(cr, withAlpha(lit(hex(0x3E2310), light), 0.6));
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    Outline turf;
    turf.push_back({kLeft, groundY - 7});
    for (double x = kLeft; x <= kRight; x += 3) {
        // Tufts poke up in little triangles.
        const double top = groundY - 6 - 2.5 * std::max(0.0, std::sin(x * 0.9)) * (std::sin(x * 0.13) > 0 ? 1 : 0.4);
        turf.push_back({x, top});
    }
    for (double x = kRight; x >= kLeft; x -= 2) {
        const double scallop = 2.2 * std::fabs(std::sin(x * kPi / 11));
        turf.push_back({x, groundY + 3 + scallop});
    }
    paintPaper(cr, paperPolygon(turf, {1.2, 0.3, 5}), grass, {.shade = 0.8, .shadeDepth = 0.25, .highlight = 0});
    // A lighter top edge where the sun hits the grass.
    paintRim(cr, Shape{paperPolygon(turf, {1.2, 0.3, 5})}, withAlpha(grass.light, 0.9), 0, 2.2);
    strokeOutline(cr, Shape{paperPolygon(turf, {1.2, 0.3, 5})}, grass.outline);
}

} // namespace art
