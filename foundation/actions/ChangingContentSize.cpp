/*
 * Two tweens share one update(): each start records the target's size, and each update sets that
 * size plus a fraction of the change. The By action is given its change, while the To action
 * derives it at the start.
 */
#include "foundation/actions/ChangingContentSize.h"

#include "engine/scene/Node.h"

namespace nembrisk {

// ---- ChangingContentSizeBy ----------------------------------------------------

ChangingContentSizeBy* ChangingContentSizeBy::create(float duration, const engine::Size& delta)
{
    auto* action = new ChangingContentSizeBy();
    action->initWithDuration(duration, delta);
    action->autorelease();
    return action;
}

bool ChangingContentSizeBy::initWithDuration(float duration, const engine::Size& delta)
{
    _delta = delta;
    return engine::ActionInterval::initWithDuration(duration);
}

void ChangingContentSizeBy::startWithTarget(engine::Node* target)
{
    engine::ActionInterval::startWithTarget(target);
    if (target) _startSize = target->getContentSize();
}

void ChangingContentSizeBy::update(float t)
{
    if (!target_) return;
    // Worked out from the start size, not the current one, so rounding does not build up: width
    // 100 with a change of 50 is 125 at t = 0.5.
    target_->setContentSize({_startSize.width + _delta.width * t, _startSize.height + _delta.height * t});
}

ChangingContentSizeBy* ChangingContentSizeBy::clone() const { return create(duration_, _delta); }

ChangingContentSizeBy* ChangingContentSizeBy::reverse() const
{
    return create(duration_, engine::Size(-_delta.width, -_delta.height));
}

// ---- ChangingContentSizeTo ----------------------------------------------------

ChangingContentSizeTo* ChangingContentSizeTo::create(float duration, const engine::Size& endSize)
{
    auto* action = new ChangingContentSizeTo();
    action->initWithDuration(duration, endSize);
    action->autorelease();
    return action;
}

bool ChangingContentSizeTo::initWithDuration(float duration, const engine::Size& endSize)
{
    // The change stays unset here because it depends on the target's size at the start.
    _endSize = endSize;
    return engine::ActionInterval::initWithDuration(duration);
}

void ChangingContentSizeTo::startWithTarget(engine::Node* target)
{
    ChangingContentSizeBy::startWithTarget(target);
    // From 100 x 40 to an end of 60 x 80 the change is (-40, 40), which the inherited update()
    // applies.
    if (target) _delta = _endSize - target->getContentSize();
}

ChangingContentSizeTo* ChangingContentSizeTo::clone() const { return create(duration_, _endSize); }

} // namespace nembrisk
