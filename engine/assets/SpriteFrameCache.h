#pragma once
// Sprite frames by name, loaded from sheet property lists in the common "frames + metadata"
// form (formats 0-3: frame rectangle, offset, rotated flag, source size, texture file name).
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/RefPtr.h"
#include "engine/assets/SpriteFrame.h"

namespace engine {

class Dictionary;

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Adds every frame of the sheet (and its format-3 aliases); the texture is the sheet's metadata
    // realTextureFileName or textureFileName, looked for next to the sheet, then through the search
    // paths. Loading the same sheet twice does nothing. False, with one log line, on a missing or
    // malformed sheet or texture; a single malformed frame is logged and skipped.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the texture given.
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when there is no such frame.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames that sheet added (not those another sheet or addSpriteFrame replaced since).
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeAllSpriteFrames();
    std::size_t count() const { return frames_.size(); }
    bool isSheetLoaded(const std::string& plist) const;

private:
    SpriteFrameCache() = default;
    // The key a sheet is remembered by: its full path when it can be found, else the name given.
    static std::string sheetKey(const std::string& plist);
    // Reads the sheet once; with `textureGiven`, its frames use `texture` instead of the one it names.
    bool loadSheet(const std::string& plist, Texture2D* texture, bool textureGiven);
    void addFramesFromSheet(const Dictionary& sheet, Texture2D* texture, const std::string& sheetKey);
    void addSheetFrame(SpriteFrame* frame, const std::string& name, const std::string& sheetKey);
    void forgetOwner(const std::string& name);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_map<std::string, std::unordered_set<std::string>> framesBySheet_;
    std::unordered_map<std::string, std::string> sheetOfFrame_;  // frame name -> sheet key
};

} // namespace engine
