// The TNT blast in nine frames, 80 x 80 units each: a round flash (white core, yellow, orange, red
// rim) swells, breaks into grey puffs of smoke and flying sparks, and fades away.
#include <cmath>
#include <string>

#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Random.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kFrameSize = 80;
constexpr double kCentre = kFrameSize / 2.0;
constexpr int kFrames = 9;

// How the blast develops, frame by frame.
struct Stage {
    double flash;       // radius of the fire ball; 0 once it is gone
    double breakUp;     // 0: one round ball; 1: torn into separate tongues of flame
    double smoke;       // how far the smoke puffs have rolled out; 0: none yet
    double smokeAlpha;
    double sparks;      // how far the sparks have flown; 0: none
    double sparkAlpha;
};

constexpr Stage kStages[kFrames] = {
    {10, 0, 0, 0, 0, 0},
    {20, 0, 0, 0, 0, 0},
    {29, 0.1, 0, 0, 27, 1},
    {33, 0.45, 20, 0.9, 31, 1},
    {27, 0.8, 25, 1, 33.5, 0.9},
    {18, 1, 28, 1, 35, 0.7},
    {10, 1, 30, 0.85, 36, 0.45},
    {4, 1, 31, 0.6, 36.5, 0.2},
    {0, 1, 32, 0.3, 0, 0},
};

// A fire ball with a ragged rim; `breakUp` deepens the notches between its tongues.
Outline fireBall(double radius, double breakUp, double spikes, std::uint64_t seed)
{
    Random random(seed);
    Outline out;
    const int tongues = 11;
    double phase[tongues];
    for (double& p : phase) p = random.between(0.75, 1.15);
    for (int i = 0; i < 132; ++i) {
        const double a = 2 * kPi * i / 132;
        const double along = a / (2 * kPi) * tongues;
        const int tongue = static_cast<int>(along) % tongues;
        const double bump = std::pow(std::sin(kPi * (along - std::floor(along))), 0.6);
        const double r = radius * phase[tongue] * (1 - spikes * (1 - bump) * (0.25 + 0.5 * breakUp));
        out.push_back({kCentre + r * std::cos(a), kCentre + r * std::sin(a)});
    }
    return out;
}

void drawFlash(cairo_t* cr, const Stage& stage, int frame)
{
    if (stage.flash <= 0) return;
    const double r = stage.flash;
    // Outer glow, then the rings from the rim in: red, orange, yellow, white.
    const double glowRadius = std::min(r * 1.45, kCentre - 1);
    cairo_pattern_t* glow = cairo_pattern_create_radial(kCentre, kCentre, r * 0.5, kCentre, kCentre, glowRadius);
    addStop(glow, 0, withAlpha(palette::flameYellow, 0.6));
    addStop(glow, 1, withAlpha(palette::flameOrange, 0));
    cairo_set_source(cr, glow);
    cairo_arc(cr, kCentre, kCentre, glowRadius, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);

    const std::uint64_t seed = 10 + frame;
    const Shape rim{fireBall(r, stage.breakUp, 0.55, seed)};
    strokeOutline(cr, rim, palette::flameRim, kOutlineWidth * 1.4);
    const Swatch red{palette::flameRed, palette::flameOrange, darker(palette::flameRed, 0.2), palette::flameRim};
    fillBody(cr, rim, red);
    const Shape orange{fireBall(r * 0.8, stage.breakUp, 0.4, seed + 1)};
    fillFlat(cr, orange, palette::flameOrange);
    const Shape yellow{fireBall(r * 0.58, stage.breakUp * 0.6, 0.3, seed + 2)};
    fillFlat(cr, yellow, palette::flameYellow);
    const double core = r * (0.44 - 0.24 * stage.breakUp);
    fillFlat(cr, Shape{fireBall(core, 0, 0.15, seed + 3)}, palette::flameCore);
    paintRim(cr, rim, withAlpha(palette::flameRim, 0.45), -r * 0.1, -r * 0.1);
}

void drawSmoke(cairo_t* cr, const Stage& stage)
{
    if (stage.smoke <= 0) return;
    Random random(77);
    // One group for the whole cloud, so fading puffs do not show through each other.
    cairo_push_group(cr);
    const auto puff = [&](double a, double d, double size, std::uint64_t seed) {
        const double x = kCentre + d * std::cos(a), y = kCentre + d * std::sin(a) - (stage.smoke - 20) * 0.25;
        paintPaper(cr, paperEllipse(x, y, size, size * 0.92, {0, 0.5, seed}), palette::smoke,
                   {.shadeDepth = 0.2, .highlight = 0.6, .highlightSize = 0.9});
    };
    const int outer = 9;
    for (int i = 0; i < outer; ++i) {
        const double a = 2 * kPi * (i + random.between(-0.2, 0.2)) / outer;
        puff(a, stage.smoke * random.between(0.55, 0.75), (5 + stage.smoke * 0.3) * random.between(0.8, 1.1), i + 3);
    }
    // As the fire dies the middle of the cloud fills in.
    if (stage.breakUp >= 1) {
        const double fill = (stage.smoke - 26) / 6;
        for (int i = 0; i < 4; ++i) {
            puff(2 * kPi * i / 4 + 0.6, 6 + 3 * fill, 6 + 4 * fill, i + 20);
        }
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, stage.smokeAlpha);
}

void drawSparks(cairo_t* cr, const Stage& stage)
{
    if (stage.sparks <= 0) return;
    Random random(91);
    const int sparks = 12;
    for (int i = 0; i < sparks; ++i) {
        const double a = 2 * kPi * (i + random.between(-0.3, 0.3)) / sparks;
        const double d = stage.sparks * random.between(0.8, 1.05);
        const double x = kCentre + d * std::cos(a), y = kCentre + d * std::sin(a);
        // A short streak back toward the centre, then the bright head.
        const double tail = 2 + stage.sparks * 0.12;
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, x - tail * std::cos(a), y - tail * std::sin(a));
        cairo_line_to(cr, x, y);
        cairo_set_line_width(cr, 2.6);
        setSource(cr, withAlpha(palette::flameOrange, stage.sparkAlpha));
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 1.2);
        setSource(cr, withAlpha(palette::spark, stage.sparkAlpha));
        cairo_stroke(cr);
        cairo_restore(cr);
        const double r = 2.4 * (0.6 + 0.4 * stage.sparkAlpha);
        fillFlat(cr, Shape{star(x, y, r, r * 0.4, 4, a)}, withAlpha(palette::spark, stage.sparkAlpha));
    }
}

sheetpack::RgbaImage drawFrame(int frame)
{
    Canvas canvas(kFrameSize, kFrameSize);
    cairo_t* cr = canvas.cr();
    const Stage& stage = kStages[frame];
    drawSmoke(cr, stage);
    drawSparks(cr, stage);
    drawFlash(cr, stage, frame);
    return canvas.image();
}

} // namespace

std::vector<sheetpack::NamedImage> explosionFrames()
{
    std::vector<sheetpack::NamedImage> frames;
    for (int i = 0; i < kFrames; ++i) frames.push_back({"tnt-explosion-" + std::to_string(i) + ".png", drawFrame(i)});
    return frames;
}

} // namespace art
