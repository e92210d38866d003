/*
 * Collects the frames of an animation together with its timing and works out the total length from
 * them. Both list factories start from the empty create and fill it; null or foreign elements are
 * logged and skipped, so the animation can end up with fewer frames than were passed in.
 */
#include "engine/assets/Animation.h"

#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"

namespace engine {

Animation* Animation::create()
{
    auto* animation = new Animation();
    // The caller gets no reference of its own and has to retain the animation to keep it.
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const Array* frames, float delayPerUnit, unsigned loops)
{
    Animation* animation = create();
    animation->delayPerUnit_ = delayPerUnit;
    animation->loops_ = loops;
    // A null array still gives a usable animation, empty but with its timing set.
    if (!frames) return animation;
    animation->frames_.reserve(frames->count());
    for (Ref* object : *frames) {
        // The cast also yields null for a null element, so both cases end in the log line.
        if (auto* frame = dynamic_cast<SpriteFrame*>(object)) {
            animation->frames_.emplace_back(frame);
        } else {
            log("engine: animation: an element that is not a sprite frame was left out");
        }
    }
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops)
{
    Animation* animation = create();
    animation->delayPerUnit_ = delayPerUnit;
    animation->loops_ = loops;
    animation->frames_.reserve(frames.size());
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    if (!frame) {
        log("engine: animation: a null sprite frame was left out");
        return;
    }
    frames_.emplace_back(frame);
}

void Animation::addSpriteFrameWithFileName(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance().addImage(filename);  // logs a missing file
    if (texture) frames_.emplace_back(SpriteFrame::create(texture));
}

float Animation::getDuration() const
{
    // Four frames at 0.25 s played twice last 2 s; without frames or with zero loops the result is
    // 0.
    return static_cast<float>(frames_.size()) * delayPerUnit_ * static_cast<float>(loops_);
}

} // namespace engine
