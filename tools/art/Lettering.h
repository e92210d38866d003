#pragma once
// Lettering drawn into pictures: text laid out by Pango in an installed font, turned into outlines
// and painted like every other object (body, lower-right shade, upper-left highlight, outline), with
// optional depth and drop shadow for titles over busy art.
#include <functional>
#include <string>

#include "art/Outline.h"
#include "art/Palette.h"

namespace art {

struct Typeface {
    const char* family;  // a fontconfig family name, "Comfortaa"
    bool bold = false;
};

// The game's typefaces: rounded, friendly, with every script the game speaks.
namespace typefaces {
extern const Typeface title;    // big display lettering (Latin)
extern const Typeface rounded;  // interface text: Latin, Vietnamese, Turkish, Cyrillic
extern const Typeface thai;     // interface text in Thai
} // namespace typefaces

// False, with one line on stderr, when a face is not installed (Pango would quietly swap it).
bool typefaceInstalled(const Typeface& face);

// The text's outlines with the left end of its baseline at (0, 0), `size` design units high (em).
Shape textShape(const std::string& utf8, const Typeface& face, double size, double letterSpacing = 0);
// The same moved so its ink is centred on (cx, cy).
Shape centredOn(const Shape& shape, double cx, double cy);
// Every point moved by `map`: arcs, bulges.
Shape warped(const Shape& shape, const std::function<Point(Point)>& map);
// Bends a line of text along a circle of `radius` whose top touches the text's centre line;
// positive radius arches it upwards.
Shape arched(const Shape& shape, double radius);

struct LetteringStyle {
    Colour top;              // face gradient, top
    Colour bottom;           // face gradient, bottom
    Colour outline;          // around every letter
    double outlineWidth = 1.5;
    Colour depth = {};       // the extruded side, seen below the face
    double depthUnits = 0;   // how far the letters stand out; 0: flat
    Colour shadow = {};      // soft drop shadow on the art behind
    double shadowUnits = 0;
    Colour highlight = {1, 1, 1, 0.55};  // upper-left bevel
    Colour shade = {0, 0, 0, 0.18};      // lower-right bevel
    double bevel = 0.8;      // bevel width, design units
    double weight = 0;       // extra stroke round each letter's face: a lighter font drawn bolder
};

void paintLettering(cairo_t* cr, const Shape& letters, const LetteringStyle& style);

} // namespace art
