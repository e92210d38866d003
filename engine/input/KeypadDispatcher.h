#pragma once
// The back key (Escape on the desktop, Back on Android) and the menu key go to every registered
// delegate, in order of registration. Delegates added or removed during a dispatch take effect after it.
// A queued press is dropped while the input gate is shut (the director shuts it while its scene is
// leaving).
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

class KeypadDispatcher {
public:
    // `owner` is retained while the delegate is registered.
    void addDelegate(KeypadDelegate* delegate, Ref* owner);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const KeypadDelegate* delegate) const;

    void dispatchBack() { dispatch(true); }
    void dispatchMenu() { dispatch(false); }

    // Host input: dispatched at the start of the next frame.
    void queueBack() { ++queuedBacks_; }
    bool hasQueued() const { return queuedBacks_ > 0; }
    void dispatchQueued();
    // Asked before each queued press is dispatched; a shut gate drops it (null: always open).
    void setInputGate(std::function<bool()> gate) { inputGate_ = std::move(gate); }

private:
    struct Entry {
        KeypadDelegate* delegate = nullptr;
        RefPtr<Ref> owner;
    };
    struct Pending {
        bool add = false;
        bool all = false;
        Entry entry;
    };
    void dispatch(bool back);
    void apply(Pending& change);

    std::vector<Entry> delegates_;
    std::vector<Pending> pending_;
    int dispatchDepth_ = 0;
    int queuedBacks_ = 0;
    std::function<bool()> inputGate_;
};

} // namespace engine
