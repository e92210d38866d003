/*
 * A single shared map from names to animations, in which each entry holds a reference until it is
 * replaced or removed.
 */
#include "engine/assets/AnimationCache.h"

#include "engine/base/Log.h"

namespace engine {

AnimationCache& AnimationCache::getInstance()
{
    static AnimationCache instance;
    return instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name)
{
    if (!animation) {
        log("engine: animation %s: null animation not added", name.c_str());
        return;
    }
    animations_[name] = animation;
}

Animation* AnimationCache::animationByName(const std::string& name) const
{
    auto found = animations_.find(name);
    // The pointer is borrowed from the map; a caller that needs it after a removal must hold a
    // reference.
    return found == animations_.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimationByName(const std::string& name) { animations_.erase(name); }

void AnimationCache::removeAllAnimations()
{
    // The map is emptied before the animations are released, so code run by their destruction
    // finds an empty cache and not one half cleared.
    std::unordered_map<std::string, RefPtr<Animation>> removed;
    removed.swap(animations_);
}

} // namespace engine
