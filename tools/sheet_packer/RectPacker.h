#pragma once
// Places rectangles on one sheet page: the page is as small as it can be, its sides multiples of 4
// and at most `maxSide`, with `padding` clear pixels between frames and along the page edges.
#include <optional>
#include <vector>

#include "sheet_packer/RgbaImage.h"

namespace sheetpack {

struct Extent {
    int width = 0;
    int height = 0;
};

struct PackOptions {
    int padding = 2;
    int maxSide = 4096;
};

struct PackedPage {
    int width = 0;
    int height = 0;
    std::vector<PixelRect> placements;  // one per extent, in the order given
};

// Null when the extents cannot share one page of that size.
std::optional<PackedPage> packRectangles(const std::vector<Extent>& extents, const PackOptions& options = {});

} // namespace sheetpack
