/*
 * Writes picture frames to disk, either packed onto one page with a property list or one by one. A
 * packed sheet stops at its first failure, while single frames are all attempted.
 */
#include "art/SheetOutput.h"

#include <cstdio>
#include <fstream>

#include "art/Canvas.h"

namespace art {

bool writeSheet(const std::string& folder, const std::string& name, const std::vector<sheetpack::NamedImage>& frames)
{
    const auto sheet = sheetpack::buildSheet(frames);
    if (!sheet) {
        std::fprintf(stderr, "art: sheet %s not written\n", name.c_str());
        return false;
    }
    // No list is written for a page that failed.
    if (!writePng(sheet->page, folder + "/" + name + ".png")) return false;
    const std::string plistPath = folder + "/" + name + ".plist";
    std::ofstream plist(plistPath, std::ios::binary);
    plist << sheetpack::sheetPropertyList(*sheet, name + ".png");
    // A failed open also shows here, since writing to such a stream does nothing.
    if (!plist) {
        std::fprintf(stderr, "art: cannot write %s\n", plistPath.c_str());
        return false;
    }
    std::printf("%s: %zu frames on a %d x %d page\n", name.c_str(), sheet->frames.size(), sheet->page.width, sheet->page.height);
    return true;
}

bool writeFrames(const std::string& folder, const std::vector<sheetpack::NamedImage>& frames)
{
    bool written = true;
    // writePng comes first so that a failure doesn't skip later frames.
    for (const sheetpack::NamedImage& frame : frames) written = writePng(frame.image, folder + "/" + frame.name) && written;
    return written;
}

} // namespace art
