/*
 * Turns an action's progress into opacity and colour values on the target node. Each update()
 * computes its value afresh from two end points and the progress, so nothing accumulates and
 * skipped frames do no harm. The plain fades use fixed end points; the others read the node in
 * startWithTarget(), which therefore has to run before update(). All channels go through
 * blendChannel(), which does the rounding and clamping.
 */
#include "engine/actions/ColorActions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionSupport.h"
#include "engine/scene/Node.h"

namespace engine {

using actiondetail::noReverse;

namespace {

// The channel value a fraction `progress` of the way from `from` to `to`, rounded, in 0..255.
uint8_t blendChannel(int from, int to, float progress)
{
    // Rounds halves away from zero: 255 to 0 at 0.5 is 127.5, which gives 128. The clamp matters
    // because a TintBy end point or an overshooting ease can take the value outside 0..255, and
    // the cast to uint8_t would then wrap.
    const long value = std::lround(from + (to - from) * static_cast<double>(progress));
    return static_cast<uint8_t>(std::clamp(value, 0L, 255L));
}

} // namespace

// ---- FadeIn / FadeOut ------------------------------------------------------

FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration); }

void FadeIn::update(float progress)
{
    if (target_) target_->setOpacity(blendChannel(0, 255, progress));
}

FadeIn* FadeIn::clone() const { return create(duration_); }

ActionInterval* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration); }

void FadeOut::update(float progress)
{
    if (target_) target_->setOpacity(blendChannel(255, 0, progress));
}

FadeOut* FadeOut::clone() const { return create(duration_); }

ActionInterval* FadeOut::reverse() const { return FadeIn::create(duration_); }

// ---- FadeTo ----------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return createAutoreleased<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, uint8_t opacity)
{
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read at the start rather than in init(), so inside a sequence the fade sets out from
    // whatever the earlier actions left. The target must not be null here.
    start_ = target->getOpacity();
}

void FadeTo::update(float progress)
{
    if (target_) target_->setOpacity(blendChannel(start_, end_, progress));
}

FadeTo* FadeTo::clone() const { return create(duration_, end_); }

// Only the end value is known before a run, so there is nothing to fade back to.
FadeTo* FadeTo::reverse() const { return noReverse<FadeTo>("FadeTo"); }

// ---- TintTo ----------------------------------------------------------------

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue)
{
    return createAutoreleased<TintTo>(duration, Color3B{red, green, blue});
}

bool TintTo::init(float duration, Color3B color)
{
    end_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float progress)
{
    if (!target_) return;
    target_->setColor({blendChannel(start_.r, end_.r, progress), blendChannel(start_.g, end_.g, progress),
                       blendChannel(start_.b, end_.b, progress)});
}

// start_ is not copied: the clone reads its own when it is started.
TintTo* TintTo::clone() const { return create(duration_, end_.r, end_.g, end_.b); }

TintTo* TintTo::reverse() const { return noReverse<TintTo>("TintTo"); }

// ---- TintBy ----------------------------------------------------------------

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue)
{
    return createAutoreleased<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue)
{
    deltaRed_ = deltaRed;
    deltaGreen_ = deltaGreen;
    deltaBlue_ = deltaBlue;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintBy::update(float progress)
{
    if (!target_) return;
    // The sums are ints, so an end point may lie outside 0..255 and only the blended value is
    // clamped. From 200 with a change of +100, progress 0.5 gives 250; from 0.55 on the channel
    // stays at 255.
    target_->setColor({blendChannel(start_.r, start_.r + deltaRed_, progress),
                       blendChannel(start_.g, start_.g + deltaGreen_, progress),
                       blendChannel(start_.b, start_.b + deltaBlue_, progress)});
}

TintBy* TintBy::clone() const { return create(duration_, deltaRed_, deltaGreen_, deltaBlue_); }

TintBy* TintBy::reverse() const
{
    // Negation promotes to int, hence the casts. The reverse restores the old colour only if no
    // channel was clamped: 200 + 100 stops at 255, and taking 100 away leaves 155.
    return create(duration_, static_cast<int16_t>(-deltaRed_), static_cast<int16_t>(-deltaGreen_),
                  static_cast<int16_t>(-deltaBlue_));
}

} // namespace engine
