/*
 * Paints four kinds of buried object straight onto the caller's cairo context, back to front: the
 * body first, then marks and glints over it. Gold and stone share one helper that scatters corners
 * round an ellipse, and all their variation comes from the caller's seed, while the diamond and
 * the bone use no random numbers. Details are mostly set as fractions of the given size, so they
 * grow with the object.
 */
#include "art/LevelObjects.h"

#include <cmath>

#include "art/Emblems.h"
#include "art/Paint.h"
#include "art/Random.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Corners round a centre at irregular radii and angles: a lump.
Outline lump(double cx, double cy, double size, int corners, double irregularity, std::uint64_t seed)
{
    Random random(seed);
    Outline points;
    const double turn = random.between(0, 2 * kPi);
    for (int i = 0; i < corners; ++i) {
        // The jitter is at most a quarter of a step either way, so neighbouring corners stay at
        // least half a step apart and keep their order round the centre. With 8 corners a step is
        // 45 degrees and the jitter at most 11.25.
        const double angle = turn + 2 * kPi * (i + random.between(-0.25, 0.25)) / corners;
        const double r = size / 2 * random.between(1 - irregularity, 1);
        // The 0.82 flattens the lump, so it is wider than it is tall.
        points.push_back({cx + r * std::cos(angle), cy + r * 0.82 * std::sin(angle)});
    }
    return points;
}

} // namespace

void drawGoldNugget(cairo_t* cr, double cx, double cy, double size, std::uint64_t seed)
{
    const Outline nugget = paperPolygon(lump(cx, cy, size, 8, 0.32, seed), {size * 0.16, size * 0.02, seed});
    paintPaper(cr, nugget, palette::gold, {.shadeDepth = 0.14, .highlightSize = 1.1});
    // Two dimples that catch the light, so it reads as metal rather than cheese.
    Random random(seed + 99);
    for (int i = 0; i < 2; ++i) {
        const double x = cx + size * random.between(-0.2, 0.22), y = cy + size * random.between(-0.05, 0.2);
        const double r = size * random.between(0.06, 0.09);
        fillFlat(cr, Shape{ellipse(x, y, r, r * 0.75)}, withAlpha(palette::gold.shade, 0.8));
        fillFlat(cr, Shape{ellipse(x - r * 0.3, y - r * 0.3, r * 0.45, r * 0.3)}, withAlpha(palette::gold.light, 0.9));
    }
    drawSparkle(cr, cx - size * 0.28, cy - size * 0.28, size * 0.22, 0.9);
}

void drawStone(cairo_t* cr, double cx, double cy, double size, std::uint64_t seed)
{
    const Outline stone = paperPolygon(lump(cx, cy, size, 9, 0.18, seed), {size * 0.22, size * 0.015, seed});
    paintPaper(cr, stone, palette::stone, {.shadeDepth = 0.13, .highlight = 0.8});
    // A chip line and a few flecks.
    Random random(seed + 7);
    cairo_save(cr);
    // Below a size of 18 the width stops shrinking and stays at 0.9.
    cairo_set_line_width(cr, std::max(0.9, size * 0.05));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, withAlpha(palette::stone.outline, 0.55));
    const double x0 = cx + size * 0.05, y0 = cy - size * 0.05;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + size * 0.14, y0 + size * 0.1);
    cairo_line_to(cr, x0 + size * 0.12, y0 + size * 0.24);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double r = size * 0.035;
        fillFlat(cr, Shape{ellipse(cx + size * random.between(-0.3, 0.3), cy + size * random.between(-0.2, 0.25), r, r)},
                 withAlpha(palette::stone.shade, 0.8));
    }
    cairo_restore(cr);
}

void drawDiamond(cairo_t* cr, double cx, double cy, double size)
{
    drawGem(cr, cx, cy, size, palette::diamond);
    drawSparkle(cr, cx - size * 0.3, cy - size * 0.3, size * 0.32);
}

void drawBone(cairo_t* cr, double cx, double cy, double length, double angle)
{
    const double half = length / 2, shaft = length * 0.11, knob = length * 0.13;
    Shape bone;
    // The shaft ends at the knobs' centres, so the knobs' outer edges give the full length: for
    // 100, the centres lie 37 from the middle and the edges 50.
    bone.push_back(roundedBox(cx - half + knob, cy - shaft, length - 2 * knob, shaft * 2, shaft * 0.6));
    for (const double end : {-1.0, 1.0}) {
        const double x = cx + end * (half - knob);
        bone.push_back(ellipse(x, cy - knob * 0.62, knob, knob));
        bone.push_back(ellipse(x, cy + knob * 0.62, knob, knob));
    }
    for (Outline& part : bone) part = rotated(part, cx, cy, angle);
    // Outline under everything, then the body: the parts read as one bone.
    strokeOutline(cr, bone, palette::bone.outline, kOutlineWidth * 2);
    // Covers the inner half of the doubled stroke and the seams where the parts overlap.
    fillBody(cr, bone, palette::bone);
    // The rim offsets ignore the angle, so the shading keeps its direction however the bone lies.
    paintRim(cr, bone, withAlpha(palette::bone.shade, 0.8), -length * 0.03, -length * 0.04);
    paintRim(cr, bone, withAlpha(palette::bone.light, 0.9), length * 0.02, length * 0.03);
}

} // namespace art
