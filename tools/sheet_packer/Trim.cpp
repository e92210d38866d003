/*
 * Scans every pixel's alpha for the bounds of the visible part, then records that rectangle and
 * its offset from the picture's centre.
 */
#include "sheet_packer/Trim.h"

#include <algorithm>

namespace sheetpack {

TrimmedFrame trimTransparentBorders(const RgbaImage& image)
{
    // Starts inside out, so the first visible pixel sets all four bounds and right stays -1 if
    // there is none.
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }

    TrimmedFrame trimmed;
    trimmed.sourceWidth = image.width;
    trimmed.sourceHeight = image.height;
    if (right < 0) {
        trimmed.sourceColorRect = {0, 0, std::min(1, image.width), std::min(1, image.height)};
    } else {
        trimmed.sourceColorRect = {left, top, right - left + 1, bottom - top + 1};
    }
    const PixelRect& visible = trimmed.sourceColorRect;
    // Visible columns 2 to 5 of a 10-wide picture centre on 4, so the offset is 4 - 5 = -1.
    trimmed.offsetX = (visible.x + visible.width / 2.0) - image.width / 2.0;
    trimmed.offsetY = image.height / 2.0 - (visible.y + visible.height / 2.0);
    return trimmed;
}

} // namespace sheetpack
