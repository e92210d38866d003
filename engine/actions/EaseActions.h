/*
 * Splits an ease into a shared driver and a small leaf class that supplies the curve. ActionEase
 * forwards start, stop and update to the inner action, calling the virtual ease() on the way; two
 * middle classes add a stored rate or period. The leaves are stateless beyond that, so ease() is a
 * pure function of progress and the stored parameter. create() is the way in: it rejects a null
 * action before init() sees it.
 */
#pragma once
// Eases: wrap an interval action and bend its progress through a curve (EaseCurves.h). An ease
// has its inner action's duration and drives it by update() only. The reverse of an ease is the
// mirrored ease (in <-> out, in-out stays) around the inner action's reverse.
#include "engine/actions/Action.h"
#include "engine/actions/EaseCurves.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Abstract driver of one inner action. The inner action has a single target, so it should not be
// run elsewhere while the ease uses it.
class ActionEase : public ActionInterval {
public:
    // `action` must not be null; its duration is read at once.
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    // Borrowed pointer: the ease keeps its own reference, so a caller who needs the action for
    // longer must retain it.
    ActionInterval* getInnerAction() const { return inner_.get(); }

    // The eased progress for `progress`.
    virtual float ease(float progress) const = 0;

protected:
    // Null until init() has run; starting, updating, cloning and reversing dereference it without
    // a check.
    RefPtr<ActionInterval> inner_;
};

// Eases with a rate: in is t^rate, out t^(1/rate).
class EaseRateAction : public ActionEase {
public:
    // The rate is not range-checked. At rate 0 both the in and the out curve return 1 throughout,
    // so the inner action jumps to its end.
    bool init(ActionInterval* action, float rate);
    float getRate() const { return rate_; }

protected:
    // Holds only until init() overwrites it; the create functions of the rate eases have no
    // default rate.
    float rate_ = 2;
};

// Elastic eases with a period (default easing::kElasticPeriod).
class EaseElastic : public ActionEase {
public:
    bool init(ActionInterval* action, float period);
    float getPeriod() const { return period_; }

protected:
    float period_ = easing::kElasticPeriod;
};

// Every create below returns null, with a log line, when `action` is null.

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    // Slow start for rates above 1: with rate 2, half the time covers 0.25 of the way.
    float ease(float t) const override { return easing::rateIn(t, rate_); }
    EaseIn* clone() const override;
    // Returns the base type because the mirror is a different class, whereas clone() can keep the
    // exact type.
    ActionInterval* reverse() const override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    // Fast start for rates above 1: with rate 2, half the time covers about 0.71 of the way.
    float ease(float t) const override { return easing::rateOut(t, rate_); }
    EaseOut* clone() const override;
    ActionInterval* reverse() const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    // With rate 2, progress 0.25 gives 0.125 and 0.75 gives 0.875.
    float ease(float t) const override { return easing::rateInOut(t, rate_); }
    EaseInOut* clone() const override;
    ActionInterval* reverse() const override;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    float ease(float t) const override { return easing::sineIn(t); }
    EaseSineIn* clone() const override;
    ActionInterval* reverse() const override;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    float ease(float t) const override { return easing::sineOut(t); }
    EaseSineOut* clone() const override;
    ActionInterval* reverse() const override;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    // Slow at both ends: 0.25 gives about 0.146 and 0.75 about 0.854.
    float ease(float t) const override { return easing::sineInOut(t); }
    EaseSineInOut* clone() const override;
    ActionInterval* reverse() const override;
};

class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = easing::kElasticPeriod);
    // Swings below 0 before the end: with period 0.3, progress 0.85 gives about -0.354.
    float ease(float t) const override { return easing::elasticIn(t, period_); }
    EaseElasticIn* clone() const override;
    ActionInterval* reverse() const override;
};

class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = easing::kElasticPeriod);
    // Swings past 1 early on: with period 0.3, progress 0.15 gives about 1.354, then it settles.
    float ease(float t) const override { return easing::elasticOut(t, period_); }
    EaseElasticOut* clone() const override;
    ActionInterval* reverse() const override;
};

class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = easing::kElasticPeriod);
    float ease(float t) const override { return easing::elasticInOut(t, period_); }
    EaseElasticInOut* clone() const override;
    ActionInterval* reverse() const override;
};

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    // Pulls back below 0 before moving forward.
    float ease(float t) const override { return easing::backIn(t); }
    EaseBackIn* clone() const override;
    ActionInterval* reverse() const override;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    // Runs past the end and returns: 0.5 already gives about 1.088.
    float ease(float t) const override { return easing::backOut(t); }
    EaseBackOut* clone() const override;
    ActionInterval* reverse() const override;
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    // Overshoots at both ends by half as much: about -0.044 at 0.25 and 1.044 at 0.75.
    float ease(float t) const override { return easing::backInOut(t); }
    EaseBackInOut* clone() const override;
    ActionInterval* reverse() const override;
};

} // namespace engine
