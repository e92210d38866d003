/*
 * Paints a sky, a sun or a single cloud onto a cairo context, over whatever is already there. The
 * sky covers the whole clip area, so it has to come before the others. Whatever looks scattered
 * comes from seeded generators, so the same arguments repeat the same picture.
 */
#include <cmath>

#include "art/Paint.h"
#include "art/Random.h"
#include "art/Scenery.h"

namespace art {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void drawSky(cairo_t* cr, double horizonY, Light light)
{
    const bool day = light == Light::Day;
    // Below horizonY cairo carries on with the gradient's last colour, so the paint leaves no gap
    // there.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizonY);
    addStop(sky, 0, day ? palette::daySkyTop : palette::nightSkyTop);
    addStop(sky, 1, day ? palette::daySkyHorizon : palette::nightSkyHorizon);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    if (day) return;
    Random random(404);
    for (int i = 0; i < 60; ++i) {
        // Each star draws x, y, size and then opacity; an extra draw or another order would move
        // the stars after it.
        const double x = random.between(0, 480), y = random.between(0, horizonY * 0.8), r = random.between(0.5, 1.6);
        fillFlat(cr, Shape{star(x, y, r * 2, r * 0.7, 4)}, withAlpha(palette::star, random.between(0.6, 1)));
    }
}

void drawSun(cairo_t* cr, double cx, double cy, double radius)
{
    // The discs reach 1.96, 1.64 and 1.32 radii and overlap, so the faint glow thickens towards
    // the sun.
    for (int ring = 3; ring >= 1; --ring) {
        fillFlat(cr, Shape{ellipse(cx, cy, radius * (1 + 0.32 * ring), radius * (1 + 0.32 * ring))},
                 withAlpha(palette::sunGlow, 0.16));
    }
    // Chunky rays, then the disc over them.
    Shape rays;
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12, spread = 0.13;
        rays.push_back({{cx + radius * 1.05 * std::cos(a - spread), cy + radius * 1.05 * std::sin(a - spread)},
                        {cx + radius * 1.5 * std::cos(a), cy + radius * 1.5 * std::sin(a)},
                        {cx + radius * 1.05 * std::cos(a + spread), cy + radius * 1.05 * std::sin(a + spread)}});
    }
    fillFlat(cr, rays, withAlpha(palette::sun, 0.8));
    const Swatch sun{palette::sun, palette::sunGlow, hex(0xF7B733), hex(0xE59A1E)};
    paintPaper(cr, paperEllipse(cx, cy, radius, radius, {0, 0.5, 12}), sun, {.outlineWidth = 1.2, .shadeDepth = 0.1, .highlightSize = 1.3});
}

void drawCloud(cairo_t* cr, double cx, double cy, double width, std::uint64_t seed, Light light)
{
    Random random(seed);
    Shape puffs;
    const int count = 5;
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count - 0.5;
        // t runs from -0.4 to 0.4, so before the random factor a puff's radius is 0.2 of the width
        // in the middle and 0.2 - 0.28 * 0.16 = 0.155 at the ends.
        const double r = width * (0.2 - 0.28 * t * t) * random.between(0.9, 1.12);
        const double y = cy - r * 0.55 + width * 0.02 * random.between(-1, 1);
        puffs.push_back(paperEllipse(cx + t * width * 0.78, y, r, r, {0, 0.3, seed + i}));
    }
    // A flat base so the cloud sits on the air.
    puffs.push_back(roundedBox(cx - width * 0.46, cy - width * 0.1, width * 0.92, width * 0.16, width * 0.08));
    Swatch tone = palette::cloud;
    if (light == Light::Night) tone = {hex(0x4A5A8C), hex(0x6F7FB0), hex(0x34426E), hex(0x1E2848)};
    // Stroked first at double width: the fill then hides the inner half and the lines where puffs
    // overlap.
    strokeOutline(cr, puffs, withAlpha(tone.outline, 0.9), kOutlineWidth * 2);
    fillFlat(cr, puffs, tone.base);
    paintRim(cr, puffs, tone.shade, -width * 0.02, -width * 0.07);
}

} // namespace art
