#pragma once
// What every skeleton the generator writes shares: lengths in the art's pixels, and the atlas
// text for a packed page of parts (docs/skeleton-format.md).
#include <string>

#include "sheet_packer/SheetBuilder.h"

namespace art {

// Design units as the skeleton files count them: pixels at the content scale, to 1/100.
std::string px(double units);
// The atlas of one page whose image is `pageName`: every frame a region by its name.
std::string atlasText(const sheetpack::Sheet& sheet, const std::string& pageName);
// False, with one line on stderr, when the file cannot be written.
bool writeText(const std::string& path, const std::string& text);

} // namespace art
