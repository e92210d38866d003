/*
 * Runs stored call-backs as instant actions, one class per signature: no argument, the node acted
 * on, or a held object. init() stores the call-back and the references, and update() makes the
 * call, ignoring its progress. Copies and reverses go back through create(), so they hold the same
 * objects but have their own std::function.
 */
#include "engine/actions/CallbackActions.h"

#include <utility>

namespace engine {

// ---- CallFunc --------------------------------------------------------------

CallFunc* CallFunc::create(Callback callback, Ref* target)
{
    return createAutoreleased<CallFunc>(std::move(callback), target);
}

bool CallFunc::init(Callback callback, Ref* target)
{
    callback_ = std::move(callback);
    targetObject_ = target;
    return true;
}

void CallFunc::update(float)
{
    // Calling an empty std::function throws, so an empty call-back makes this step do nothing.
    if (callback_) callback_();
}

CallFunc* CallFunc::clone() const { return create(callback_, targetObject_.get()); }

CallFunc* CallFunc::reverse() const { return clone(); }

// ---- CallFuncN -------------------------------------------------------------

CallFuncN* CallFuncN::create(Callback callback, Ref* target)
{
    return createAutoreleased<CallFuncN>(std::move(callback), target);
}

bool CallFuncN::init(Callback callback, Ref* target)
{
    callback_ = std::move(callback);
    targetObject_ = target;
    return true;
}

void CallFuncN::update(float)
{
    // Passes target_, the node the action runs on, not the retained targetObject_.
    if (callback_) callback_(target_);
}

CallFuncN* CallFuncN::clone() const { return create(callback_, targetObject_.get()); }

CallFuncN* CallFuncN::reverse() const { return clone(); }

// ---- CallFuncO -------------------------------------------------------------

CallFuncO* CallFuncO::create(Callback callback, Ref* object, Ref* target)
{
    return createAutoreleased<CallFuncO>(std::move(callback), object, target);
}

bool CallFuncO::init(Callback callback, Ref* object, Ref* target)
{
    callback_ = std::move(callback);
    object_ = object;
    targetObject_ = target;
    return true;
}

void CallFuncO::update(float)
{
    if (callback_) callback_(object_.get());
}

// Copying the std::function copies its by-value captures, while object_ and targetObject_ stay the
// same objects in both actions.
CallFuncO* CallFuncO::clone() const { return create(callback_, object_.get(), targetObject_.get()); }

CallFuncO* CallFuncO::reverse() const { return clone(); }

} // namespace engine
