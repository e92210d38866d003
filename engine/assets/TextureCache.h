#pragma once
// Images by name: each file is decoded once (SDL2_image, no window needed) and kept until removed.
#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/assets/Texture2D.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& getInstance();

    // The texture of an image file found through the search paths; null, with one log line
    // naming the file, when it is missing or cannot be decoded.
    Texture2D* addImage(const std::string& name);
    Texture2D* textureForKey(const std::string& name) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    // Drops textures nobody else holds.
    void removeUnusedTextures();
    // The drawing surface was made again (a phone's lost context): every cached texture lets go of
    // the copies renderers made of it, and each is uploaded again when next drawn, from the pixels
    // it keeps or its file. How many textures.
    std::size_t reloadAllTextures();
    std::size_t count() const { return textures_.size(); }

    // Image pixels per design unit: a texture's content size, and a sprite frame's, is its pixel
    // size divided by it (values of 0 or less count as 1). The director's content scale is this one.
    void setContentScaleFactor(float scale) { contentScaleFactor_ = scale; }
    float getContentScaleFactor() const { return contentScaleFactor_; }

private:
    TextureCache() = default;
    float contentScaleFactor_ = 1;
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;  // by full path
};

} // namespace engine
