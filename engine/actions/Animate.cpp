/*
 * Plays an Animation on a sprite by turning progress into a frame index. The interval base does
 * the timing; update changes the sprite only when the index changes, and stop puts the earlier
 * frame back if the animation asks for it. On a target that is not a sprite it runs its time and
 * shows nothing.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation)
{
    auto* animate = new Animate();
    if (!animate->initWithAnimation(animation)) {
        animate->release();
        return nullptr;
    }
    animate->autorelease();
    return animate;
}

bool Animate::initWithAnimation(Animation* animation)
{
    if (!animation) {
        log("engine: Animate needs an animation");
        return false;
    }
    animation_ = animation;
    return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No index equals -1, so the first update sets a frame even when that is frame 0.
    shownIndex_ = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    originalFrame_ = (sprite && animation_->getRestoreOriginalFrame()) ? sprite->displayFrame() : nullptr;
}

void Animate::stop()
{
    if (originalFrame_) {
        // The base stop clears target_, so the frame has to be restored before it runs.
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setDisplayFrame(originalFrame_);
        originalFrame_.reset();
    }
    ActionInterval::stop();
}

void Animate::update(float progress)
{
    const auto& frames = animation_->getFrames();
    const long frameCount = static_cast<long>(frames.size());
    if (frameCount == 0) return;
    const long shownUnits = frameCount * static_cast<long>(std::max(animation_->getLoops(), 1u));
    // Progress 1 would wrap to the first frame: the end holds the last one.
    const long unit = std::clamp(static_cast<long>(std::floor(progress * static_cast<float>(shownUnits))), 0L, shownUnits - 1);
    const long index = unit % frameCount;
    if (index == shownIndex_) return;
    shownIndex_ = index;
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setDisplayFrame(frames[static_cast<std::size_t>(index)].get());
}

Animate* Animate::clone() const { return create(animation_.get()); }

Animate* Animate::reverse() const
{
    const auto& frames = animation_->getFrames();
    std::vector<SpriteFrame*> reversed;
    reversed.reserve(frames.size());
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) reversed.push_back(it->get());
    Animation* backwards = Animation::createWithSpriteFrames(reversed, animation_->getDelayPerUnit(), animation_->getLoops());
    // The reversed animation is a new object, so the restore setting has to be carried over by
    // hand.
    backwards->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(backwards);
}

} // namespace engine
