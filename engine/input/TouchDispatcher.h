#pragma once
// Delivers touches to handlers.
//
// Targeted handlers see each touch first, lowest priority number first (ties: first added first);
// a handler that claims a touch in touchBegan gets its moves and end, and one that also swallows
// takes it away from every later handler. Standard handlers then get the touches that are left,
// in the same priority order. Handlers added or removed during a dispatch take effect after it.
// While dispatch is off (scene transitions) touches are dropped, and so are queued touches while
// the input gate is shut (the director shuts it while its scene is leaving).
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"

namespace engine {

class TouchDispatcher {
public:
    TouchDispatcher();

    // `owner` is retained while the handler is registered (it is usually the delegate itself).
    void addStandardDelegate(TouchDelegate* delegate, int priority, Ref* owner);
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches, Ref* owner);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const TouchDelegate* delegate) const;
    // The registered handlers in the order a touch visits them, targeted first, then standard:
    // what a tap could reach now (the desktop's keyboard focus reads it). Handlers waiting to be
    // added or removed by a dispatch in progress are not reflected yet.
    template <class Visit> void forEachHandler(Visit&& visit) const
    {
        for (const Handler& handler : targeted_) visit(handler.delegate, true);
        for (const Handler& handler : standard_) visit(handler.delegate, false);
    }

    void setDispatchEvents(bool dispatch) { dispatchEvents_ = dispatch; }
    bool isDispatchEvents() const { return dispatchEvents_; }
    // Asked before each queued touch is dispatched; a shut gate drops it (null: always open).
    void setInputGate(std::function<bool()> gate) { inputGate_ = std::move(gate); }

    // Dispatches a set of touches at once.
    void touches(const TouchSet& touches, TouchPhase phase);

    // Host input: queued now, dispatched at the start of the next frame, one event at a time.
    void queueTouch(TouchPhase phase, int id, const Vec2& location);
    void dispatchQueued();
    bool hasQueued() const { return !queue_.empty(); }
    // Forgets fingers still down and input not yet dispatched (a reset of the director).
    void clearTouches();

private:
    struct Handler {
        TouchDelegate* delegate = nullptr;
        RefPtr<Ref> owner;
        int priority = 0;
        unsigned sequence = 0;
        bool targeted = false;
        bool swallows = false;
        std::vector<Touch*> claimed;
    };
    struct Pending {
        enum class Kind { AddStandard, AddTargeted, Remove, RemoveAll } kind;
        TouchDelegate* delegate = nullptr;
        RefPtr<Ref> owner;
        int priority = 0;
        bool swallows = false;
    };
    struct QueuedTouch {
        TouchPhase phase;
        int id;
        Vec2 location;
    };

    void addDelegate(TouchDelegate* delegate, int priority, bool targeted, bool swallows, Ref* owner);
    void insertHandler(Handler handler);
    void removeNow(TouchDelegate* delegate);
    void applyPending();
    Touch* touchForId(int id, bool create);
    // A touch dropped at its end leaves every handler that claimed it.
    void forgetClaims(const Touch* touch);

    std::vector<Handler> targeted_;
    std::vector<Handler> standard_;
    std::vector<Pending> pending_;
    std::vector<QueuedTouch> queue_;
    std::vector<QueuedTouch> dispatching_;
    std::vector<RefPtr<Touch>> activeTouches_;
    TouchSet remaining_;
    TouchSet single_;
    unsigned nextSequence_ = 0;
    int dispatchDepth_ = 0;
    bool dispatchEvents_ = true;
    std::function<bool()> inputGate_;
};

} // namespace engine
