#pragma once
// Instant actions that call game code. Each may hold an optional `target` object: the action
// retains it for its whole life, so whatever the call-back works on stays alive until it has run
// (and until the action itself goes). The call-back runs at the action's step: run alone, on the
// first frame after runAction; inside a sequence, in the frame the sequence reaches it.
#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    using Callback = std::function<void()>;
    static CallFunc* create(Callback callback, Ref* target = nullptr);
    bool init(Callback callback, Ref* target);
    void update(float progress) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;  // a copy

    Ref* getTargetObject() const { return targetObject_.get(); }

    CallFunc() = default;

private:
    Callback callback_;
    RefPtr<Ref> targetObject_;
};

// Calls back with the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    using Callback = std::function<void(Node*)>;
    static CallFuncN* create(Callback callback, Ref* target = nullptr);
    bool init(Callback callback, Ref* target);
    void update(float progress) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;  // a copy

    Ref* getTargetObject() const { return targetObject_.get(); }

    CallFuncN() = default;

private:
    Callback callback_;
    RefPtr<Ref> targetObject_;
};

// Calls back with `object`, which the action holds a reference to.
class CallFuncO : public ActionInstant {
public:
    using Callback = std::function<void(Ref*)>;
    static CallFuncO* create(Callback callback, Ref* object, Ref* target = nullptr);
    bool init(Callback callback, Ref* object, Ref* target);
    void update(float progress) override;
    CallFuncO* clone() const override;
    CallFuncO* reverse() const override;  // a copy

    Ref* getObject() const { return object_.get(); }
    Ref* getTargetObject() const { return targetObject_.get(); }

    CallFuncO() = default;

private:
    Callback callback_;
    RefPtr<Ref> object_;
    RefPtr<Ref> targetObject_;
};

} // namespace engine
