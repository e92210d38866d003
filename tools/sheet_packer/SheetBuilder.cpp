/*
 * Trims named pictures, packs them onto one page and describes the result as property list text.
 * While the sheet is built, pictures, trims, extents and placements are matched by index alone;
 * the frames are sorted by name only at the end. The text is then made from the finished Sheet, so
 * its entries follow that name order, with small helpers writing numbers, points and rectangles in
 * brace form.
 */
#include "sheet_packer/SheetBuilder.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <set>

namespace sheetpack {

namespace {

// Overwrites whole rows without blending or clipping, so both areas must lie inside their images.
// The trim guarantees that for the source and the packer for the target.
void copyPixels(const RgbaImage& from, const PixelRect& source, RgbaImage& to, int toX, int toY)
{
    for (int row = 0; row < source.height; ++row) {
        std::memcpy(to.at(toX, toY + row), from.at(source.x, source.y + row), static_cast<std::size_t>(source.width) * 4);
    }
}

// Shortest text that reads back as the same number: "3", "-1.5".
std::string number(double value)
{
    char text[32];
    // to_chars ignores the locale, so the decimal mark is always a dot; a comma there would read
    // as the separator between a point's two numbers.
    const auto [end, status] = std::to_chars(text, text + sizeof text, value);
    return status == std::errc() ? std::string(text, end) : std::string("0");
}

// Built by appending: GCC 12 at -O3 misreads `"{" + text` (an insert at the front) as an
// overlapping copy and warns.
std::string point(double x, double y)
{
    std::string text(1, '{');
    text.append(number(x)).append(1, ',').append(number(y)).append(1, '}');
    return text;
}

// Nests two points, position then size: x 2, y 2, width 30, height 40 gives {{2,2},{30,40}}.
std::string rect(const PixelRect& r)
{
    std::string text(1, '{');
    text.append(point(r.x, r.y)).append(1, ',').append(point(r.width, r.height)).append(1, '}');
    return text;
}

std::string escaped(const std::string& text)
{
    std::string out;
    // A single pass over the input, so the ampersand of an entity just written is never escaped a
    // second time.
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

} // namespace

std::optional<Sheet> buildSheet(const std::vector<NamedImage>& images, const PackOptions& options)
{
    std::set<std::string> names;
    std::vector<TrimmedFrame> trims;
    std::vector<Extent> extents;
    for (const NamedImage& named : images) {
        // Names become dictionary keys in the property list, so a repeat ends the build before any
        // packing.
        if (!names.insert(named.name).second) {
            std::fprintf(stderr, "sheet_packer: two pictures are named %s\n", named.name.c_str());
            return std::nullopt;
        }
        trims.push_back(trimTransparentBorders(named.image));
        extents.push_back({trims.back().sourceColorRect.width, trims.back().sourceColorRect.height});
    }
    const auto packed = packRectangles(extents, options);
    if (!packed) {
        std::fprintf(stderr, "sheet_packer: %zu pictures do not fit one %d-pixel page\n", images.size(), options.maxSide);
        return std::nullopt;
    }

    Sheet sheet;
    // A new image is all zero bytes, so the padding between frames stays fully transparent.
    sheet.page = RgbaImage(packed->width, packed->height);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const PixelRect& at = packed->placements[i];
        copyPixels(images[i].image, trims[i].sourceColorRect, sheet.page, at.x, at.y);
        sheet.frames.push_back({images[i].name, at, trims[i]});
    }
    // Must wait until the loop is done: after sorting, a frame's index no longer matches its
    // picture, trim or placement.
    std::sort(sheet.frames.begin(), sheet.frames.end(), [](const SheetFrame& a, const SheetFrame& b) { return a.name < b.name; });
    return sheet;
}

std::string sheetPropertyList(const Sheet& sheet, const std::string& textureFileName)
{
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n"
        "<dict>\n"
        "    <key>frames</key>\n"
        "    <dict>\n";
    for (const SheetFrame& frame : sheet.frames) {
        const TrimmedFrame& trim = frame.trim;
        out += "        <key>" + escaped(frame.name) + "</key>\n";
        out += "        <dict>\n";
        out += "            <key>frame</key><string>" + rect(frame.frame) + "</string>\n";
        out += "            <key>offset</key><string>" + point(trim.offsetX, trim.offsetY) + "</string>\n";
        // The packer never swaps a frame's width and height, so every frame is upright.
        out += "            <key>rotated</key><false/>\n";
        out += "            <key>sourceColorRect</key><string>" + rect(trim.sourceColorRect) + "</string>\n";
        out += "            <key>sourceSize</key><string>" + point(trim.sourceWidth, trim.sourceHeight) + "</string>\n";
        out += "        </dict>\n";
    }
    out +=
        "    </dict>\n"
        "    <key>metadata</key>\n"
        "    <dict>\n"
        "        <key>format</key><integer>2</integer>\n"
        "        <key>size</key><string>" + point(sheet.page.width, sheet.page.height) + "</string>\n"
        "        <key>textureFileName</key><string>" + escaped(textureFileName) + "</string>\n"
        "    </dict>\n"
        "</dict>\n"
        "</plist>\n";
    return out;
}

} // namespace sheetpack
