// shop-sheet: the parchment price tag that hangs under each item, behind its "$%d" label; the
// next-level button, a green-painted wooden signboard pointing on to the next level, at rest and
// pressed; and the parchment speech bubble the seller's words stand in. None carries lettering:
// the game writes the price, the caption and the seller's words on them.
#include <cmath>

#include "art/ButtonFace.h"
#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Random.h"

namespace art {

namespace {

// The tag's card, 46 x 18 units (room for "$2415" in the game's 16-unit font), sits in the middle
// of its canvas, so that the sprite's centre is the card's centre: the string rises 8 units above
// it to the nail it hangs from.
constexpr double kTagWidth = 46, kTagHeight = 18, kTagString = 8;
constexpr int kTagCanvasWidth = 50, kTagCanvasHeight = 18 + 2 * 9;
// The button: 120 x 34 units on a canvas 4 larger; the board's right end comes to a blunt point.
constexpr double kButtonWidth = 120, kButtonHeight = 34, kButtonLip = 4, kPoint = 11;
// The bubble's body, 206 x 92 units (the seller's words take up to 178 x 72 of it), sits in the
// middle of its canvas; its tail reaches out of the lower left corner towards the seller.
constexpr double kBubbleWidth = 206, kBubbleHeight = 92;
constexpr int kBubbleCanvasWidth = 226, kBubbleCanvasHeight = 126;

sheetpack::RgbaImage drawPriceTag()
{
    Canvas canvas(kTagCanvasWidth, kTagCanvasHeight);
    cairo_t* cr = canvas.cr();
    const double x = (kTagCanvasWidth - kTagWidth) / 2, y = (kTagCanvasHeight - kTagHeight) / 2;
    const double cx = kTagCanvasWidth / 2.0;
    // The string: from the card's top corners up to a nail above its middle.
    const Point nail{cx, y - kTagString + 1.5};
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const auto& [width, colour] : {std::pair{2.6, palette::rope.outline}, {1.2, palette::rope.base}}) {
        cairo_move_to(cr, x + 5, y + 3);
        cairo_line_to(cr, nail.x, nail.y);
        cairo_line_to(cr, x + kTagWidth - 5, y + 3);
        cairo_set_line_width(cr, width);
        setSource(cr, colour);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    paintPaper(cr, paperEllipse(nail.x, nail.y, 1.6, 1.6, {0, 0.05, 901}), palette::iron, {.outlineWidth = 0.9, .shade = 0.4, .highlight = 0.6});
    // The card: parchment with clipped corners, a darker border drawn just inside its edge, and
    // the two eyelets the string runs through.
    const Swatch card{palette::parchment, lighter(palette::parchment, 0.5), palette::parchmentShade, palette::wood.outline};
    const Outline tag = paperPolygon(Outline{{x + 3, y}, {x + kTagWidth - 3, y}, {x + kTagWidth, y + 3}, {x + kTagWidth, y + kTagHeight - 3},
                                             {x + kTagWidth - 3, y + kTagHeight}, {x + 3, y + kTagHeight}, {x, y + kTagHeight - 3}, {x, y + 3}},
                                     {1.2, 0.25, 902});
    paintPaper(cr, tag, card, {.outlineWidth = 1.3, .shade = 0.8, .shadeDepth = 0.14, .highlight = 0});
    strokeOutline(cr, Shape{paperPolygon(Outline{{x + 3.5, y + 2.2}, {x + kTagWidth - 3.5, y + 2.2}, {x + kTagWidth - 2.2, y + 3.5},
                                                 {x + kTagWidth - 2.2, y + kTagHeight - 3.5}, {x + kTagWidth - 3.5, y + kTagHeight - 2.2},
                                                 {x + 3.5, y + kTagHeight - 2.2}, {x + 2.2, y + kTagHeight - 3.5}, {x + 2.2, y + 3.5}},
                                          {0.8, 0.1, 903})},
                  withAlpha(palette::parchmentShade, 0.9), 0.7);
    for (const double ex : {x + 5, x + kTagWidth - 5}) {
        fillFlat(cr, Shape{ellipse(ex, y + 3, 1.3, 1.3, 16)}, palette::wood.outline);
        strokeOutline(cr, Shape{ellipse(ex, y + 3, 1.3, 1.3, 16)}, palette::gold.shade, 0.6);
    }
    return canvas.image();
}

// The signboard's outline: rounded on the left, a blunt point on the right, its lower corners a
// little lower than the board is thick (`height`).
Outline signboard(double x, double y, double width, double height)
{
    return paperPolygon(Outline{{x, y + 3}, {x + 3, y}, {x + width - kPoint, y}, {x + width, y + height * 0.5}, {x + width - kPoint, y + height},
                                {x + 3, y + height}, {x, y + height - 3}},
                        {5, 0.35, 910});
}

sheetpack::RgbaImage drawNextLevelButton(bool pressed)
{
    const int canvasWidth = static_cast<int>(kButtonWidth) + 4, canvasHeight = static_cast<int>(kButtonHeight) + 4;
    Canvas canvas(canvasWidth, canvasHeight);
    cairo_t* cr = canvas.cr();
    const Swatch& paint = palette::buttonGreen;
    const double darken = pressed ? 0.16 : 0;
    const double x = 2, y = 2 + (pressed ? 1 : 0);
    const double lip = pressed ? kButtonLip - 1 : kButtonLip;
    const double faceHeight = kButtonHeight - kButtonLip;
    // The board's thickness shows below its face as the bottom edge: bare wood, the paint worn off.
    const Outline base = signboard(x, y, kButtonWidth, faceHeight + lip);
    const Outline face = signboard(x, y, kButtonWidth, faceHeight);
    paintButtonFace(cr, base, face, y, faceHeight, paint, pressed, {.pressedDarken = 0.16, .rimLight = 0.45, .pressedRimLight = 0.2, .outlineFace = true});
    // Wood grain through the paint, and a few scuffs where it has worn to the wood.
    cairo_save(cr);
    appendOutline(cr, face);
    cairo_clip(cr);
    Random random(911);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 7; ++i) {
        const double gy = y + 3 + i * (faceHeight - 6) / 6 + random.between(-0.8, 0.8);
        const double start = x + random.between(2, 30), end = x + kButtonWidth - random.between(12, 40);
        cairo_move_to(cr, start, gy);
        for (int s = 1; s <= 12; ++s) {
            const double gx = start + (end - start) * s / 12;
            cairo_line_to(cr, gx, gy + 0.6 * std::sin(gx * 0.12 + i));
        }
        setSource(cr, withAlpha(darker(paint.shade, darken), 0.35));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 5; ++i) {
        const double sx = x + random.between(10, kButtonWidth - 20), sy = y + random.between(4, faceHeight - 4);
        fillFlat(cr, Shape{paperEllipse(sx, sy, random.between(1.2, 2.4), random.between(0.5, 0.9), {0, 0.2, 920ull + i})},
                 withAlpha(darker(palette::wood.light, darken), 0.55));
    }
    cairo_restore(cr);
    // The shine on the upper left, the nails at both ends.
    fillFlat(cr, Shape{rotated(ellipse(x + 14, y + 6, 6, 2), x + 14, y + 6, -0.3)}, Colour{1, 1, 1, pressed ? 0.4 : 0.7});
    for (const double nx : {x + 6.5, x + kButtonWidth - kPoint - 4}) {
        for (const double ny : {y + 6.5, y + faceHeight - 6.5}) {
            paintPaper(cr, ellipse(nx, ny, 1.5, 1.5, 16), {darker(palette::iron.base, darken), darker(palette::iron.light, darken),
                                                            darker(palette::iron.shade, darken), palette::iron.outline},
                       {.outlineWidth = 0.8, .shade = 0.5, .highlight = 0.8, .highlightSize = 0.6});
        }
    }
    strokeOutline(cr, Shape{base}, paint.outline, kOutlineWidth);
    return canvas.image();
}

sheetpack::RgbaImage drawSpeechBubble()
{
    Canvas canvas(kBubbleCanvasWidth, kBubbleCanvasHeight);
    cairo_t* cr = canvas.cr();
    const double x = (kBubbleCanvasWidth - kBubbleWidth) / 2, y = (kBubbleCanvasHeight - kBubbleHeight) / 2;
    const double right = x + kBubbleWidth, bottom = y + kBubbleHeight;
    // One outline for body and tail: rounded corners, the tail leaving the bottom edge near the
    // left corner and curling out to a point left and below.
    Outline bubble{{x + 14, y}, {right - 14, y}, {right, y + 14}, {right, bottom - 14}, {right - 14, bottom}, {x + 40, bottom}};
    const Point tip{x - 6, bottom + 11};
    for (int i = 1; i <= 8; ++i) {
        const double t = i / 8.0;  // out along the tail's lower edge, bowing down
        bubble.push_back({x + 40 + (tip.x - x - 40) * t, bottom + (tip.y - bottom) * t * t});
    }
    for (int i = 1; i <= 8; ++i) {
        const double t = i / 8.0;  // and back along its upper edge to the body's side
        bubble.push_back({tip.x + (x + 2 - tip.x) * std::sqrt(t), tip.y + (bottom - 24 - tip.y) * t});
    }
    bubble.insert(bubble.end(), {{x, bottom - 30}, {x, y + 14}});
    const Outline shape = paperPolygon(bubble, {10, 0.5, 930});
    // A soft shadow down to the right, the parchment, a faint inner border.
    fillFlat(cr, Shape{translated(shape, 1.5, 2)}, withAlpha(palette::wood.outline, 0.3));
    const Swatch paper{palette::parchment, lighter(palette::parchment, 0.6), palette::parchmentShade, palette::wood.outline};
    paintPaper(cr, shape, paper, {.shade = 0.7, .shadeDepth = 0.05, .highlight = 0});  // no shine behind the words
    strokeOutline(cr, Shape{paperPolygon(Outline{{x + 14, y + 4}, {right - 14, y + 4}, {right - 4, y + 14}, {right - 4, bottom - 14}, {right - 14, bottom - 4},
                                                 {x + 14, bottom - 4}, {x + 4, bottom - 14}, {x + 4, y + 14}},
                                         {8, 0.3, 931})},
                  withAlpha(palette::parchmentShade, 0.9), 0.8);
    return canvas.image();
}

} // namespace

std::vector<sheetpack::NamedImage> shopSheetFrames()
{
    return {
        {"price-tag.png", drawPriceTag()},
        {"next-level-btn-0.png", drawNextLevelButton(false)},
        {"next-level-btn-1.png", drawNextLevelButton(true)},
        {"speech-bubble.png", drawSpeechBubble()},
    };
}

} // namespace art
