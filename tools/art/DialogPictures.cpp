// The dialogs' pictures: a wooden board with a parchment sheet pinned inside, like a notice in the
// mine's shed, its buttons (rounded and bevelled; "-0" at rest, "-1" pressed: darker, its face one
// unit lower and its bottom edge one unit thinner) and a round close button.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "art/ButtonFace.h"
#include "art/DialogParts.h"
#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Random.h"

namespace art {

namespace {

// The board is 296 x 184 units on a 304 x 194 canvas (its shadow falls down to the right): it holds a question of three lines and a row
// of two buttons, and still fits the narrowest screen (427 units) with room on both sides.
constexpr double kPanelWidth = 296, kPanelHeight = 184, kPanelRadius = 16, kFrameThickness = 13;

constexpr double kButtonWidth = 100, kButtonHeight = 34, kLip = 4, kButtonRadius = 11;

constexpr int kCloseCanvas = 30;
constexpr double kCloseRadius = 13, kCloseLip = 3;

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

// Wavy grain along one board: across x for the top and bottom boards, down y for the sides.
void paintBoardGrain(cairo_t* cr, const Outline& board, double x, double y, double width, double height, bool vertical, std::uint64_t seed)
{
    Random random(seed);
    cairo_save(cr);
    appendOutline(cr, board);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double across = vertical ? width : height, along = vertical ? height : width;
    for (double row = 2; row < across; row += random.between(2.4, 3.8)) {
        const double phase = random.between(0, 6.28), amplitude = random.between(0.3, 0.8);
        for (double t = 0; t <= along; t += 4) {
            const double wave = row + amplitude * std::sin(t / 17 + phase);
            const double px = vertical ? x + wave : x + t, py = vertical ? y + t : y + wave;
            if (t == 0) cairo_move_to(cr, px, py); else cairo_line_to(cr, px, py);
        }
        setSource(cr, withAlpha(palette::wood.shade, random.between(0.25, 0.5)));
        cairo_set_line_width(cr, random.between(0.5, 0.9));
        cairo_stroke(cr);
    }
    // A knot or two.
    for (int i = 0; i < 2; ++i) {
        const double t = random.between(0.2, 0.8) * along, c = random.between(0.35, 0.65) * across;
        const double kx = vertical ? x + c : x + t, ky = vertical ? y + t : y + c;
        fillFlat(cr, Shape{ellipse(kx, ky, vertical ? 1.5 : 2.6, vertical ? 2.6 : 1.5)}, withAlpha(palette::wood.shade, 0.55));
        fillFlat(cr, Shape{ellipse(kx, ky, 0.7, 0.7)}, withAlpha(palette::wood.outline, 0.6));
    }
    cairo_restore(cr);
}

void paintGrain(cairo_t* cr, double x, double y, double width, double height, double inset)
{
    // The four boards meet in mitred corners.
    const Outline top{{x, y}, {x + width, y}, {x + width - inset, y + inset}, {x + inset, y + inset}};
    const Outline bottom{{x, y + height}, {x + width, y + height}, {x + width - inset, y + height - inset}, {x + inset, y + height - inset}};
    const Outline left{{x, y}, {x + inset, y + inset}, {x + inset, y + height - inset}, {x, y + height}};
    const Outline right{{x + width, y}, {x + width - inset, y + inset}, {x + width - inset, y + height - inset}, {x + width, y + height}};
    paintBoardGrain(cr, top, x, y, width, inset, false, 811);
    paintBoardGrain(cr, bottom, x, y + height - inset, width, inset, false, 812);
    paintBoardGrain(cr, left, x, y, inset, height, true, 813);
    paintBoardGrain(cr, right, x + width - inset, y, inset, height, true, 814);
}

void paintNail(cairo_t* cr, double cx, double cy)
{
    paintPaper(cr, ellipse(cx, cy, 2.6, 2.6), palette::iron, {.outlineWidth = 0.9, .shade = 0.8, .highlightSize = 0.5});
}

} // namespace

sheetpack::RgbaImage drawDialogPanel(double width, double height)
{
    Canvas canvas(static_cast<int>(width) + 8, static_cast<int>(height) + 10);
    cairo_t* cr = canvas.cr();
    const double x = 2, y = 2;
    // A soft shadow down and to the right lifts the board off the scene behind it.
    for (int i = 0; i < 6; ++i) {
        const double grow = 3.5 - i * 0.6;
        fillFlat(cr, Shape{roundedBox(x + 2.5 - grow, y + 4.5 - grow, width + 2 * grow, height + 2 * grow, kPanelRadius + grow)},
                 withAlpha(palette::wood.outline, 0.07));
    }
    const Outline board = roundedBox(x, y, width, height, kPanelRadius);
    const double inset = kFrameThickness;
    const Outline sheet = roundedBox(x + inset, y + inset, width - 2 * inset, height - 2 * inset, 7);

    // The wooden frame: the finish of every object, then its grain, then the seams of its four
    // boards meeting at the corners.
    paintPaper(cr, board, palette::wood, {.outlineWidth = 0, .shadeDepth = 0.08, .highlight = 0});
    cairo_save(cr);
    appendOutline(cr, board);
    cairo_clip(cr);
    paintGrain(cr, x, y, width, height, kFrameThickness);
    cairo_restore(cr);
    cairo_save(cr);
    appendOutline(cr, board);
    cairo_clip(cr);
    setSource(cr, withAlpha(palette::wood.outline, 0.55));
    cairo_set_line_width(cr, 0.9);
    const double corners[4][4] = {
        {x + 4, y + 4, x + inset + 1, y + inset + 1},
        {x + width - 4, y + 4, x + width - inset - 1, y + inset + 1},
        {x + 4, y + height - 4, x + inset + 1, y + height - inset - 1},
        {x + width - 4, y + height - 4, x + width - inset - 1, y + height - inset - 1},
    };
    for (const auto& c : corners) {
        cairo_move_to(cr, c[0], c[1]);
        cairo_line_to(cr, c[2], c[3]);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Bevel: light along the top left of the frame, shade along the bottom right.
    paintRim(cr, Shape{board}, withAlpha(palette::wood.light, 0.7), 1.6, 1.8);
    paintRim(cr, Shape{board}, withAlpha(palette::wood.shade, 0.8), -1.6, -2);
    strokeOutline(cr, Shape{board}, palette::wood.outline, kOutlineWidth);

    // The sheet sits in a groove: a dark lip, the parchment a little warmer at the top, its edges
    // browned, a soft shade along the top where the frame stands over it.
    const Outline groove = roundedBox(x + inset - 1.6, y + inset - 1.6, width - 2 * inset + 3.2, height - 2 * inset + 3.2, 8.5);
    fillFlat(cr, Shape{groove}, palette::wood.outline);
    fillVertical(cr, sheet, y + inset, y + height - inset, lighter(palette::parchment, 0.35), palette::parchment);
    cairo_save(cr);
    appendOutline(cr, sheet);
    cairo_clip(cr);
    const double sx = x + inset, sy = y + inset, sw = width - 2 * inset, sh = height - 2 * inset;
    cairo_pattern_t* vignette = cairo_pattern_create_radial(sx + sw / 2, sy + sh * 0.45, sh * 0.35, sx + sw / 2, sy + sh * 0.45, sw * 0.62);
    addStop(vignette, 0, withAlpha(palette::parchmentShade, 0));
    addStop(vignette, 1, withAlpha(palette::parchmentShade, 0.95));
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
    cairo_pattern_t* overhang = cairo_pattern_create_linear(0, sy, 0, sy + 7);
    addStop(overhang, 0, withAlpha(palette::wood.outline, 0.35));
    addStop(overhang, 1, withAlpha(palette::wood.outline, 0));
    cairo_set_source(cr, overhang);
    cairo_paint(cr);
    cairo_pattern_destroy(overhang);
    // Faint fibres in the paper.
    Random fibres(5);
    for (int i = 0; i < 40; ++i) {
        const double fx = fibres.between(sx + 6, sx + sw - 6), fy = fibres.between(sy + 6, sy + sh - 6);
        const double length = fibres.between(3, 8), turn = fibres.between(-0.4, 0.4);
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + length * std::cos(turn), fy + length * std::sin(turn));
        setSource(cr, withAlpha(palette::parchmentShade, fibres.between(0.35, 0.7)));
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    strokeOutline(cr, Shape{sheet}, withAlpha(palette::wood.shade, 0.6), 0.8);

    // Nails in the middle of each side hold the board together.
    for (const auto& [nx, ny] : {std::pair{x + width / 2, y + inset / 2}, {x + width / 2, y + height - inset / 2},
                                 {x + inset / 2, y + height / 2}, {x + width - inset / 2, y + height / 2}}) {
        paintNail(cr, nx, ny);
    }
    for (const auto& [nx, ny] : {std::pair{x + 8, y + 8}, {x + width - 8, y + 8}, {x + 8, y + height - 8},
                                 {x + width - 8, y + height - 8}}) {
        paintNail(cr, nx, ny);
    }
    return canvas.image();
}

namespace {

// The dialog buttons' face: the shared one, outlined to stand out on the parchment.
void paintButtonBody(cairo_t* cr, const Outline& base, const Outline& face, double faceTop, double faceHeight,
                     const Swatch& colours, bool pressed)
{
    paintButtonFace(cr, base, face, faceTop, faceHeight, colours, pressed,
                    {.pressedDarken = 0.16, .rimLight = 0.5, .pressedRimLight = 0.22, .outlineFace = true});
}

} // namespace

sheetpack::RgbaImage drawDialogButton(double width, const Swatch& colours, bool pressed)
{
    const int canvasWidth = static_cast<int>(width) + 4, canvasHeight = static_cast<int>(kButtonHeight) + 4;
    Canvas canvas(canvasWidth, canvasHeight);
    cairo_t* cr = canvas.cr();
    const double x = (canvasWidth - width) / 2, y = 2 + (pressed ? 1 : 0);
    const double lip = pressed ? kLip - 1 : kLip;
    const double faceHeight = kButtonHeight - kLip;
    const Outline base = roundedBox(x, y, width, faceHeight + lip, kButtonRadius);
    const Outline face = roundedBox(x, y, width, faceHeight, kButtonRadius);
    paintButtonBody(cr, base, face, y, faceHeight, colours, pressed);
    fillFlat(cr, Shape{rotated(ellipse(x + 14, y + 6, 6, 2), x + 14, y + 6, -0.3)}, Colour{1, 1, 1, pressed ? 0.4 : 0.7});
    strokeOutline(cr, Shape{base}, colours.outline, kOutlineWidth);
    return canvas.image();
}

namespace {

sheetpack::RgbaImage drawCloseButton(bool pressed)
{
    Canvas canvas(kCloseCanvas, kCloseCanvas);
    cairo_t* cr = canvas.cr();
    const Swatch& colours = palette::buttonRed;
    const double cx = kCloseCanvas / 2.0, top = 1.5 + (pressed ? 1 : 0);
    const double lip = pressed ? kCloseLip - 1 : kCloseLip;
    const double faceSize = 2 * kCloseRadius - kCloseLip;
    const Outline base = roundedBox(cx - kCloseRadius, top, 2 * kCloseRadius, faceSize + lip, faceSize / 2);
    const Outline face = ellipse(cx, top + faceSize / 2, kCloseRadius, faceSize / 2);
    paintButtonBody(cr, base, face, top, faceSize, colours, pressed);
    fillFlat(cr, Shape{rotated(ellipse(cx - 5, top + 5, 3.2, 1.5), cx - 5, top + 5, -0.6)}, Colour{1, 1, 1, pressed ? 0.4 : 0.7});
    strokeOutline(cr, Shape{base}, colours.outline, kOutlineWidth);

    // The cross: cream strokes on the button's dark outline.
    const double cy = top + faceSize / 2, arm = 4.3;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& [width, colour] : {std::pair{5.8, colours.outline}, {3.2, darker(hex(0xFFF6DC), pressed ? 0.16 : 0)}}) {
        cairo_move_to(cr, cx - arm, cy - arm);
        cairo_line_to(cr, cx + arm, cy + arm);
        cairo_move_to(cr, cx + arm, cy - arm);
        cairo_line_to(cr, cx - arm, cy + arm);
        setSource(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    return canvas.image();
}

} // namespace

std::vector<sheetpack::NamedImage> dialogFrames()
{
    std::vector<sheetpack::NamedImage> frames;
    frames.push_back({"dialog-panel.png", drawDialogPanel(kPanelWidth, kPanelHeight)});
    const struct {
        const char* name;
        const Swatch* colours;
    } buttons[] = {{"gold", &palette::buttonGold}, {"green", &palette::buttonGreen}, {"red", &palette::buttonRed}};
    for (const auto& button : buttons) {
        for (const bool pressed : {false, true}) {
            frames.push_back({std::string("dialog-button-") + button.name + (pressed ? "-1.png" : "-0.png"), drawDialogButton(kButtonWidth, *button.colours, pressed)});
        }
    }
    for (const bool pressed : {false, true}) frames.push_back({pressed ? "dialog-close-1.png" : "dialog-close-0.png", drawCloseButton(pressed)});
    return frames;
}

std::vector<sheetpack::NamedImage> generalSheetFrames()
{
    std::vector<sheetpack::NamedImage> frames = languageButtonFrames();
    for (auto family : {dialogFrames, dialogIconFrames, dialogLinkFrames, instructionPictureFrames}) {
        for (sheetpack::NamedImage& frame : family()) frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace art
