#pragma once
// Sprite frames by name, loaded from sheet property lists in the common "frames + metadata"
// form (formats 0-3: frame rectangle, offset, rotated flag, source size, texture file name).
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/RefPtr.h"
#include "engine/assets/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Adds every frame of the sheet; the texture is the sheet's metadata textureFileName, next to
    // the sheet. Loading the same sheet twice does nothing. False, with one log line, on a missing
    // or malformed sheet or texture.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the texture given.
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when there is no such frame.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeAllSpriteFrames();
    std::size_t count() const { return frames_.size(); }
    bool isSheetLoaded(const std::string& plist) const;

private:
    SpriteFrameCache() = default;
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_map<std::string, std::unordered_set<std::string>> framesBySheet_;
};

} // namespace engine
