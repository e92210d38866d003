/*
 * Writes a whole number into a label as an engine interval advances, with the base class keeping
 * the duration.
 */
#include "foundation/actions/ScoreFromTo.h"

#include <cstdio>

#include "engine/scene/Label.h"

namespace nembrisk {

ScoreFromTo* ScoreFromTo::create(float duration, int from, int to)
{
    auto* action = new ScoreFromTo();
    action->initWithDuration(duration, from, to);
    action->autorelease();
    return action;
}

ScoreFromTo* ScoreFromTo::createWithFixedStepTime(float stepTime, int from, int to)
{
    // From 100 to 150 at 0.02 seconds a unit gives 50 × 0.02 = 1 second.
    return create(static_cast<float>(to - from) * stepTime, from, to);
}

bool ScoreFromTo::initWithDuration(float duration, int from, int to)
{
    _from = from;
    _to = to;
    return engine::ActionInterval::initWithDuration(duration);
}

void ScoreFromTo::update(float t)
{
    auto* label = dynamic_cast<engine::Label*>(target_);
    if (!label) return;
    // From 100 to 150 at t = 0.25 this is 112.5, shown as 112.
    const float value = static_cast<float>(_from) + static_cast<float>(_to - _from) * t;
    // The longest 32-bit value, -2147483648, needs 11 characters and the closing zero.
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    label->setString(text);
}

ScoreFromTo* ScoreFromTo::clone() const { return create(duration_, _from, _to); }

ScoreFromTo* ScoreFromTo::reverse() const { return create(duration_, _to, _from); }

} // namespace nembrisk
