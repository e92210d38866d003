// services-sheet: the desktop's game services in the dialogs' look. The large board the
// achievements and best-scores lists stand on, the slim plank of an unlock notice, the medallions
// an achievement's picture sits in (gold once it is won, stone while it is not), the little star
// that counts an achievement's tier, the round gold buttons that turn the list's pages, and the
// gold, silver and bronze medals of the three best scores.
#include <cmath>
#include <string>

#include "art/DialogParts.h"
#include "art/Paint.h"
#include "art/Pictures.h"

namespace art {

namespace {

// The board holds a title, five rows of two achievements and a row of page buttons, and still
// fits the narrowest screen (427 units) with room on both sides.
constexpr double kBoardWidth = 404, kBoardHeight = 292;

// The notice: a medallion and two lines of text on a plank that slides in from the top edge.
constexpr double kPlankWidth = 232, kPlankHeight = 48, kPlankRadius = 12, kPlankFrame = 5;

// The medallion: 36 units across, its rim a sixth of the radius.
constexpr double kMedallionRadius = 18, kMedallionRim = 4;

constexpr double kStarRadius = 4;
constexpr double kPageButtonRadius = 14;
constexpr double kMedalRadius = 9;

// The plank: wood round a parchment strip, its shadow falling down to the right.
sheetpack::RgbaImage drawNoticePlank()
{
    Canvas canvas(static_cast<int>(kPlankWidth) + 6, static_cast<int>(kPlankHeight) + 8);
    cairo_t* cr = canvas.cr();
    const double x = 2, y = 2;
    for (int i = 0; i < 4; ++i) {
        const double grow = 2.5 - i * 0.6;
        fillFlat(cr, Shape{roundedBox(x + 1.5 - grow, y + 3 - grow, kPlankWidth + 2 * grow, kPlankHeight + 2 * grow, kPlankRadius + grow)},
                 withAlpha(palette::wood.outline, 0.08));
    }
    const Outline board = roundedBox(x, y, kPlankWidth, kPlankHeight, kPlankRadius);
    paintPaper(cr, board, palette::wood, {.outlineWidth = 0, .shadeDepth = 0.1, .highlight = 0});
    paintRim(cr, Shape{board}, withAlpha(palette::wood.light, 0.7), 1.2, 1.4);
    paintRim(cr, Shape{board}, withAlpha(palette::wood.shade, 0.8), -1.2, -1.5);
    strokeOutline(cr, Shape{board}, palette::wood.outline, kOutlineWidth);

    const Outline groove = roundedBox(x + kPlankFrame - 1.2, y + kPlankFrame - 1.2, kPlankWidth - 2 * kPlankFrame + 2.4,
                                      kPlankHeight - 2 * kPlankFrame + 2.4, kPlankRadius - kPlankFrame + 1.2);
    fillFlat(cr, Shape{groove}, palette::wood.outline);
    const Outline sheet = roundedBox(x + kPlankFrame, y + kPlankFrame, kPlankWidth - 2 * kPlankFrame, kPlankHeight - 2 * kPlankFrame,
                                     kPlankRadius - kPlankFrame);
    cairo_pattern_t* paper = cairo_pattern_create_linear(0, y + kPlankFrame, 0, y + kPlankHeight - kPlankFrame);
    addStop(paper, 0, lighter(palette::parchment, 0.35));
    addStop(paper, 1, palette::parchment);
    cairo_save(cr);
    appendOutline(cr, sheet);
    cairo_set_source(cr, paper);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(paper);
    strokeOutline(cr, Shape{sheet}, withAlpha(palette::wood.shade, 0.6), 0.8);
    return canvas.image();
}

// A medallion: the rim in `rim`'s tones round a sunk disc of parchment.
sheetpack::RgbaImage drawMedallion(const Swatch& rim, Colour disc)
{
    const int size = static_cast<int>(2 * kMedallionRadius) + 4;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double c = size / 2.0;
    paintPaper(cr, ellipse(c, c, kMedallionRadius, kMedallionRadius), rim);
    const double inner = kMedallionRadius - kMedallionRim;
    // The disc sits below the rim: darker at its top, where the rim's edge overhangs it.
    cairo_pattern_t* sunk = cairo_pattern_create_linear(0, c - inner, 0, c + inner);
    addStop(sunk, 0, darker(disc, 0.22));
    addStop(sunk, 0.35, disc);
    addStop(sunk, 1, lighter(disc, 0.25));
    cairo_save(cr);
    appendOutline(cr, ellipse(c, c, inner, inner));
    cairo_set_source(cr, sunk);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(sunk);
    strokeOutline(cr, Shape{ellipse(c, c, inner, inner)}, rim.outline, 1.0);
    return canvas.image();
}

sheetpack::RgbaImage drawTierStar()
{
    const int size = static_cast<int>(2 * kStarRadius) + 4;
    Canvas canvas(size, size);
    paintPaper(canvas.cr(), star(size / 2.0, size / 2.0 + 0.3, kStarRadius, kStarRadius * 0.48, 5), palette::gold,
               {.outlineWidth = 1.0, .highlightSize = 0.4});
    return canvas.image();
}

// A chunky arrow pointing left (or right), centred on (cx, cy).
void drawArrow(cairo_t* cr, double cx, double cy, bool forward, const Swatch& colours, double darken)
{
    const double s = forward ? 1 : -1;
    const Outline arrow{{cx - 6 * s, cy - 3}, {cx + 0.5 * s, cy - 3}, {cx + 0.5 * s, cy - 8}, {cx + 8 * s, cy},
                        {cx + 0.5 * s, cy + 8}, {cx + 0.5 * s, cy + 3}, {cx - 6 * s, cy + 3}};
    inkShape(cr, Shape{paperPolygon(arrow, {1.4, 0, 3})}, colours, darken);
}

// A medal of the best-scores list: a coin in `metal`'s tones with a ring stamped into it.
sheetpack::RgbaImage drawMedal(const Swatch& metal)
{
    const int size = static_cast<int>(2 * kMedalRadius) + 4;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double c = size / 2.0;
    paintPaper(cr, ellipse(c, c, kMedalRadius, kMedalRadius), metal, {.outlineWidth = 1.2});
    strokeOutline(cr, Shape{ellipse(c, c, kMedalRadius - 2.6, kMedalRadius - 2.6)}, withAlpha(metal.shade, 0.9), 0.8);
    return canvas.image();
}

} // namespace

std::vector<sheetpack::NamedImage> servicesSheetFrames()
{
    std::vector<sheetpack::NamedImage> frames;
    frames.push_back({"services-board.png", drawDialogPanel(kBoardWidth, kBoardHeight)});
    frames.push_back({"notice-plank.png", drawNoticePlank()});
    frames.push_back({"medallion-won.png", drawMedallion(palette::gold, palette::parchment)});
    frames.push_back({"medallion-locked.png", drawMedallion(palette::stone, darker(palette::parchmentShade, 0.18))});
    frames.push_back({"tier-star.png", drawTierStar()});
    for (const bool forward : {false, true}) {
        for (const bool pressed : {false, true}) {
            const std::string name = std::string(forward ? "page-forward-btn-" : "page-back-btn-") + (pressed ? "1.png" : "0.png");
            frames.push_back({name, drawRoundButton(kPageButtonRadius, palette::buttonGold, pressed,
                                                    [forward](cairo_t* cr, double cx, double cy, const Swatch& colours, double darken) {
                                                        drawArrow(cr, cx, cy, forward, colours, darken);
                                                    })});
        }
    }
    frames.push_back({"medal-gold.png", drawMedal(palette::gold)});
    frames.push_back({"medal-silver.png", drawMedal(palette::silver)});
    frames.push_back({"medal-bronze.png", drawMedal(palette::bronze)});
    return frames;
}

} // namespace art
