#pragma once
// The dialogs' own pieces at any size, for the families that need them larger: the wooden board
// with its parchment sheet, and the rounded, bevelled button that carries a title.
#include <functional>

#include <cairo.h>

#include "art/Outline.h"
#include "art/Palette.h"
#include "sheet_packer/RgbaImage.h"

namespace art {

// The board, `width` x `height` units, on a canvas 8 units wider and 10 higher: its shadow falls
// down to the right.
sheetpack::RgbaImage drawDialogPanel(double width, double height);
// A button `width` x 34 units on a canvas 4 units wider and higher; pressed, it is darker and its
// face sits one unit lower with its bottom edge one unit thinner.
sheetpack::RgbaImage drawDialogButton(double width, const Swatch& colours, bool pressed);

// The icons on round buttons are cream ink on the button's dark outline: the outline is stroked
// first, wider, then the ink. `darken` is the pressed frame's darkening.
void inkShape(cairo_t* cr, const Shape& shape, const Swatch& colours, double darken);
// The same for a stroked path: `path` appends it (it is called twice).
void inkStroke(cairo_t* cr, const Swatch& colours, double darken, double width, const std::function<void()>& path);

// An icon drawn centred on (cx, cy) of a round button's face.
using RoundButtonIcon = std::function<void(cairo_t* cr, double cx, double cy, const Swatch& colours, double darken)>;
// A round bevelled button `2 * radius` units across on a square canvas 4 units larger, like the
// sound and music switches; pressed, it is darker and its face sits one unit lower.
sheetpack::RgbaImage drawRoundButton(double radius, const Swatch& colours, bool pressed, const RoundButtonIcon& icon);

} // namespace art
