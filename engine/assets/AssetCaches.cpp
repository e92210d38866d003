#include "engine/assets/AssetCaches.h"

#include "engine/assets/AnimationCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/skeleton/SkeletonDataCache.h"

namespace engine {

void removeAllAssetCaches()
{
    // Users first: animations hold frames, frames hold textures.
    AnimationCache::getInstance().removeAllAnimations();
    SpriteFrameCache::getInstance().removeAllSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
}

ReleasedAssets releaseUnusedAssets()
{
    ReleasedAssets released;
    // Skeletons first: their atlases hold textures.
    released.skeletons = SkeletonDataCache::getInstance().removeUnused();
    TextureCache& textures = TextureCache::getInstance();
    const std::size_t before = textures.count();
    textures.removeUnusedTextures();
    released.textures = before - textures.count();
    return released;
}

} // namespace engine
