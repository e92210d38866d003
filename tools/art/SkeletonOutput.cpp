/*
 * Turns lengths and a packed sheet into the text of skeleton files, and writes such text to disk.
 */
#include "art/SkeletonOutput.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "art/Canvas.h"

namespace art {

std::string px(double units)
{
    std::ostringstream out;
    // Scaling by 100 around the rounding keeps two decimals: 3.14159 pixels become 3.14.
    out << std::round(units * kPixelsPerUnit * 100) / 100;
    return out.str();
}

std::string atlasText(const sheetpack::Sheet& sheet, const std::string& pageName)
{
    std::ostringstream out;
    out << "\n" << pageName << "\nsize: " << sheet.page.width << "," << sheet.page.height << "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const sheetpack::SheetFrame& f : sheet.frames) {
        const sheetpack::PixelRect& visible = f.trim.sourceColorRect;
        // The offset counts up from the picture's bottom, the rectangle's y down from its top: for
        // a source 100 high with 60 visible rows from y 10 it is 100 - (10 + 60) = 30.
        out << f.name << "\n  rotate: false\n  xy: " << f.frame.x << ", " << f.frame.y << "\n  size: " << f.frame.width << ", " << f.frame.height
            << "\n  orig: " << f.trim.sourceWidth << ", " << f.trim.sourceHeight << "\n  offset: " << visible.x << ", "
            << f.trim.sourceHeight - (visible.y + visible.height) << "\n  index: -1\n";
    }
    return out.str();
}

bool writeText(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file) {
        std::fprintf(stderr, "art: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace art
