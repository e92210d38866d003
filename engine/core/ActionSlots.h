#pragma once
// A node's running actions as the action manager keeps them: in the node itself, so that the
// frame's walk over the running actions reads nothing per target but the target (which the actions
// move anyway), and a node given its first action allocates nothing. Only the ActionManager reads
// and writes it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Action;

struct ActionSlots {
    static constexpr uint32_t kInline = 2;

    Action* first[kInline] = {};   // the first slots; the rest in `more`
    uint32_t slots = 0;            // in the order the actions were run; a null slot was removed
    uint32_t live = 0;
    int32_t place = -1;            // the target's place in the manager's order; -1: none
    bool paused = false;           // its actions do not step (while it has a place)
    bool pausedMark = false;       // the target is paused: a place it gets starts paused
    std::vector<Action*> more;

    Action*& slot(std::size_t i) { return i < kInline ? first[i] : more[i - kInline]; }
    Action* slot(std::size_t i) const { return i < kInline ? first[i] : more[i - kInline]; }
    void append(Action* action)
    {
        if (slots < kInline) first[slots] = action;
        else more.push_back(action);
        ++slots;
    }
    // Drops the removed slots, keeping the order.
    void closeGaps()
    {
        uint32_t kept = 0;
        for (uint32_t i = 0; i < slots; ++i) {
            if (Action* action = slot(i)) slot(kept++) = action;
        }
        for (uint32_t i = kept; i < kInline; ++i) first[i] = nullptr;
        more.resize(kept > kInline ? kept - kInline : 0);
        slots = kept;
    }
    void clear()
    {
        for (Action*& action : first) action = nullptr;
        more.clear();
        slots = 0;
        live = 0;
    }
};

} // namespace engine
