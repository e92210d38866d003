/*
 * Moves a node on two axes at once: x slides to its column with an elastic ease during the first
 * part of the time, while y sinks evenly over all of it.
 */
#include "Classes/level/SlideInAndSink.h"

#include <algorithm>

#include "engine/actions/EaseCurves.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

SlideInAndSink* SlideInAndSink::create(float seconds, float slideSeconds, float endX, float depth, float period)
{
    return engine::createAutoreleased<SlideInAndSink>(seconds, slideSeconds, endX, depth, period);
}

bool SlideInAndSink::init(float seconds, float slideSeconds, float endX, float depth, float period)
{
    slideSeconds_ = slideSeconds;
    endX_ = endX;
    depth_ = depth;
    period_ = period;
    return initWithDuration(seconds);
}

void SlideInAndSink::startWithTarget(engine::Node* target)
{
    engine::ActionInterval::startWithTarget(target);
    // Each update is worked out from this point and not from the last position, so rounding does
    // not add up.
    start_ = target->getPosition();
}

void SlideInAndSink::update(float progress)
{
    if (!target_) return;
    const float elapsed = progress * duration_;
    // With 3 seconds in all and a slide of 1, progress 0.5 is 1.5 seconds: the slide is capped at
    // 1, x rests on the column and half the depth is sunk.
    const float slide = slideSeconds_ > 0 ? std::min(1.0f, elapsed / slideSeconds_) : 1.0f;
    // The column is reached exactly; the ease overshoots on the way.
    const float x = slide >= 1 ? endX_ : start_.x + (endX_ - start_.x) * engine::easing::elasticOut(slide, period_);
    target_->setPosition(x, start_.y - depth_ * progress);
}

SlideInAndSink* SlideInAndSink::clone() const
{
    return create(duration_, slideSeconds_, endX_, depth_, period_);
}

SlideInAndSink* SlideInAndSink::reverse() const
{
    engine::log("SlideInAndSink has no reverse");
    return nullptr;
}
