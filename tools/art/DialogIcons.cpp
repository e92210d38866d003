// The pause and instruction dialogs' own pieces: the round sound and music switches (a speaker with
// its waves, a pair of notes; crossed out when off), the wider title buttons that hold the longest
// of the five languages' titles, with a greyed one for a button that cannot be pressed yet, and the
// larger board that carries the instruction pages. "-0" at rest, "-1" pressed: darker, the face one
// unit lower and the bottom edge one unit thinner, on the same canvas.
#include <functional>
#include <string>
#include <utility>

#include "art/ButtonFace.h"
#include "art/DialogParts.h"
#include "art/Paint.h"
#include "art/Pictures.h"

namespace art {

void inkShape(cairo_t* cr, const Shape& shape, const Swatch& colours, double darken)
{
    strokeOutline(cr, shape, colours.outline, 2 * kOutlineWidth);
    fillFlat(cr, shape, darker(palette::buttonInk, darken));
}

void inkStroke(cairo_t* cr, const Swatch& colours, double darken, double width, const std::function<void()>& path)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const auto& [lineWidth, colour] : {std::pair{width + 2 * kOutlineWidth, colours.outline}, {width, darker(palette::buttonInk, darken)}}) {
        path();
        setSource(cr, colour);
        cairo_set_line_width(cr, lineWidth);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

sheetpack::RgbaImage drawRoundButton(double radius, const Swatch& colours, bool pressed, const RoundButtonIcon& icon)
{
    constexpr double kLip = 4;
    const int size = static_cast<int>(2 * radius) + 4;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double darken = pressed ? 0.16 : 0;
    const double cx = size / 2.0, top = 2 + (pressed ? 1 : 0);
    const double lip = pressed ? kLip - 1 : kLip;
    const double faceSize = 2 * radius - kLip;
    const Outline base = roundedBox(cx - radius, top, 2 * radius, faceSize + lip, faceSize / 2);
    const Outline face = ellipse(cx, top + faceSize / 2, radius, faceSize / 2);
    paintButtonFace(cr, base, face, top, faceSize, colours, pressed,
                    {.pressedDarken = 0.16, .rimLight = 0.5, .pressedRimLight = 0.22, .outlineFace = true});
    const double glint = radius / 20;
    fillFlat(cr, Shape{rotated(ellipse(cx - 8 * glint, top + 7 * glint, 5 * glint, 2.2 * glint), cx - 8 * glint, top + 7 * glint, -0.6)},
             Colour{1, 1, 1, pressed ? 0.4 : 0.7});
    strokeOutline(cr, Shape{base}, colours.outline, kOutlineWidth);
    icon(cr, cx, top + faceSize / 2, colours, darken);
    return canvas.image();
}

namespace {

// The switches: a round button 40 units across on a 44 x 44 canvas.
constexpr double kSwitchRadius = 20;
// The title buttons: wide enough for "Как играть" at the dialogs' title size with room at the ends.
constexpr double kWideButtonWidth = 120;
// The instruction board: a two-line text, a picture 160 x 90 and a button, one above the other.
constexpr double kLargePanelWidth = 360, kLargePanelHeight = 232;


enum class Icon { Speaker, Notes };

// A speaker seen from the side, its waves to the right, centred on (cx, cy).
void drawSpeaker(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    const double x = cx - 3;
    // The waves first: their outline tucks under the cone's.
    for (const double radius : {6.0, 10.5}) {
        inkStroke(cr, colours, darken, 2.4, [&] {
            cairo_new_path(cr);
            cairo_arc(cr, x + 2, cy, radius, -0.85, 0.85);
        });
    }
    const Outline cone{{x - 8, cy - 3.6}, {x - 3.5, cy - 3.6}, {x + 2.5, cy - 9}, {x + 2.5, cy + 9}, {x - 3.5, cy + 3.6}, {x - 8, cy + 3.6}};
    inkShape(cr, Shape{paperPolygon(cone, {1.2, 0, 1})}, colours, darken);
}

// Two eighth notes joined by a beam, centred on (cx, cy).
void drawNotes(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    Shape notes;
    const struct {
        double x, y;
    } heads[] = {{cx - 5.5, cy + 7}, {cx + 5.5, cy + 5}};
    for (const auto& head : heads) {
        notes.push_back(rotated(ellipse(head.x, head.y, 4, 3, 36), head.x, head.y, -0.4));
        notes.push_back(roundedBox(head.x + 1.8, head.y - 14.5, 2.4, 14.5, 0.6));
    }
    // The beam slopes up to the right, from one stem's top to the other's.
    const double left = heads[0].x + 1.8, right = heads[1].x + 4.2, leftTop = heads[0].y - 14.5, rightTop = heads[1].y - 14.5;
    notes.push_back({{left, leftTop}, {right, rightTop}, {right, rightTop + 4}, {left, leftTop + 4}});
    inkShape(cr, notes, colours, darken);
}

// The bar that crosses an icon out, from the upper left to the lower right.
void drawCrossingOut(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)
{
    inkStroke(cr, colours, darken, 3, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 11, cy - 11);
        cairo_line_to(cr, cx + 11, cy + 11);
    });
}

sheetpack::RgbaImage drawSwitch(Icon icon, bool on, bool pressed)
{
    return drawRoundButton(kSwitchRadius, on ? palette::buttonGreen : palette::buttonRed, pressed,
                           [&](cairo_t* cr, double cx, double cy, const Swatch& colours, double darken) {
                               if (icon == Icon::Speaker) drawSpeaker(cr, cx, cy, colours, darken);
                               else drawNotes(cr, cx, cy - 0.5, colours, darken);
                               if (!on) drawCrossingOut(cr, cx, cy, colours, darken);
                           });
}

} // namespace

std::vector<sheetpack::NamedImage> dialogIconFrames()
{
    std::vector<sheetpack::NamedImage> frames;
    const struct {
        const char* name;
        Icon icon;
        bool on;
    } switches[] = {
        {"sound-on-btn", Icon::Speaker, true},
        {"sound-off-btn", Icon::Speaker, false},
        {"music-on-btn", Icon::Notes, true},
        {"music-off-btn", Icon::Notes, false},
    };
    for (const auto& button : switches) {
        for (const bool pressed : {false, true}) {
            frames.push_back({std::string(button.name) + (pressed ? "-1.png" : "-0.png"), drawSwitch(button.icon, button.on, pressed)});
        }
    }
    const struct {
        const char* name;
        const Swatch* colours;
    } wide[] = {{"gold", &palette::buttonGold}, {"green", &palette::buttonGreen}, {"red", &palette::buttonRed}};
    for (const auto& button : wide) {
        for (const bool pressed : {false, true}) {
            frames.push_back({std::string("dialog-button-wide-") + button.name + (pressed ? "-1.png" : "-0.png"),
                              drawDialogButton(kWideButtonWidth, *button.colours, pressed)});
        }
    }
    frames.push_back({"dialog-button-wide-disabled.png", drawDialogButton(kWideButtonWidth, palette::buttonGrey, false)});
    frames.push_back({"dialog-panel-large.png", drawDialogPanel(kLargePanelWidth, kLargePanelHeight)});
    return frames;
}

} // namespace art
