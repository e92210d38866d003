// The level's interface in level-sheet: the pause button, the time banner with its read-out
// icons, the goal's symbol and the "goal reached" medal, the dark cover over the playfield, the
// shelf under the dynamite sticks, the plate kept behind warnings and the high-score plate the
// mouse pulls across the screen.
//
// The banner is two wooden signs hanging on ropes from above the screen, one each side of the
// winch: the winch and the miner stand in the gap between them. Each sign has two dark slots for
// read-outs; LevelScene.scene puts an icon at each slot's left end and the label after it:
//   time-banner.png, 304 x 64, anchor (0.5, 0.34375) (the signs' middle); in the sprite's own
//   coordinates the slots' middles are at y 30.5 (upper) and 13.5 (lower), the left sign's slots
//   run from x 9 to 93, the right sign's from 211 to 295.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "art/ButtonFace.h"
#include "art/Emblems.h"
#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Random.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The banner: canvas, the two signs and their slots, in canvas units (y down).
constexpr int kBannerWidth = 304, kBannerHeight = 64;
constexpr double kSignTop = 22, kSignHeight = 40, kSignWidth = 98;
constexpr double kLeftSignX = 2, kRightSignX = kBannerWidth - 2 - kSignWidth;
constexpr double kSlotInset = 7, kSlotHeight = 15, kUpperSlotTop = kSignTop + 4, kLowerSlotTop = kSignTop + 21;

sheetpack::NamedImage picture(const char* name, int width, int height, auto draw)
{
    Canvas canvas(width, height);
    draw(canvas.cr());
    return {name, canvas.image()};
}

void fillVertical(cairo_t* cr, const Outline& outline, double top, double bottom, Colour from, Colour to)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
    addStop(gradient, 0, from);
    addStop(gradient, 1, to);
    cairo_save(cr);
    appendOutline(cr, outline);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(gradient);
}

// Wavy grain along a board, clipped to it, with a knot.
void paintGrain(cairo_t* cr, const Outline& board, std::uint64_t seed)
{
    const Bounds b = boundsOf(board);
    Random random(seed);
    cairo_save(cr);
    appendOutline(cr, board);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double row = b.y + 2; row < b.y + b.height; row += random.between(2.6, 4)) {
        const double phase = random.between(0, 2 * kPi), amplitude = random.between(0.3, 0.8);
        for (double t = 0; t <= b.width; t += 3) {
            const double y = row + amplitude * std::sin(t / 15 + phase);
            if (t == 0) cairo_move_to(cr, b.x + t, y);
            else cairo_line_to(cr, b.x + t, y);
        }
        setSource(cr, withAlpha(palette::wood.shade, random.between(0.25, 0.5)));
        cairo_set_line_width(cr, random.between(0.5, 0.9));
        cairo_stroke(cr);
    }
    const double kx = b.x + random.between(0.2, 0.8) * b.width, ky = b.y + random.between(0.3, 0.7) * b.height;
    fillFlat(cr, Shape{ellipse(kx, ky, 2.6, 1.4)}, withAlpha(palette::wood.shade, 0.55));
    fillFlat(cr, Shape{ellipse(kx, ky, 0.7, 0.7)}, withAlpha(palette::wood.outline, 0.6));
    cairo_restore(cr);
}

void paintNail(cairo_t* cr, double cx, double cy, double radius = 2)
{
    paintPaper(cr, ellipse(cx, cy, radius, radius), palette::iron, {.outlineWidth = 0.8, .shade = 0.8, .highlightSize = 0.5});
}

// A wooden board: the common finish, grain, a bevel and the outline.
void paintBoard(cairo_t* cr, const Outline& board, std::uint64_t seed)
{
    // A soft shadow below lifts it off the sky.
    fillFlat(cr, Shape{translated(board, 0.8, 1.6)}, withAlpha(palette::wood.outline, 0.3));
    paintPaper(cr, board, palette::wood, {.outlineWidth = 0, .shadeDepth = 0.1, .highlight = 0});
    paintGrain(cr, board, seed);
    paintRim(cr, Shape{board}, withAlpha(palette::wood.light, 0.75), 1.2, 1.4);
    paintRim(cr, Shape{board}, withAlpha(palette::wood.shade, 0.85), -1.2, -1.6);
    strokeOutline(cr, Shape{board}, palette::wood.outline);
}

// A rope from (x, top) down to (x, bottom), twisted.
void drawRope(cairo_t* cr, double x, double top, double bottom)
{
    const Swatch& rope = palette::rope;
    fillFlat(cr, Shape{roundedBox(x - 1.7, top, 3.4, bottom - top, 0.8)}, rope.outline);
    fillFlat(cr, Shape{roundedBox(x - 0.9, top, 1.8, bottom - top, 0.5)}, rope.base);
    cairo_save(cr);
    cairo_set_line_width(cr, 0.5);
    setSource(cr, withAlpha(rope.shade, 0.9));
    for (double y = top + 0.5; y < bottom - 1; y += 2) {
        cairo_move_to(cr, x - 0.9, y);
        cairo_line_to(cr, x + 0.9, y + 1.3);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A read-out slot cut into the board: dark, shaded under its top edge, a light lip below.
void drawSlot(cairo_t* cr, double x, double y, double width, double height)
{
    const Outline slot = roundedBox(x, y, width, height, height * 0.4);
    fillFlat(cr, Shape{translated(slot, 0, 0.9)}, withAlpha(palette::wood.light, 0.7));
    fillVertical(cr, slot, y, y + height, palette::readoutSlot.shade, palette::readoutSlot.base);
    paintRim(cr, Shape{slot}, withAlpha(palette::readoutSlot.outline, 0.7), 0, 2.2);
    strokeOutline(cr, Shape{slot}, palette::readoutSlot.outline, 1);
}

void drawSign(cairo_t* cr, double x, std::uint64_t seed)
{
    // Hung from two ropes that run up past the top of the screen.
    for (const double rx : {x + 15, x + kSignWidth - 15}) {
        drawRope(cr, rx, 0, kSignTop + 2);
        strokeOutline(cr, Shape{ellipse(rx, kSignTop - 0.6, 2.2, 2.2)}, palette::iron.outline, 1.4 + 2 * 0.8);
        strokeOutline(cr, Shape{ellipse(rx, kSignTop - 0.6, 2.2, 2.2)}, palette::iron.base, 1.4);
    }
    paintBoard(cr, roundedBox(x, kSignTop, kSignWidth, kSignHeight, 6), seed);
    for (const double top : {kUpperSlotTop, kLowerSlotTop}) drawSlot(cr, x + kSlotInset, top, kSignWidth - 2 * kSlotInset, kSlotHeight);
    // Nails at the ends, between the slots.
    for (const double nx : {x + 3.6, x + kSignWidth - 3.6}) paintNail(cr, nx, kSignTop + kSignHeight / 2, 1.6);
}

void drawBanner(cairo_t* cr)
{
    drawSign(cr, kLeftSignX, 921);
    drawSign(cr, kRightSignX, 922);
}

// The round gold pause button, a face over its darker base like the close button.
void drawPauseButton(cairo_t* cr, bool pressed)
{
    constexpr double kRadius = 14, kLip = 3;
    const Swatch& colours = palette::buttonGold;
    const double darken = pressed ? 0.16 : 0;
    const double cx = 16, top = 2 + (pressed ? 1 : 0);
    const double lip = pressed ? kLip - 1 : kLip;
    const double faceSize = 2 * kRadius - kLip;
    const Outline base = roundedBox(cx - kRadius, top, 2 * kRadius, faceSize + lip, faceSize / 2);
    const Outline face = ellipse(cx, top + faceSize / 2, kRadius, faceSize / 2);
    paintButtonFace(cr, base, face, top, faceSize, colours, pressed,
                    {.pressedDarken = 0.16, .rimLight = 0.5, .pressedRimLight = 0.22, .outlineFace = true});
    fillFlat(cr, Shape{rotated(ellipse(cx - 6, top + 5, 3.4, 1.5), cx - 6, top + 5, -0.6)}, Colour{1, 1, 1, pressed ? 0.4 : 0.7});
    strokeOutline(cr, Shape{base}, colours.outline, kOutlineWidth);
    // Two bars: cream on the button's dark outline colour.
    const double cy = top + faceSize / 2;
    for (const double bx : {cx - 3.6, cx + 3.6}) {
        const Outline bar = roundedBox(bx - 2, cy - 6, 4, 12, 1.4);
        strokeOutline(cr, Shape{bar}, colours.outline, 2.6);
        fillFlat(cr, Shape{bar}, darker(hex(0xFFF6DC), darken));
    }
}

// ---- read-out icons, 16 x 16 -------------------------------------------------

// A stopwatch: brass case, paper face, hands at ten to two.
void drawStopwatch(cairo_t* cr, double cx, double cy, double r)
{
    paintPaper(cr, Outline{roundedBox(cx - r * 0.3, cy - r * 1.42, r * 0.6, r * 0.5, r * 0.15)}, palette::gold, {.outlineWidth = 1, .highlight = 0});
    paintPaper(cr, Outline{rotated(roundedBox(cx + r * 0.7, cy - r * 1.1, r * 0.42, r * 0.36, r * 0.12), cx + r * 0.9, cy - r * 0.9, 0.7)}, palette::gold,
               {.outlineWidth = 0.9, .highlight = 0});
    paintPaper(cr, ellipse(cx, cy, r, r), palette::gold, {.outlineWidth = 1.2, .shadeDepth = 0.14, .highlightSize = 0.6});
    const Swatch face{palette::paper.base, palette::paper.light, palette::paper.shade, palette::gold.outline};
    paintPaper(cr, ellipse(cx, cy, r * 0.7, r * 0.7), face, {.outlineWidth = 0.7, .shade = 0.6, .highlight = 0});
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, palette::wood.outline);
    cairo_set_line_width(cr, r * 0.16);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.52);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.38, cy + r * 0.12);
    cairo_stroke(cr);
    cairo_restore(cr);
    fillFlat(cr, Shape{ellipse(cx, cy, r * 0.12, r * 0.12)}, palette::targetRed.base);
}

// Rings of a target, outermost first, alternating red and cream.
void drawTarget(cairo_t* cr, double cx, double cy, double r, int rings)
{
    const Swatch cream{palette::targetCream, Colour{1, 1, 1, 1}, palette::parchmentShade, palette::targetRed.outline};
    for (int i = 0; i < rings; ++i) {
        const double ri = r * (1 - static_cast<double>(i) / rings);
        const bool red = i % 2 == 0;
        paintPaper(cr, ellipse(cx, cy, ri, ri, 96), red ? palette::targetRed : cream,
                   {.outlineWidth = i == 0 ? std::min(kOutlineWidth, r * 0.18) : 0, .shade = i == 0 ? 1 : 0.5, .shadeDepth = 0.12,
                    .highlight = i == 0 ? 0.7 : 0});
    }
}

// A pick-axe on a round parchment token, so the dark iron stands out on the dark slot as the
// other, golden icons do.
void drawLevelPick(cairo_t* cr)
{
    const Swatch token{palette::parchment, Colour{1, 1, 1, 1}, palette::parchmentShade, palette::wood.outline};
    paintPaper(cr, ellipse(8, 8, 7, 7, 64), token, {.outlineWidth = 1.2, .shade = 0.7, .shadeDepth = 0.14, .highlight = 0.6, .highlightSize = 0.6});
    drawPickaxe(cr, 4.6, 11.8, 10.2, 5.4, 9.6);
}

// ---- the goal's pictures -----------------------------------------------------

// A target with a gold coin in its middle and a little flag planted in it.
void drawGoalSymbol(cairo_t* cr)
{
    const double cx = 20, cy = 24, r = 17;
    // The flag behind the target's rim.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 31, 17);
    cairo_line_to(cr, 34, 2.5);
    cairo_set_line_width(cr, 2 + 2 * 1.2);
    setSource(cr, palette::wood.outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    setSource(cr, palette::wood.light);
    cairo_stroke(cr);
    cairo_restore(cr);
    paintPaper(cr, paperPolygon(Outline{{34.2, 2.5}, {43, 5.8}, {33.3, 10.4}}, {1, 0.2, 931}), palette::tick, {.outlineWidth = 1.2, .shadeDepth = 0.2, .highlight = 0.5});
    drawTarget(cr, cx, cy, r, 4);
    drawCoin(cr, cx, cy, 7.4);
}

// A gold star burst round a medal with a green tick: the goal is reached.
void drawPassGoalSign(cairo_t* cr)
{
    const double c = 24;
    paintPaper(cr, star(c, c, 22.5, 17.5, 14), palette::gold, {.shadeDepth = 0.1, .highlightSize = 0.9});
    const Swatch medal{lighter(palette::gold.base, 0.12), palette::gold.light, palette::gold.shade, palette::gold.outline};
    paintPaper(cr, ellipse(c, c, 14, 14, 96), medal, {.outlineWidth = 1.2, .shadeDepth = 0.12, .highlight = 0.6});
    strokeOutline(cr, Shape{ellipse(c, c, 11, 11, 96)}, withAlpha(palette::gold.shade, 0.75), 0.9);
    cairo_save(cr);
    const auto tickPath = [&](double dx, double dy) {
        cairo_move_to(cr, c - 7 + dx, c + 0.5 + dy);
        cairo_line_to(cr, c - 2 + dx, c + 5.5 + dy);
        cairo_line_to(cr, c + 7.5 + dx, c - 5.5 + dy);
    };
    tickPath(0, 0);
    strokeOutlined(cr, 5, palette::tick);
    cairo_new_path(cr);
    tickPath(-0.6, -0.7);
    cairo_set_line_width(cr, 1.6);
    setSource(cr, withAlpha(palette::tick.light, 0.9));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---- plates ------------------------------------------------------------------

// The high score's plate: wood round a parchment insert, and the rope the mouse pulls it by.
void drawHighScorePlate(cairo_t* cr)
{
    const double x = 2, y = 2, width = 88, height = 26;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x + width - 1, y + height / 2);
    cairo_curve_to(cr, x + width + 4, y + height / 2 + 2.5, x + width + 8, y + height / 2 + 2.5, x + width + 12, y + height / 2 + 1);
    cairo_set_line_width(cr, 1.8 + 2 * 0.8);
    setSource(cr, palette::rope.outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.8);
    setSource(cr, palette::rope.base);
    cairo_stroke(cr);
    cairo_restore(cr);
    paintBoard(cr, roundedBox(x, y, width, height, 7), 941);
    const Outline insert = roundedBox(x + 7, y + 4.5, width - 14, height - 9, 4.5);
    fillFlat(cr, Shape{translated(insert, 0, -0.8)}, withAlpha(palette::wood.outline, 0.8));
    fillVertical(cr, insert, y + 4.5, y + height - 4.5, lighter(palette::parchment, 0.3), palette::parchmentShade);
    strokeOutline(cr, Shape{insert}, withAlpha(palette::wood.outline, 0.8), 0.8);
    for (const double nx : {x + 3.6, x + width - 3.6}) paintNail(cr, nx, y + height / 2, 1.5);
}

// The shelf the dynamite sticks stand on, hung from above like the banner's signs, so the
// player sees where the sticks are even when there are none. The shelf's top is 12 above the
// canvas's bottom edge.
void drawDynamiteShelf(cairo_t* cr)
{
    constexpr double kTop = 42, kWidth = 66, kHeight = 9, kX = 2;
    for (const double rx : {kX + 7, kX + kWidth - 7}) {
        drawRope(cr, rx, 0, kTop + 2);
        strokeOutline(cr, Shape{ellipse(rx, kTop - 0.5, 1.9, 1.9)}, palette::iron.outline, 1.2 + 2 * 0.8);
        strokeOutline(cr, Shape{ellipse(rx, kTop - 0.5, 1.9, 1.9)}, palette::iron.base, 1.2);
    }
    const Outline board = roundedBox(kX, kTop, kWidth, kHeight, 3.5);
    paintBoard(cr, board, 951);
    // A groove along the top for the sticks to stand in.
    fillFlat(cr, Shape{roundedBox(kX + 4, kTop + 2.2, kWidth - 8, 2.2, 1.1)}, withAlpha(palette::wood.outline, 0.55));
    for (const double nx : {kX + 3.4, kX + kWidth - 3.4}) paintNail(cr, nx, kTop + kHeight / 2 + 0.6, 1.3);
}

// The plate kept behind warning text: dark and see-through, rounded.
void drawBlinkTextBack(cairo_t* cr)
{
    const Outline plate = roundedBox(2, 2, 120, 24, 10);
    fillFlat(cr, Shape{plate}, palette::warningPlate);
    paintRim(cr, Shape{plate}, withAlpha(palette::wood.light, 0.35), 0, 1.2);
    strokeOutline(cr, Shape{plate}, withAlpha(palette::wood.outline, 0.9), 1.2);
}

} // namespace

std::vector<sheetpack::NamedImage> levelInterfaceFrames()
{
    std::vector<sheetpack::NamedImage> frames;
    frames.push_back(picture("pause-btn-0.png", 32, 32, [](cairo_t* cr) { drawPauseButton(cr, false); }));
    frames.push_back(picture("pause-btn-1.png", 32, 32, [](cairo_t* cr) { drawPauseButton(cr, true); }));
    frames.push_back(picture("time-banner.png", kBannerWidth, kBannerHeight, drawBanner));
    frames.push_back(picture("banner-icon-time.png", 16, 16, [](cairo_t* cr) { drawStopwatch(cr, 8, 9, 6.2); }));
    frames.push_back(picture("banner-icon-money.png", 16, 16, [](cairo_t* cr) { drawCoin(cr, 8, 8, 6.8); }));
    frames.push_back(picture("banner-icon-goal.png", 16, 16, [](cairo_t* cr) { drawTarget(cr, 8, 8, 7, 3); }));
    frames.push_back(picture("banner-icon-level.png", 16, 16, drawLevelPick));
    frames.push_back(picture("goal-symbol.png", 44, 44, drawGoalSymbol));
    frames.push_back(picture("pass-goal-sign.png", 48, 48, drawPassGoalSign));
    // A little over 480 units wide, so that stretched by (window width / 480) it covers the window
    // with its soft filtered edges just outside; the scene file scales its height.
    frames.push_back(picture("opaque-canvas.png", 488, 4, [](cairo_t* cr) {
        setSource(cr, palette::cover);
        cairo_paint(cr);
    }));
    frames.push_back(picture("dynamite-shelf.png", 70, 54, drawDynamiteShelf));
    frames.push_back(picture("blink-text-back.png", 124, 28, drawBlinkTextBack));
    frames.push_back(picture("highscore-plate.png", 104, 30, drawHighScorePlate));
    return frames;
}

} // namespace art
