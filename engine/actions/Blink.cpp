#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, unsigned times) { return createAutoreleased<Blink>(duration, times); }

bool Blink::init(float duration, unsigned times)
{
    times_ = times;
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::stop()
{
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

void Blink::update(float progress)
{
    if (!target_ || times_ == 0) return;  // no blinks: the node keeps its look
    const float slice = 1.0f / static_cast<float>(times_);
    target_->setVisible(std::fmod(progress, slice) > slice / 2);
}

Blink* Blink::clone() const { return create(duration_, times_); }

Blink* Blink::reverse() const { return create(duration_, times_); }

} // namespace engine
