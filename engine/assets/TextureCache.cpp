#include "engine/assets/TextureCache.h"


#include "engine/base/AssetProblems.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

TextureCache& TextureCache::getInstance()
{
    static TextureCache instance;
    return instance;
}

Texture2D* TextureCache::addImage(const std::string& name)
{
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(name);
    if (fullPath.empty()) {
        logAssetProblem("engine: image not found: %s", name.c_str());
        return nullptr;
    }
    if (auto found = textures_.find(fullPath); found != textures_.end()) return found->second.get();

    // Texture2D logs the decoding failure itself: one line per bad file.
    Texture2D* texture = Texture2D::createWithFile(fullPath);
    // Failures are not remembered, so a later call tries the file again.
    if (!texture) return nullptr;
    textures_.emplace(fullPath, texture);
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& name) const
{
    // A name that is already a full path is found without a path search.
    if (auto found = textures_.find(name); found != textures_.end()) return found->second.get();
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(name);
    if (fullPath.empty()) return nullptr;
    auto found = textures_.find(fullPath);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture2D* texture)
{
    if (!texture) return;
    // The map is keyed by path, so finding a texture by pointer takes a linear scan.
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& name)
{
    if (textures_.erase(name) > 0) return;
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(name);
    if (!fullPath.empty()) textures_.erase(fullPath);
}

void TextureCache::removeAllTextures()
{
    // Swap out first: a texture's destruction must not see a half-cleared map.
    std::unordered_map<std::string, RefPtr<Texture2D>> removed;
    // The references are dropped when the local map goes out of scope, by which time textures_ is
    // already empty.
    removed.swap(textures_);
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means the map's own reference is the only one left.
        if (it->second->getReferenceCount() == 1) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t TextureCache::reloadAllTextures()
{
    // A renderer whose surface was lost has already let its copies go with its SDL renderer; the
    // copies of any other renderer are freed here.
    for (auto& [path, texture] : textures_) texture->setBackendHandle(nullptr, nullptr);
    return textures_.size();
}

} // namespace engine
