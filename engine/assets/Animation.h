#pragma once
// A frame animation: sprite frames shown one after another, `delayPerUnit` seconds each,
// played `loops` times. Played on a sprite by the Animate action.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/assets/SpriteFrame.h"

namespace engine {

class Array;

class Animation : public Ref {
public:
    static Animation* create();
    // `frames` holds SpriteFrames; anything else in it is logged and left out.
    static Animation* createWithSpriteFrames(const Array* frames, float delayPerUnit, unsigned loops = 1);
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    // The whole image file as a frame (through the texture cache); logs and adds nothing when missing.
    void addSpriteFrameWithFileName(const std::string& filename);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    // Whether the sprite gets its frame from before the animation back when the animation stops.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    // frames × delayPerUnit × loops.
    float getDuration() const;

    Animation() = default;

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace engine
