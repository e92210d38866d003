#pragma once
// The game's icon, for the window, the desktop's menu and its launcher: the claw bringing a gold
// nugget up out of the ground under a day sky, on a rounded tile with a wooden rim. One drawing
// for every size from 16 to 512 pixels; the small sizes leave out the fine details and keep their
// lines at least a pixel and a bit wide, so that the nugget and the claw still read at 16.
#include <array>
#include <string>

#include "sheet_packer/RgbaImage.h"

namespace art {

// The sizes the desktop asks for (hicolor icon theme), in pixels.
constexpr std::array<int, 8> kGameIconSizes = {16, 24, 32, 48, 64, 128, 256, 512};

// The icon `pixels` wide and high (a multiple of the canvas's 4 pixels a unit).
sheetpack::RgbaImage drawGameIcon(int pixels);

// "icon-16.png" ... "icon-512.png" in `folder` (resources/icons); false when one cannot be written.
bool writeGameIcons(const std::string& folder);

} // namespace art
