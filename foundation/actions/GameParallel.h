#pragma once
// Runs two game actions side by side on the parallel's target. Each child gets its finishing call
// and is stopped once, at the first frame it is seen done, while the other keeps running; the
// parallel is done in the frame both are done.
#include <cstdarg>

#include "engine/base/RefPtr.h"
#include "foundation/actions/GameAction.h"

namespace engine {
class Array;
}

namespace nembrisk {

class GameParallel : public GameAction {
public:
    // A null-terminated list. No action when the first is null; one action runs beside an
    // ExtraAction; more are folded from the left: ((a with b) with c) with d.
    static GameParallel* create(GameAction* first, ...) __attribute__((sentinel));
    static GameParallel* createWithVariableList(GameAction* first, va_list args);
    // The same over an array of game actions; no action for an empty array.
    static GameParallel* create(engine::Array* actions);
    // No action, with a log line, when either is null.
    static GameParallel* createWithTwoActions(GameAction* first, GameAction* second);
    bool initWithTwoActions(GameAction* first, GameAction* second);

    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void update(float phase) override;
    GameParallel* clone() const override;
    // The reversed second beside the reversed first.
    GameParallel* reverse() const override;

    GameParallel() = default;

private:
    engine::RefPtr<GameAction> _actions[2];
    bool _pendingFinish[2] = {false, false};  // the child still needs its finishing call and stop
};

} // namespace nembrisk
