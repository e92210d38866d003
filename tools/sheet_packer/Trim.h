#pragma once
// Cutting the fully transparent border off a picture, and where the rest sat in it.
#include "sheet_packer/RgbaImage.h"

namespace sheetpack {

struct TrimmedFrame {
    // The visible part, in the untrimmed picture's pixels (y down): the sheet's sourceColorRect.
    PixelRect sourceColorRect;
    // Centre of the visible part minus centre of the untrimmed picture, y up, as the engine reads it.
    double offsetX = 0;
    double offsetY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
};

// The smallest rectangle holding every pixel whose alpha is above zero. A picture with no visible
// pixel keeps one transparent pixel in its top-left corner, so every frame still has an area.
TrimmedFrame trimTransparentBorders(const RgbaImage& image);

} // namespace sheetpack
