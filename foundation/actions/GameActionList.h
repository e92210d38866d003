#pragma once
// Building a sequence or parallel from a list of game actions (used by their create functions).
// One action is paired with an ExtraAction; more are folded from the left, so a, b, c, d becomes
// ((a with b) with c) with d.
#include <cstddef>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "foundation/actions/ExtraAction.h"

namespace nembrisk::gameactionlist {

// `next()` yields the actions after `first`, then null.
template <class Composite, class Next>
Composite* foldLeft(const char* composite, GameAction* first, Next next)
{
    if (!first) {
        engine::log("nembrisk: %s#create: no actions given", composite);
        return nullptr;
    }
    GameAction* second = next();
    if (!second) return Composite::createWithTwoActions(first, ExtraAction::create());
    Composite* folded = Composite::createWithTwoActions(first, second);
    while (folded) {
        GameAction* more = next();
        if (!more) break;
        folded = Composite::createWithTwoActions(folded, more);
    }
    return folded;
}

template <class Composite>
Composite* foldArray(const char* composite, engine::Array* actions)
{
    std::vector<GameAction*> list;
    if (actions) {
        list.reserve(actions->count());
        for (std::size_t i = 0; i < actions->count(); ++i) {
            auto* action = dynamic_cast<GameAction*>(actions->objectAtIndex(i));
            if (!action) {
                engine::log("nembrisk: %s#create: element %zu is not a game action", composite, i);
                return nullptr;
            }
            list.push_back(action);
        }
    }
    if (list.empty()) {
        engine::log("nembrisk: %s#create: no actions given", composite);
        return nullptr;
    }
    std::size_t index = 1;
    return foldLeft<Composite>(composite, list[0], [&]() -> GameAction* {
        return index < list.size() ? list[index++] : nullptr;
    });
}

// A copy of a child for a composite's copy; null (logged by the child) when it has none.
inline GameAction* copyOf(const GameAction* action) { return dynamic_cast<GameAction*>(action->clone()); }

} // namespace nembrisk::gameactionlist
