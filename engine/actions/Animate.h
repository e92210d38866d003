#pragma once
// Plays an Animation on a sprite: duration = frames × delayPerUnit × loops. At progress t it
// shows frame min(floor(t × frames × loops), frames × loops − 1) mod frames, so the last frame
// stays up at the end. On a target that is not a Sprite it only keeps time.
#include "engine/actions/Action.h"
#include "engine/assets/Animation.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Animate : public ActionInterval {
public:
    // Null, with a log line, when `animation` is null.
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);

    Animation* getAnimation() const { return animation_.get(); }

    void startWithTarget(Node* target) override;
    // Puts the sprite's frame from before the start back when the animation asks for it.
    void stop() override;
    void update(float progress) override;
    Animate* clone() const override;
    // The frames in reverse order, same delay, loops and restore flag.
    Animate* reverse() const override;

    Animate() = default;

private:
    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    long shownIndex_ = -1;
};

} // namespace engine
