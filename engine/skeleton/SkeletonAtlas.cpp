/*
 * Reads a texture atlas description in text form and loads the page images it names. Parsing goes
 * line by line with two flags as its state: whether the next bare name is a page or a region, and
 * whether "key: value" lines belong to the current region or to the page. Checks that need a whole
 * region wait until all lines are read. parse() has to succeed before loadPages(), which fills in
 * the textures of the pages found; findRegion() then looks regions up by name.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/NumberRange.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Stripping '\r' too lets files with Windows line ends parse the same way. The result is a view
// into the same text, not a copy.
std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// "a, b" (or a single value when `count` is 1) into `out`; false when any is not a finite number.
bool readNumbers(std::string_view value, float* out, int count)
{
    // strtof needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string text(value);
    const char* cursor = text.c_str();
    // For "12, 34" and a count of 2, the first pass reads 12 and stops at the comma; the second
    // skips the comma and the blank and reads 34.
    for (int i = 0; i < count; ++i) {
        while (*cursor == ' ' || *cursor == '\t' || (i > 0 && *cursor == ',')) ++cursor;
        char* end = nullptr;
        out[i] = std::strtof(cursor, &end);
        // strtof gives infinity for "inf" and for numbers beyond the float range.
        if (end == cursor || !std::isfinite(out[i])) return false;
        cursor = end;
    }
    while (*cursor == ' ' || *cursor == '\t') ++cursor;
    // Anything left over is an error, so "1, 2, 3" fails for a count of 2.
    return *cursor == '\0';
}

// Which keys a region has had. The values alone cannot tell, since 0 is a valid coordinate.
struct RegionSeen {
    bool xy = false;
    bool size = false;
    bool orig = false;
};

} // namespace

bool SkeletonAtlas::parse(const std::string& text, std::string& error)
{
    pages_.clear();
    regions_.clear();
    // Runs parallel to regions_: entry i belongs to region i, so both must grow together.
    std::vector<RegionSeen> seen;
    bool expectPage = true;  // a page name comes first and after every blank line
    bool inRegion = false;
    int lineNumber = 0;
    // Returns false so that a caller can write `return fail(...)`; the line number is read at the
    // time of the call.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNumber) + ": " + what;
        return false;
    };

    std::string_view rest(text);
    while (!rest.empty()) {
        const auto newline = rest.find('\n');
        const std::string_view raw = rest.substr(0, newline);
        // The last line may lack a newline. Without this test npos + 1 would wrap to 0 and the
        // same line would be read forever.
        rest = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
        ++lineNumber;
        const std::string_view line = trimmed(raw);
        if (line.empty()) {
            expectPage = true;
            inRegion = false;
            continue;
        }
        const auto colon = line.find(':');
        // A line without a colon is a name: of a page at the start or after a blank line,
        // otherwise of a region.
        if (colon == std::string_view::npos) {
            if (expectPage) {
                AtlasPage page;
                page.name = std::string(line);
                pages_.push_back(std::move(page));
                expectPage = false;
                inRegion = false;
            } else {
                AtlasRegion region;
                region.name = std::string(line);
                // The index of the latest page. It cannot be -1 here, because expectPage is only
                // cleared once a page exists.
                region.page = static_cast<int>(pages_.size()) - 1;
                regions_.push_back(region);
                seen.push_back({});
                inRegion = true;
            }
            continue;
        }
        if (pages_.empty()) return fail("'" + std::string(line) + "' comes before any page name");
        // A key line after a blank one continues the latest page, so the next bare name is a
        // region again.
        expectPage = false;
        const std::string_view key = trimmed(line.substr(0, colon));
        const std::string_view value = trimmed(line.substr(colon + 1));
        float numbers[2] = {0, 0};
        auto numbersOrFail = [&](int count) {
            return readNumbers(value, numbers, count);
        };
        if (!inRegion) {
            AtlasPage& page = pages_.back();
            if (key == "size") {
                if (!numbersOrFail(2)) return fail("page size is not two numbers");
                page.width = numbers[0];
                page.height = numbers[1];
            }
            continue;  // format, filter, repeat: the renderer decides those
        }
        AtlasRegion& region = regions_.back();
        RegionSeen& has = seen.back();
        if (key == "rotate") {
            if (value == "true" || value == "90") region.rotated = true;
            else if (value == "false" || value == "0") region.rotated = false;
            else return fail("region '" + region.name + "': rotate '" + std::string(value) + "' is not true, false or 90");
        } else if (key == "xy" || key == "size" || key == "orig" || key == "offset") {
            if (!numbersOrFail(2)) return fail("region '" + region.name + "': " + std::string(key) + " is not two numbers");
            if (key == "xy") { region.x = numbers[0]; region.y = numbers[1]; has.xy = true; }
            else if (key == "size") { region.width = numbers[0]; region.height = numbers[1]; has.size = true; }
            else if (key == "orig") { region.originalWidth = numbers[0]; region.originalHeight = numbers[1]; has.orig = true; }
            else { region.offsetX = numbers[0]; region.offsetY = numbers[1]; }
        } else if (key == "index") {
            if (!numbersOrFail(1)) return fail("region '" + region.name + "': index is not a number");
            // 3 passes, while 2.5 differs from its floor and gives no index; intFromNumber then
            // rules out what an int cannot hold.
            const std::optional<int> index = numbers[0] == std::floor(numbers[0]) ? intFromNumber(numbers[0]) : std::nullopt;
            if (!index) return fail("region '" + region.name + "': index is not a whole number of int range");
            region.index = *index;
        }
        // Other keys (split, pad, ...) do not concern region attachments.
    }

    if (pages_.empty()) {
        lineNumber = 0;
        error = "no page in the atlas";
        return false;
    }
    // Done after the loop because a region's keys may come in any order.
    for (std::size_t i = 0; i < regions_.size(); ++i) {
        AtlasRegion& region = regions_[i];
        if (!seen[i].xy || !seen[i].size) {
            error = "region '" + region.name + "' has no xy or no size";
            return false;
        }
        // Without "orig" the image counts as untrimmed, so its original size is the packed size.
        if (!seen[i].orig) {
            region.originalWidth = region.width;
            region.originalHeight = region.height;
        }
    }
    return true;
}

// Looks for each image next to the atlas first, then under its bare name in the search paths. It
// stops at the first failure, with the pages before it already given their textures. A false
// result with an empty `error` means that the problem has been reported elsewhere.
bool SkeletonAtlas::loadPages(const std::string& atlasPath, std::string& error)
{
    FileUtils& files = FileUtils::getInstance();
    const std::string folder = FileUtils::directoryOf(atlasPath);
    for (AtlasPage& page : pages_) {
        std::string path = files.fullPathForFilename(folder + page.name);
        if (path.empty()) path = files.fullPathForFilename(page.name);
        if (path.empty()) {
            error = "page image '" + page.name + "' not found";
            return false;
        }
        Texture2D* texture = TextureCache::getInstance().addImage(path);
        if (!texture) {
            error.clear();  // the decoder has said what is wrong with the image
            return false;
        }
        page.texture = texture;
    }
    return true;
}

// The first match wins when a name occurs twice, whatever its index or page. The pointer leads
// into regions_ and is valid until the next parse().
const AtlasRegion* SkeletonAtlas::findRegion(const std::string& name) const
{
    for (const AtlasRegion& region : regions_) {
        if (region.name == name) return &region;
    }
    return nullptr;
}

} // namespace engine
