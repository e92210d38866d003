#pragma once
// Pictures with nothing see-through in them can ship as JPEG, a fraction of the PNG's size.
#include <string>

#include "sheet_packer/RgbaImage.h"

namespace art {

// Writes the picture's colour (alpha is dropped) through SDL_image at `quality` 0 to 100; false,
// with one line on stderr, on failure.
bool writeJpeg(const sheetpack::RgbaImage& image, const std::string& path, int quality = 92);

} // namespace art
