#pragma once
// Opaque full-screen pictures as JPEG, written by SDL_image.
#include <string>

#include "sheet_packer/RgbaImage.h"

namespace art {

// The alpha channel is dropped. False, with one line on stderr, when the file cannot be written.
bool writeJpeg(const sheetpack::RgbaImage& image, const std::string& path, int quality = 92);

} // namespace art
