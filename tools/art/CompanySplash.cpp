// The maker's splash: the Nembrisk mark (a cut gem over a crossed pickaxe in a gold ring) with
// the wordmark and its "games" line, centred on a warm sunburst. The sunburst is the stretched
// "company-splash.png"; the mark and the wordmark are "company-emblem.png", which the scene file
// "CompanySplashScene" places over it unstretched.
#include <cmath>
#include <tuple>

#include "art/Emblems.h"
#include "art/Lettering.h"
#include "art/Paint.h"
#include "art/Pictures.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMarkX = kScreenWidth / 2.0;
constexpr double kMarkY = 116;
constexpr double kRingRadius = 60;

void drawWarmBackground(cairo_t* cr)
{
    cairo_pattern_t* glow = cairo_pattern_create_radial(kMarkX, kMarkY + 20, 10, kMarkX, kMarkY + 20, 330);
    addStop(glow, 0, palette::warmCentre);
    addStop(glow, 0.45, mix(palette::warmCentre, palette::warmEdge, 0.45));
    addStop(glow, 1, palette::warmEdge);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);

    // Soft rays from behind the mark, fading outwards.
    cairo_save(cr);
    cairo_pattern_t* fade = cairo_pattern_create_radial(kMarkX, kMarkY, 40, kMarkX, kMarkY, 320);
    addStop(fade, 0, withAlpha(palette::warmRay, 0.5));
    addStop(fade, 1, withAlpha(palette::warmRay, 0));
    constexpr int kRays = 18;
    for (int i = 0; i < kRays; ++i) {
        const double a0 = 2 * kPi * i / kRays, a1 = a0 + kPi / kRays;
        cairo_move_to(cr, kMarkX, kMarkY);
        cairo_line_to(cr, kMarkX + 600 * std::cos(a0), kMarkY + 600 * std::sin(a0));
        cairo_line_to(cr, kMarkX + 600 * std::cos(a1), kMarkY + 600 * std::sin(a1));
        cairo_close_path(cr);
    }
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
}

void drawMark(cairo_t* cr)
{
    // A soft shadow under the ring lifts it off the background.
    fillFlat(cr, Shape{ellipse(kMarkX + 2, kMarkY + 5, kRingRadius + 2, kRingRadius + 2)}, hex(0x7A3A10, 0.25));

    paintPaper(cr, paperEllipse(kMarkX, kMarkY, kRingRadius, kRingRadius, {0, 0.4, 3}), palette::gold,
               {.outlineWidth = 2, .shadeDepth = 0.06, .highlightSize = 1.4});

    // The inner disc: deep blue night sky, so the gem glows against it.
    const Outline disc = paperEllipse(kMarkX, kMarkY, kRingRadius - 9, kRingRadius - 9, {0, 0.3, 4});
    cairo_pattern_t* sky = cairo_pattern_create_radial(kMarkX - 15, kMarkY - 20, 5, kMarkX, kMarkY, kRingRadius);
    addStop(sky, 0, palette::nightSkyHorizon);
    addStop(sky, 1, palette::nightSkyTop);
    cairo_save(cr);
    appendOutline(cr, disc);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(sky);
    for (const auto& [x, y, r] : {std::tuple{-30.0, -22.0, 1.2}, {26.0, -30.0, 1.0}, {34.0, 8.0, 0.9}, {-36.0, 12.0, 0.8}, {10.0, -40.0, 0.7}}) {
        fillFlat(cr, Shape{star(kMarkX + x, kMarkY + y, r * 2.2, r * 0.8, 4)}, palette::star);
    }
    paintRim(cr, Shape{disc}, hex(0x000000, 0.35), 2.5, 3);
    strokeOutline(cr, Shape{disc}, palette::gold.outline, 2);

    // Crossed pickaxe behind the gem.
    cairo_save(cr);
    appendOutline(cr, disc);
    cairo_clip(cr);
    drawPickaxe(cr, kMarkX - 30, kMarkY + 36, kMarkX + 18, kMarkY - 20, 46);
    cairo_restore(cr);

    drawGem(cr, kMarkX, kMarkY + 6, 52, palette::diamond);
    drawSparkle(cr, kMarkX - 17, kMarkY - 12, 9);
    drawSparkle(cr, kMarkX + 40, kMarkY - 42, 6, 0.9);
}

void drawWordmark(cairo_t* cr)
{
    const Shape word = centredOn(textShape("NEMBRISK", typefaces::rounded, 50, 3), kMarkX, 218);
    LetteringStyle style;
    style.top = hex(0xFFF8E6);
    style.bottom = hex(0xFFD98A);
    style.outline = palette::wordmark;
    style.outlineWidth = 1.8;
    style.depth = hex(0x8A4A1C);
    style.depthUnits = 4;
    style.shadow = hex(0x7A3A10, 0.3);
    style.shadowUnits = 2;
    style.highlight = Colour{1, 1, 1, 0.8};
    style.shade = hex(0xC07A2A, 0.35);
    style.weight = 1.6;
    style.bevel = 0;
    paintLettering(cr, word, style);

    const Shape games = centredOn(textShape("games", typefaces::rounded, 17, 7), kMarkX, 262);
    const Bounds g = boundsOf(games);
    LetteringStyle small;
    small.top = palette::wordmark;
    small.bottom = palette::wordmark;
    small.outline = palette::wordmark;
    small.outlineWidth = 0;
    small.bevel = 0;
    small.weight = 0.7;
    paintLettering(cr, games, small);
    // Rounded bars either side of the line.
    for (const double side : {-1.0, 1.0}) {
        const double inner = side < 0 ? g.x - 12 : g.x + g.width + 12;
        const double outer = inner + side * 46;
        const Outline bar = roundedBox(std::min(inner, outer), g.centreY() - 1.6, 46, 3.2, 1.6);
        fillFlat(cr, Shape{bar}, palette::wordmark);
        fillFlat(cr, Shape{ellipse(outer + side * 7, g.centreY(), 2.4, 2.4)}, palette::wordmark);
    }
}

} // namespace

void drawCompanySplash(Canvas& canvas) { drawWarmBackground(canvas.cr()); }

std::vector<SplashPart> companySplashParts()
{
    // The emblem's canvas, in the layout: from just above the ring to below the "games" line.
    constexpr double kLeft = 40, kTop = 48;
    constexpr int kWidth = 400, kHeight = 230;
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, -kLeft, -kTop);
    drawMark(cr);
    drawWordmark(cr);
    std::vector<SplashPart> parts;
    parts.push_back({"company-emblem.png", kLeft + kWidth / 2.0, kScreenHeight - (kTop + kHeight / 2.0), canvas.image()});
    return parts;
}

} // namespace art
