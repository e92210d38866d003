#pragma once
// A sprite sheet from named pictures: each is trimmed, placed on one page and copied there; the
// property list says where each frame is in the "frames + metadata" form (format 2) the engine reads.
#include <optional>
#include <string>
#include <vector>

#include "sheet_packer/RectPacker.h"
#include "sheet_packer/RgbaImage.h"
#include "sheet_packer/Trim.h"

namespace sheetpack {

struct NamedImage {
    std::string name;  // the frame name, "dynamite.png"
    RgbaImage image;
};

struct SheetFrame {
    std::string name;
    PixelRect frame;  // where the trimmed pixels are on the page
    TrimmedFrame trim;
};

struct Sheet {
    RgbaImage page;
    std::vector<SheetFrame> frames;  // sorted by name
};

// Null (with one line on stderr) when the pictures do not fit one page or two share a name.
std::optional<Sheet> buildSheet(const std::vector<NamedImage>& images, const PackOptions& options = {});

// The sheet's property list text; `textureFileName` is the page's PNG next to it.
std::string sheetPropertyList(const Sheet& sheet, const std::string& textureFileName);

} // namespace sheetpack
