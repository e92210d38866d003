#pragma once
// Runs two game actions one after the other on the sequence's target. When the first is seen
// done it gets its finishing call and is stopped, and the second begins in that same frame. A
// child that finishes during a running call is seen at the next frame, so each nesting level of
// a folded list adds one frame between steps.
#include <cstdarg>

#include "engine/base/RefPtr.h"
#include "foundation/actions/GameAction.h"

namespace engine {
class Array;
}

namespace nembrisk {

class GameSequence : public GameAction {
public:
    // A null-terminated list. No action when the first is null; one action runs followed by an
    // ExtraAction; more are folded from the left: ((a then b) then c) then d.
    static GameSequence* create(GameAction* first, ...) __attribute__((sentinel));
    static GameSequence* createWithVariableList(GameAction* first, va_list args);
    // The same over an array of game actions; no action for an empty array.
    static GameSequence* create(engine::Array* actions);
    // No action, with a log line, when either is null.
    static GameSequence* createWithTwoActions(GameAction* first, GameAction* second);
    bool initWithTwoActions(GameAction* first, GameAction* second);

    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void update(float phase) override;
    GameSequence* clone() const override;
    // The reversed second, then the reversed first.
    GameSequence* reverse() const override;

    GameSequence() = default;

private:
    engine::RefPtr<GameAction> _actions[2];
    int _currentIndex = -1;  // -1 before the begin call, then the running child
};

} // namespace nembrisk
