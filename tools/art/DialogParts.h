#pragma once
// The dialogs' own pieces at any size, for the families that need them larger: the wooden board
// with its parchment sheet, and the rounded, bevelled button that carries a title.
#include "art/Palette.h"
#include "sheet_packer/RgbaImage.h"

namespace art {

// The board, `width` x `height` units, on a canvas 8 units wider and 10 higher: its shadow falls
// down to the right.
sheetpack::RgbaImage drawDialogPanel(double width, double height);
// A button `width` x 34 units on a canvas 4 units wider and higher; pressed, it is darker and its
// face sits one unit lower with its bottom edge one unit thinner.
sheetpack::RgbaImage drawDialogButton(double width, const Swatch& colours, bool pressed);

} // namespace art
