// The language buttons of the settings screen: rounded, bevelled gold buttons lettered with each
// language's own name. "-0" is the button at rest, "-1" pressed: darker and one unit lower, its
// face sunk into the base.
#include <algorithm>
#include <string>

#include "art/ButtonFace.h"
#include "art/Lettering.h"
#include "art/Paint.h"
#include "art/Pictures.h"

namespace art {

namespace {

constexpr int kFrameWidth = 68;   // design units; the button itself is 64 x 28
constexpr int kFrameHeight = 32;
constexpr double kButtonWidth = 64, kButtonHeight = 28, kLip = 3, kRadius = 9;
// A name longer than the others is narrowed to this much of the face, not made smaller.
constexpr double kLongNameWidth = 54;

struct Language {
    const char* frame;  // frame name stem
    const char* name;   // the language's name for itself
    const Typeface* face;
    // For a name with stacked accents: its letters alone, which size it like the other names
    // (the accents above and the dot below would otherwise shrink it).
    const char* bareLetters = nullptr;
};

const Language kLanguages[] = {
    {"english", "English", &typefaces::rounded},
    {"vietnamese", "Tiếng Việt", &typefaces::rounded, "Tieng Viet"},
    {"turkish", "Türkçe", &typefaces::rounded},
    {"russian", "Русский", &typefaces::rounded},
    {"thai", "ไทย", &typefaces::thai},
};

// The name as large as fits the face, centred on it; a name with stacked accents has letters as
// tall as the others', narrowed where it is longer.
Shape fittedName(const Language& language, double cx, double cy)
{
    Shape name = textShape(language.name, *language.face, 14);
    const Bounds b = boundsOf(name);
    double scaleX = std::min({1.0, 50 / b.width, 13 / b.height});
    double scaleY = scaleX;
    if (language.bareLetters) {
        scaleY = std::min(1.0, 13 / boundsOf(textShape(language.bareLetters, *language.face, 14)).height);
        scaleX = std::min(scaleY, kLongNameWidth / b.width);
    }
    for (Outline& outline : name) outline = scaled(outline, b.centreX(), b.centreY(), scaleX, scaleY);
    return centredOn(name, cx, cy);
}

sheetpack::RgbaImage drawButton(const Language& language, bool pressed)
{
    Canvas canvas(kFrameWidth, kFrameHeight);
    cairo_t* cr = canvas.cr();
    const Swatch& colours = palette::buttonGold;
    const double darken = pressed ? 0.14 : 0;
    const double x = (kFrameWidth - kButtonWidth) / 2, y = 1 + (pressed ? 1 : 0);
    const double lip = pressed ? kLip - 1 : kLip;
    const double faceHeight = kButtonHeight - kLip;
    const Outline base = roundedBox(x, y, kButtonWidth, faceHeight + lip, kRadius);
    const Outline face = roundedBox(x, y, kButtonWidth, faceHeight, kRadius);

    paintButtonFace(cr, base, face, y, faceHeight, colours, pressed,
                    {.pressedDarken = 0.14, .rimLight = 0.55, .pressedRimLight = 0.25});
    // A small shine on the upper left.
    fillFlat(cr, Shape{rotated(ellipse(x + 10, y + 5, 4.2, 1.6), x + 10, y + 5, -0.35)}, Colour{1, 1, 1, pressed ? 0.45 : 0.75});
    strokeOutline(cr, Shape{face}, withAlpha(colours.outline, 0.35), 0.9);
    strokeOutline(cr, Shape{base}, colours.outline, kOutlineWidth);

    LetteringStyle ink;
    ink.top = darker(hex(0xFFFDF5), darken);
    ink.bottom = darker(hex(0xFFEFC8), darken);
    ink.outline = colours.outline;
    ink.outlineWidth = 1.3;
    ink.depth = colours.outline;
    ink.depthUnits = 1;
    ink.bevel = 0.5;
    ink.highlight = Colour{1, 1, 1, 0.6};
    ink.shade = withAlpha(colours.shade, 0.4);
    paintLettering(cr, fittedName(language, x + kButtonWidth / 2, y + faceHeight / 2 - 0.3), ink);
    return canvas.image();
}

} // namespace

std::vector<sheetpack::NamedImage> languageButtonFrames()
{
    std::vector<sheetpack::NamedImage> frames;
    for (const Language& language : kLanguages) {
        for (const bool pressed : {false, true}) {
            frames.push_back({std::string(language.frame) + "-btn-" + (pressed ? "1" : "0") + ".png", drawButton(language, pressed)});
        }
    }
    return frames;
}

} // namespace art
