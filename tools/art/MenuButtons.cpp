// The main menu's buttons, "-0" at rest and "-1" pressed (darker, the face one unit lower on the
// same canvas): the big wooden start sign with its play mark and crossed pickaxes (no letters: the
// game speaks five languages), the two corner toggles (a list on the left, a plus on the right,
// both a cross while their group is out), the six small round buttons that fold out of them, the
// exit button, the developer's "go" button beside the level box, and the box's nine-slice picture
// "editbox_bg_normal.png".
#include <cmath>
#include <string>

#include "art/ButtonFace.h"
#include "art/DialogParts.h"
#include "art/Emblems.h"
#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Scenery.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The icons below are drawn for a button 40 across and scaled to the button they sit on.
constexpr double kIconRadius = 20;
constexpr double kToggleRadius = 16;   // 32 across on a 36 x 36 canvas
constexpr double kFoldOutRadius = 13;  // 26 across on a 30 x 30 canvas
constexpr double kExitRadius = 14;
constexpr double kGoRadius = 14;
constexpr int kSignWidth = 120, kSignHeight = 100;

RoundButtonIcon scaledIcon(double radius, const RoundButtonIcon& icon)
{
    return [=](cairo_t* cr, double cx, double cy, const Swatch& colours, double darken) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, radius / kIconRadius, radius / kIconRadius);
        icon(cr, 0, 0, colours, darken);
        cairo_restore(cr);
    };
}

// Three bars with a dot before each: the list of buttons the left toggle holds.
void drawList(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    for (const double y : {-7.0, 0.0, 7.0}) {
        inkShape(cr, Shape{ellipse(cx - 8, cy + y, 2.4, 2.4, 24)}, colours, darken);
        inkShape(cr, Shape{roundedBox(cx - 3.5, cy + y - 2.2, 14, 4.4, 2.2)}, colours, darken);
    }
}

void drawPlus(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    inkStroke(cr, colours, darken, 5.5, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 9, cy);
        cairo_line_to(cr, cx + 9, cy);
        cairo_move_to(cr, cx, cy - 9);
        cairo_line_to(cr, cx, cy + 9);
    });
}

void drawCross(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    inkStroke(cr, colours, darken, 5.5, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 7, cy - 7);
        cairo_line_to(cr, cx + 7, cy + 7);
        cairo_move_to(cr, cx + 7, cy - 7);
        cairo_line_to(cr, cx - 7, cy + 7);
    });
}

void drawCog(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    inkShape(cr, Shape{paperPolygon(star(cx, cy, 12, 8.5, 8, kPi / 8), {1.2, 0, 31})}, colours, darken);
    fillFlat(cr, Shape{ellipse(cx, cy, 3.6, 3.6)}, colours.outline);
}

// A trophy: a cup with two handles on a short stem and a base.
void drawTrophy(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    inkStroke(cr, colours, darken, 2.6, [&] {
        cairo_new_path(cr);
        for (const double side : {-1.0, 1.0}) {
            cairo_move_to(cr, cx + side * 7, cy - 8);
            cairo_curve_to(cr, cx + side * 14, cy - 8, cx + side * 13, cy - 1, cx + side * 5, cy);
        }
    });
    Outline cup{{cx - 9, cy - 11}, {cx + 9, cy - 11}};
    for (int i = 0; i <= 12; ++i) {
        const double a = kPi * i / 12.0;
        cup.push_back({cx + 9 * std::cos(a), cy - 4 + 7 * std::sin(a)});
    }
    inkShape(cr, Shape{paperPolygon(cup, {1, 0, 41})}, colours, darken);
    inkShape(cr, Shape{roundedBox(cx - 2, cy + 2, 4, 5, 1)}, colours, darken);
    inkShape(cr, Shape{roundedBox(cx - 7, cy + 7, 14, 4.5, 1.8)}, colours, darken);
}

// A podium of three bars, the middle one highest with a star over it.
void drawPodium(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    inkShape(cr, Shape{roundedBox(cx - 13, cy, 8, 11, 1.5), roundedBox(cx - 4, cy - 6, 8, 17, 1.5), roundedBox(cx + 5, cy + 3, 8, 8, 1.5)}, colours,
             darken);
    inkShape(cr, Shape{star(cx, cy - 12, 5, 2.2, 5)}, colours, darken);
}

// Two friends side by side: the maker's social page.
void drawFriends(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    for (const double x : {6.0, -6.0}) {
        Outline shoulders;
        for (int i = 0; i <= 16; ++i) {
            const double a = kPi * (1 + i / 16.0);
            shoulders.push_back({cx + x + 7.5 * std::cos(a), cy + 10 + 9 * std::sin(a)});
        }
        inkShape(cr, Shape{ellipse(cx + x, cy - 5.5, 4.8, 4.8), shoulders}, colours, darken);
    }
}

void drawStar(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    inkShape(cr, Shape{paperPolygon(star(cx, cy + 1, 13, 5.8, 5), {1.2, 0, 42})}, colours, darken);
}

// Four tiles: more games.
void drawTiles(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    Shape tiles;
    for (const double x : {-5.5, 5.5}) {
        for (const double y : {-5.5, 5.5}) tiles.push_back(roundedBox(cx + x - 4.5, cy + y - 4.5, 9, 9, 2.4));
    }
    inkShape(cr, tiles, colours, darken);
}

// A door standing open with an arrow leaving through it.
void drawDoorOut(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    inkStroke(cr, colours, darken, 2.8, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + 2, cy - 11);
        cairo_line_to(cr, cx - 9, cy - 11);
        cairo_line_to(cr, cx - 9, cy + 11);
        cairo_line_to(cr, cx + 2, cy + 11);
    });
    inkStroke(cr, colours, darken, 3.6, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 3, cy);
        cairo_line_to(cr, cx + 11, cy);
        cairo_move_to(cr, cx + 6, cy - 5.5);
        cairo_line_to(cr, cx + 11.5, cy);
        cairo_line_to(cr, cx + 6, cy + 5.5);
    });
}

// A bold arrow: go to the typed level.
void drawGo(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    inkShape(cr, Shape{paperPolygon(Outline{{cx - 9, cy - 4}, {cx + 1, cy - 4}, {cx + 1, cy - 10}, {cx + 11, cy}, {cx + 1, cy + 10}, {cx + 1, cy + 4}, {cx - 9, cy + 4}},
                                    {1.2, 0, 43})},
             colours, darken);
}

// The start sign: a wooden board on two posts, a rope along its top, a big green play button in
// its middle between two crossed pickaxes. It stands in the world: at night in cool light.
sheetpack::RgbaImage drawStartSign(bool pressed, Light light)
{
    Canvas canvas(kSignWidth, kSignHeight);
    cairo_t* cr = canvas.cr();
    const double shift = pressed ? 1 : 0, darken = pressed ? 0.16 : 0;
    const double cx = kSignWidth / 2.0;
    auto tone = [&](const Swatch& s) { return Swatch{darker(s.base, darken), darker(s.light, darken), darker(s.shade, darken), s.outline}; };
    const Swatch wood = tone(palette::wood);

    // Posts into the grass: they stay put, only the board gives when pressed.
    for (const double x : {cx - 38, cx + 38}) {
        paintPaper(cr, paperPolygon(Outline{{x - 4, 60}, {x + 4, 60}, {x + 4.5, kSignHeight - 1.0}, {x - 4.5, kSignHeight - 1.0}}, {1.5, 0.3, 44}), wood,
                   {.shadeDepth = 0.3, .highlight = 0});
    }
    fillFlat(cr, Shape{ellipse(cx, kSignHeight - 2.0, 50, 2.5)}, hex(0x2E1A0C, 0.25));

    const double top = 4 + shift;
    const Outline board = paperPolygon(Outline{{6, top + 4}, {kSignWidth - 6.0, top}, {kSignWidth - 4.0, top + 64}, {4, top + 66}}, {6, 0.6, 45});
    paintPaper(cr, board, wood, {.shadeDepth = 0.14, .highlight = 0.6, .highlightSize = 1.6});
    // Planks.
    cairo_save(cr);
    appendOutline(cr, board);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.2);
    setSource(cr, withAlpha(wood.outline, 0.45));
    for (const double y : {top + 24, top + 46}) {
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, 40, y - 1.5, 80, y + 1.5, kSignWidth, y - 1);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Rivets in the corners.
    for (const auto& [x, y] : {std::pair{12.0, top + 9}, {kSignWidth - 12.0, top + 6}, {11.0, top + 60}, {kSignWidth - 11.0, top + 59}}) {
        paintPaper(cr, ellipse(x, y, 2.2, 2.2, 24), tone(palette::iron), {.outlineWidth = 1, .shade = 0.5, .highlight = 0.6, .highlightSize = 0.5});
    }

    // Crossed pickaxes either side of the play button.
    drawPickaxe(cr, 14, top + 56, 38, top + 14, 24);
    drawPickaxe(cr, kSignWidth - 14.0, top + 56, kSignWidth - 38.0, top + 14, 24);

    // The play button: a green disc with a cream triangle.
    const double by = top + 33, r = 23;
    fillFlat(cr, Shape{ellipse(cx + 1, by + 3, r + 1, r + 1)}, hex(0x2E1A0C, 0.35));
    const Swatch green = tone(palette::buttonGreen);
    paintPaper(cr, paperEllipse(cx, by, r, r, {0, 0.2, 46}), green, {.shadeDepth = 0.14, .highlightSize = 1.4});
    paintRim(cr, Shape{ellipse(cx, by, r - 1.5, r - 1.5)}, Colour{1, 1, 1, pressed ? 0.2 : 0.4}, 1, 1.4);
    const Outline play = paperPolygon(Outline{{cx - 8, by - 13}, {cx + 14, by}, {cx - 8, by + 13}}, {3, 0, 47});
    strokeOutline(cr, Shape{play}, palette::buttonGreen.outline, 2 * kOutlineWidth);
    fillFlat(cr, Shape{play}, darker(palette::buttonInk, darken));
    relight(canvas, light);
    return canvas.image();
}

// The level box's nine-slice picture: parchment with a dark border and rounded corners, 64 x 64
// pixels, the corners inside its outer 5 units so any slicing keeps them whole.
sheetpack::RgbaImage drawEditBoxBackground()
{
    Canvas canvas(16, 16);
    cairo_t* cr = canvas.cr();
    const Outline box = roundedBox(0.5, 0.5, 15, 15, 4);
    fillFlat(cr, Shape{box}, palette::parchment);
    paintRim(cr, Shape{roundedBox(1.5, 1.5, 13, 13, 3)}, withAlpha(palette::parchmentShade, 0.9), -0.6, -0.8);
    strokeOutline(cr, Shape{box}, palette::wood.outline, 1.2);
    return canvas.image();
}

} // namespace

std::vector<sheetpack::NamedImage> menuButtonFrames()
{
    std::vector<sheetpack::NamedImage> frames;
    for (const bool pressed : {false, true}) {
        frames.push_back({pressed ? "start-item-1.png" : "start-item-0.png", drawStartSign(pressed, Light::Day)});
    }
    const struct {
        const char* name;
        double radius;
        const Swatch* colours;
        RoundButtonIcon icon;
    } buttons[] = {
        {"menu1-close-btn", kToggleRadius, &palette::buttonGold, drawList},
        {"menu1-open-btn", kToggleRadius, &palette::buttonGold, drawCross},
        {"menu2-close-btn", kToggleRadius, &palette::buttonGold, drawPlus},
        {"menu2-open-btn", kToggleRadius, &palette::buttonGold, drawCross},
        {"option-btn", kFoldOutRadius, &palette::buttonGreen, drawCog},
        {"achievement-android-btn", kFoldOutRadius, &palette::buttonGreen, drawTrophy},
        {"leaderboard-btn", kFoldOutRadius, &palette::buttonGreen, drawPodium},
        {"facebook-btn", kFoldOutRadius, &palette::buttonGreen, drawFriends},
        {"rate-btn", kFoldOutRadius, &palette::buttonGreen, drawStar},
        {"more-games-btn", kFoldOutRadius, &palette::buttonGreen, drawTiles},
        {"exit-item", kExitRadius, &palette::buttonRed, drawDoorOut},
        {"input-level-btn", kGoRadius, &palette::buttonGrey, drawGo},
    };
    for (const auto& button : buttons) {
        for (const bool pressed : {false, true}) {
            frames.push_back({std::string(button.name) + (pressed ? "-1.png" : "-0.png"),
                              drawRoundButton(button.radius, *button.colours, pressed, scaledIcon(button.radius, button.icon))});
        }
    }
    // The start sign by night; the buttons are the interface and keep their colours.
    for (const bool pressed : {false, true})
        frames.push_back({pressed ? "start-item-night-1.png" : "start-item-night-0.png", drawStartSign(pressed, Light::Night)});
    return frames;
}

sheetpack::RgbaImage drawMenuEditBox() { return drawEditBoxBackground(); }

} // namespace art
