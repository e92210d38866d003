/*
 * Loads sprite sheets into named frames and remembers which sheet owns each name. Three maps must
 * agree: frames_ holds the frames, framesBySheet_ the names each loaded sheet still owns, and
 * sheetOfFrame_ the way back from a name to its sheet. Loading resolves the key, reads the
 * property list, finds the texture, then turns each entry into a FrameGeometry with the reader for
 * its format and stores it. A name has at most one owning sheet, and taking it over goes through
 * forgetOwner first.
 */
#include "engine/assets/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/assets/PropertyList.h"
#include "engine/assets/SheetGeometry.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/AssetProblems.h"
#include "engine/base/Log.h"
#include "engine/base/NumberRange.h"
#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// A number however the sheet wrote it: <integer>, <real> or a numeric <string>.
std::optional<double> wideNumberFor(const Dictionary& dictionary, const char* key)
{
    Ref* value = dictionary.objectForKey(key);
    if (auto* integer = dynamic_cast<Integer*>(value)) return integer->getValue();
    if (auto* real = dynamic_cast<Double*>(value)) return real->getValue();
    if (auto* single = dynamic_cast<Float*>(value)) return single->getValue();
    if (auto* text = dynamic_cast<String*>(value)) {
        char* stop = nullptr;
        const double number = std::strtod(text->getCString(), &stop);
        // strtod accepts an empty string and stops at its end, so the length is tested as well; 12
        // passes, 12px does not.
        if (text->length() > 0 && *stop == '\0') return number;
    }
    return std::nullopt;
}

// The same as a float; nothing when it is missing or beyond the float range.
std::optional<float> numberFor(const Dictionary& dictionary, const char* key)
{
    const std::optional<double> number = wideNumberFor(dictionary, key);
    return number ? floatFromNumber(*number) : std::nullopt;
}

bool flagFor(const Dictionary& dictionary, const char* key)
{
    Ref* value = dictionary.objectForKey(key);
    if (auto* flag = dynamic_cast<Bool*>(value)) return flag->getValue();
    if (auto* integer = dynamic_cast<Integer*>(value)) return integer->getValue() != 0;
    if (auto* text = dynamic_cast<String*>(value)) return text->boolValue();
    return false;
}

const String* textFor(const Dictionary& dictionary, const char* key) { return dictionary.objectForKeyAs<String>(key); }

// One frame's geometry, in texture pixels.
struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// Fills `out` from a frame entry; otherwise returns what is wrong with it.
std::optional<std::string> readFormat0(const Dictionary& entry, FrameGeometry& out)
{
    // These four are required. The offset and original size below are optional and fall back to
    // defaults when missing or not numeric.
    const auto x = numberFor(entry, "x"), y = numberFor(entry, "y");
    const auto width = numberFor(entry, "width"), height = numberFor(entry, "height");
    if (!x || !y || !width || !height) return "needs numeric x, y, width and height";
    out.rect = Rect(*x, *y, *width, *height);
    out.offset = Vec2(numberFor(entry, "offsetX").value_or(0), numberFor(entry, "offsetY").value_or(0));
    // Old tools wrote negative original sizes; a missing one means the frame was not trimmed.
    const float originalWidth = std::fabs(numberFor(entry, "originalWidth").value_or(0));
    const float originalHeight = std::fabs(numberFor(entry, "originalHeight").value_or(0));
    // An original width of -64 becomes 64 through fabs, while 0 or no value at all takes the
    // frame's own width.
    out.originalSize = Size(originalWidth > 0 ? originalWidth : *width, originalHeight > 0 ? originalHeight : *height);
    return std::nullopt;
}

std::optional<std::string> readFormat1Or2(const Dictionary& entry, int format, FrameGeometry& out)
{
    const String* frameText = textFor(entry, "frame");
    const auto rect = frameText ? sheet::parseRect(frameText->getString()) : std::nullopt;
    if (!rect) return "bad or missing frame \"" + (frameText ? frameText->getString() : std::string()) + "\"";
    out.rect = *rect;
    // Only format 2 has rotation; in a format 1 sheet a rotated entry is ignored.
    out.rotated = format == 2 && flagFor(entry, "rotated");

    if (const String* offsetText = textFor(entry, "offset")) {
        const auto offset = sheet::parsePoint(offsetText->getString());
        if (!offset) return "bad offset \"" + offsetText->getString() + "\"";
        out.offset = *offset;
    }
    out.originalSize = rect->size;
    if (const String* sizeText = textFor(entry, "sourceSize")) {
        const auto size = sheet::parseSize(sizeText->getString());
        if (!size) return "bad sourceSize \"" + sizeText->getString() + "\"";
        out.originalSize = *size;
    }
    return std::nullopt;
}

std::optional<std::string> readFormat3(const Dictionary& entry, FrameGeometry& out)
{
    const String* rectText = textFor(entry, "textureRect");
    const auto rect = rectText ? sheet::parseRect(rectText->getString()) : std::nullopt;
    if (!rect) return "bad or missing textureRect \"" + (rectText ? rectText->getString() : std::string()) + "\"";
    out.rect = *rect;
    // spriteSize, when present, replaces the width and height from textureRect and leaves the
    // origin: {{10,20},{32,48}} with spriteSize {30,40} gives 30 by 40 at 10,20.
    if (const String* sizeText = textFor(entry, "spriteSize")) {
        const auto size = sheet::parseSize(sizeText->getString());
        if (!size) return "bad spriteSize \"" + sizeText->getString() + "\"";
        out.rect.size = *size;
    }
    out.rotated = flagFor(entry, "textureRotated");
    if (const String* offsetText = textFor(entry, "spriteOffset")) {
        const auto offset = sheet::parsePoint(offsetText->getString());
        if (!offset) return "bad spriteOffset \"" + offsetText->getString() + "\"";
        out.offset = *offset;
    }
    // Must come after the spriteSize step, so that an untrimmed frame takes the corrected size.
    out.originalSize = out.rect.size;
    if (const String* sizeText = textFor(entry, "spriteSourceSize")) {
        const auto size = sheet::parseSize(sizeText->getString());
        if (!size) return "bad spriteSourceSize \"" + sizeText->getString() + "\"";
        out.originalSize = *size;
    }
    return std::nullopt;
}

// The metadata's "format" (0 without metadata); nothing when it is not a whole number an int holds.
std::optional<int> sheetFormat(const Dictionary* metadata)
{
    // No format key selects format 0, the one with separate x, y, width and height numbers.
    if (!metadata || !metadata->objectForKey("format")) return 0;
    const std::optional<double> number = wideNumberFor(*metadata, "format");
    // Lets 2, 2.0 and the text 2 through, but not 2.5. NaN is refused as well, since it never
    // equals itself.
    if (!number || *number != std::floor(*number)) return std::nullopt;
    return intFromNumber(*number);
}

// The sheet's texture file: named by the metadata, or the sheet's own name with ".png".
std::string textureNameFor(const Dictionary* metadata, const std::string& sheetPath)
{
    if (metadata) {
        if (const String* real = textFor(*metadata, "realTextureFileName"); real && real->length() > 0) return real->getString();
        if (const String* named = textFor(*metadata, "textureFileName"); named && named->length() > 0) return named->getString();
    }
    const auto dot = sheetPath.find_last_of('.');
    const auto slash = sheetPath.find_last_of('/');
    // The dot counts only after the last slash: sheets/hero.plist gives hero.png, and ui.v2/hero,
    // whose dot belongs to the folder, also gives hero.png.
    const std::string stem = (dot != std::string::npos && (slash == std::string::npos || dot > slash)) ? sheetPath.substr(0, dot) : sheetPath;
    return stem.substr(slash == std::string::npos ? 0 : slash + 1) + ".png";
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance()
{
    static SpriteFrameCache instance;
    return instance;
}

// Resolves to the full path so that different names for one file can share a key. A name that
// cannot be found is its own key.
std::string SpriteFrameCache::sheetKey(const std::string& plist)
{
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(plist);
    return fullPath.empty() ? plist : fullPath;
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plist) const
{
    return framesBySheet_.count(sheetKey(plist)) > 0;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return loadSheet(plist, nullptr, false); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture)
{
    return loadSheet(plist, texture, true);
}

// Shared by both public overloads; textureGiven tells a null texture passed by the caller from no
// texture passed. True means the sheet is registered, even if it yielded no frames.
bool SpriteFrameCache::loadSheet(const std::string& plist, Texture2D* texture, bool textureGiven)
{
    const std::string key = sheetKey(plist);
    // A sheet already loaded is left alone, and a texture passed this time is not applied to its
    // frames.
    if (framesBySheet_.count(key) > 0) return true;
    if (textureGiven && !texture) {
        logAssetProblem("engine: sprite sheet %s: no texture given", key.c_str());
        return false;
    }
    Dictionary* sheet = PropertyList::readDictionaryFromFile(key);
    if (!sheet) return false;

    if (!textureGiven) {
        // The sheet names its texture: next to the sheet first, then through the search paths.
        const auto* metadata = sheet->objectForKeyAs<Dictionary>("metadata");
        const std::string textureName = textureNameFor(metadata, key);
        const FileUtils& files = FileUtils::getInstance();
        std::string texturePath = files.fullPathForFilename(FileUtils::directoryOf(key) + textureName);
        if (texturePath.empty()) texturePath = files.fullPathForFilename(textureName);
        if (texturePath.empty()) {
            logAssetProblem("engine: sprite sheet %s: texture %s not found", key.c_str(), textureName.c_str());
            return false;
        }
        texture = TextureCache::getInstance().addImage(texturePath);
        if (!texture) return false;  // the decoder logged it
    }
    // Reached only once the sheet and texture are both at hand; the earlier failures register
    // nothing, so a later call tries again.
    addFramesFromSheet(*sheet, texture, key);
    return true;
}

void SpriteFrameCache::addFramesFromSheet(const Dictionary& sheet, Texture2D* texture, const std::string& key)
{
    framesBySheet_[key];  // loaded, even when no frame survives
    const auto* metadata = sheet.objectForKeyAs<Dictionary>("metadata");
    const std::optional<int> readFormat = sheetFormat(metadata);
    if (!readFormat || *readFormat < 0 || *readFormat > 3) {
        if (readFormat) logAssetProblem("engine: sprite sheet %s: unsupported format %d", key.c_str(), *readFormat);
        else logAssetProblem("engine: sprite sheet %s: the metadata's format is not a whole number", key.c_str());
        return;
    }
    const int format = *readFormat;
    const auto* frames = sheet.objectForKeyAs<Dictionary>("frames");
    if (!frames) {
        logAssetProblem("engine: sprite sheet %s: no frames dictionary", key.c_str());
        return;
    }

    for (const auto& [name, value] : frames->stringEntries()) {
        const auto* entry = dynamic_cast<const Dictionary*>(value.get());
        if (!entry) {
            logAssetProblem("engine: sprite sheet %s: frame %s is not a dictionary; skipped", key.c_str(), name.c_str());
            continue;
        }
        FrameGeometry geometry;
        const auto fault = format == 0 ? readFormat0(*entry, geometry)
                           : format == 3 ? readFormat3(*entry, geometry)
                                         : readFormat1Or2(*entry, format, geometry);
        if (fault) {
            logAssetProblem("engine: sprite sheet %s: frame %s: %s; skipped", key.c_str(), name.c_str(), fault->c_str());
            continue;
        }
        SpriteFrame* frame = SpriteFrame::create(texture, geometry.rect, geometry.rotated, geometry.offset, geometry.originalSize);
        addSheetFrame(frame, name, key);
        if (format != 3) continue;
        // Aliases are further names for the same SpriteFrame object, not copies. Entries that are
        // not strings are passed over without a log line.
        if (const auto* aliases = entry->objectForKeyAs<Array>("aliases")) {
            for (Ref* alias : *aliases) {
                if (auto* aliasName = dynamic_cast<String*>(alias)) addSheetFrame(frame, aliasName->getString(), key);
            }
        }
    }
}

// Files a frame under a sheet, with the last writer winning. If sheets A and B both define hero
// and B loads second, hero leaves A's set, so removing A later does not take B's frame away.
void SpriteFrameCache::addSheetFrame(SpriteFrame* frame, const std::string& name, const std::string& key)
{
    forgetOwner(name);
    frames_[name] = frame;
    framesBySheet_[key].insert(name);
    sheetOfFrame_[name] = key;
}

// Undoes the ownership records only; the frame itself stays in frames_ for the caller to replace
// or erase.
void SpriteFrameCache::forgetOwner(const std::string& name)
{
    auto owner = sheetOfFrame_.find(name);
    if (owner == sheetOfFrame_.end()) return;
    // The sheet's entry stays even when its set becomes empty, so the sheet still counts as
    // loaded.
    if (auto sheet = framesBySheet_.find(owner->second); sheet != framesBySheet_.end()) sheet->second.erase(name);
    sheetOfFrame_.erase(owner);
}

// A frame added here has no owning sheet, so it survives removeSpriteFramesFromFile, even if it
// replaced a name from that sheet.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (!frame) {
        log("engine: sprite frame %s: null frame not added", name.c_str());
        return;
    }
    forgetOwner(name);
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

// The owning sheet stays loaded, so adding it again will not bring the name back until the sheet
// itself has been removed.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    forgetOwner(name);
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    auto sheet = framesBySheet_.find(sheetKey(plist));
    // Covers the case where the lookup gives a path that is not a key but the plain name is.
    if (sheet == framesBySheet_.end()) sheet = framesBySheet_.find(plist);
    if (sheet == framesBySheet_.end()) return;
    // The set holds only names this sheet still owns, so names taken over by others keep their
    // frames. The maps are erased directly, because forgetOwner would change the set during the
    // loop.
    for (const std::string& name : sheet->second) {
        frames_.erase(name);
        sheetOfFrame_.erase(name);
    }
    framesBySheet_.erase(sheet);
}

void SpriteFrameCache::removeAllSpriteFrames()
{
    // Swap out first: releasing frames must not see half-cleared maps.
    std::unordered_map<std::string, RefPtr<SpriteFrame>> removed;
    // The frames are released when removed goes out of scope, after all three maps are empty.
    removed.swap(frames_);
    framesBySheet_.clear();
    sheetOfFrame_.clear();
}

} // namespace engine
