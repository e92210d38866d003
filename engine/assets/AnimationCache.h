#pragma once
// Animations by name, kept until removed.
#include <string>
#include <unordered_map>

#include "engine/assets/Animation.h"
#include "engine/base/RefPtr.h"

namespace engine {

class AnimationCache {
public:
    static AnimationCache& getInstance();

    // Replaces any animation of the same name.
    void addAnimation(Animation* animation, const std::string& name);
    // Null when there is none of that name.
    Animation* animationByName(const std::string& name) const;
    void removeAnimationByName(const std::string& name);
    void removeAllAnimations();
    std::size_t count() const { return animations_.size(); }

private:
    AnimationCache() = default;
    std::unordered_map<std::string, RefPtr<Animation>> animations_;
};

} // namespace engine
