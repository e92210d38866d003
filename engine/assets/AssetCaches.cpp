#include "engine/assets/AssetCaches.h"

#include "engine/assets/AnimationCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"

namespace engine {

void removeAllAssetCaches()
{
    // Users first: animations hold frames, frames hold textures.
    AnimationCache::getInstance().removeAllAnimations();
    SpriteFrameCache::getInstance().removeAllSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
}

} // namespace engine
