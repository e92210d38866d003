/*
 * Implements the wrapping side of the eases: checking and holding the inner action, passing start,
 * stop and progress on to it, and building copies and mirrored reverses. The leaf create()
 * functions go through wrap(), and their reverse() functions through mirrored(). At run time the
 * ease receives the progress, bends it with the leaf's ease() and hands the result to the inner
 * action, which must have been started first.
 */
#include "engine/actions/EaseActions.h"

#include "engine/actions/ActionSupport.h"

namespace engine {

namespace {

// The null check has to come before construction, because ActionEase::init() dereferences the
// action. `name` serves only the null case; `extra` carries the rate or period, if the ease has
// one.
template <class Ease, class... Extra>
Ease* wrap(const char* name, ActionInterval* action, Extra... extra)
{
    if (!action) return actiondetail::nullInner<Ease>(name);
    return createAutoreleased<Ease>(action, extra...);
}

// `Mirror` around the reverse of `inner`; null when the inner action has none (it logged why).
template <class Mirror, class... Extra>
ActionInterval* mirrored(const ActionInterval* inner, Extra... extra)
{
    ActionInterval* back = inner->reverse();
    return back ? Mirror::create(back, extra...) : nullptr;
}

} // namespace

// ---- bases -----------------------------------------------------------------

bool ActionEase::init(ActionInterval* action)
{
    // The duration is copied once, here; a later change to the inner action's duration would not
    // reach the ease.
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The inner action needs the target too, as its own update() works on its own target_.
    inner_->startWithTarget(target);
}

void ActionEase::stop()
{
    // A null target_ means there is no started run, so the inner action is left alone. The test
    // comes before the base class stop, while target_ still belongs to this run.
    if (target_) inner_->stop();
    ActionInterval::stop();
}

// The eased value can leave 0..1 with the back and elastic curves, so the inner action has to cope
// with that: backIn at 0.5 gives about -0.088.
void ActionEase::update(float progress) { inner_->update(ease(progress)); }

bool EaseRateAction::init(ActionInterval* action, float rate)
{
    rate_ = rate;
    return ActionEase::init(action);
}

bool EaseElastic::init(ActionInterval* action, float period)
{
    // Stored as given, even when zero or negative; elasticOut() replaces such a period with the
    // default on each call.
    period_ = period;
    return ActionEase::init(action);
}

// ---- rate ------------------------------------------------------------------

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return wrap<EaseIn>("EaseIn", action, rate); }
// The inner action is cloned as well, because it holds the target and state of one run and two
// eases could not share it.
EaseIn* EaseIn::clone() const { return create(inner_->clone(), rate_); }
ActionInterval* EaseIn::reverse() const { return mirrored<EaseOut>(inner_.get(), rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return wrap<EaseOut>("EaseOut", action, rate); }
EaseOut* EaseOut::clone() const { return create(inner_->clone(), rate_); }
ActionInterval* EaseOut::reverse() const { return mirrored<EaseIn>(inner_.get(), rate_); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) { return wrap<EaseInOut>("EaseInOut", action, rate); }
EaseInOut* EaseInOut::clone() const { return create(inner_->clone(), rate_); }
// The in-out curves are point-symmetric about (0.5, 0.5), so the mirror of this ease is the same
// class with the same rate.
ActionInterval* EaseInOut::reverse() const { return mirrored<EaseInOut>(inner_.get(), rate_); }

// ---- sine ------------------------------------------------------------------

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return wrap<EaseSineIn>("EaseSineIn", action); }
EaseSineIn* EaseSineIn::clone() const { return create(inner_->clone()); }
// sineOut(t) equals 1 - sineIn(1 - t), so the mirror retraces the motion exactly: sineIn(1/3) is
// about 0.134 and sineOut(2/3) about 0.866, which add up to 1.
ActionInterval* EaseSineIn::reverse() const { return mirrored<EaseSineOut>(inner_.get()); }

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return wrap<EaseSineOut>("EaseSineOut", action); }
EaseSineOut* EaseSineOut::clone() const { return create(inner_->clone()); }
ActionInterval* EaseSineOut::reverse() const { return mirrored<EaseSineIn>(inner_.get()); }

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) { return wrap<EaseSineInOut>("EaseSineInOut", action); }
EaseSineInOut* EaseSineInOut::clone() const { return create(inner_->clone()); }
ActionInterval* EaseSineInOut::reverse() const { return mirrored<EaseSineInOut>(inner_.get()); }

// ---- elastic ---------------------------------------------------------------

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period)
{
    return wrap<EaseElasticIn>("EaseElasticIn", action, period);
}
EaseElasticIn* EaseElasticIn::clone() const { return create(inner_->clone(), period_); }
// The period has to go along, since the two elastic curves mirror each other only when their
// periods match.
ActionInterval* EaseElasticIn::reverse() const { return mirrored<EaseElasticOut>(inner_.get(), period_); }

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period)
{
    return wrap<EaseElasticOut>("EaseElasticOut", action, period);
}
EaseElasticOut* EaseElasticOut::clone() const { return create(inner_->clone(), period_); }
ActionInterval* EaseElasticOut::reverse() const { return mirrored<EaseElasticIn>(inner_.get(), period_); }

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period)
{
    return wrap<EaseElasticInOut>("EaseElasticInOut", action, period);
}
EaseElasticInOut* EaseElasticInOut::clone() const { return create(inner_->clone(), period_); }
ActionInterval* EaseElasticInOut::reverse() const { return mirrored<EaseElasticInOut>(inner_.get(), period_); }

// ---- back ------------------------------------------------------------------

EaseBackIn* EaseBackIn::create(ActionInterval* action) { return wrap<EaseBackIn>("EaseBackIn", action); }
EaseBackIn* EaseBackIn::clone() const { return create(inner_->clone()); }
ActionInterval* EaseBackIn::reverse() const { return mirrored<EaseBackOut>(inner_.get()); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return wrap<EaseBackOut>("EaseBackOut", action); }
EaseBackOut* EaseBackOut::clone() const { return create(inner_->clone()); }
ActionInterval* EaseBackOut::reverse() const { return mirrored<EaseBackIn>(inner_.get()); }

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) { return wrap<EaseBackInOut>("EaseBackInOut", action); }
EaseBackInOut* EaseBackInOut::clone() const { return create(inner_->clone()); }
ActionInterval* EaseBackInOut::reverse() const { return mirrored<EaseBackInOut>(inner_.get()); }

} // namespace engine
