/*
 * Frees skeletons, then textures, and reports how many of each went.
 */
#include "engine/host/LowMemory.h"

#include "engine/assets/TextureCache.h"
#include "engine/skeleton/SkeletonDataCache.h"

namespace engine {

ReleasedAssets releaseUnusedAssets()
{
    ReleasedAssets released;
    // Skeletons first: their atlases hold textures.
    released.skeletons = SkeletonDataCache::getInstance().removeUnused();
    TextureCache& textures = TextureCache::getInstance();
    // Counted only now, so the difference covers this purge alone: 40 before and 31 after gives 9.
    const std::size_t before = textures.count();
    textures.removeUnusedTextures();
    released.textures = before - textures.count();
    return released;
}

} // namespace engine
