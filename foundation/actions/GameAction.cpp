/*
 * Maps frame steps to phase calls using two flags that each start resets.
 */
#include "foundation/actions/GameAction.h"

#include "engine/base/Log.h"

namespace nembrisk {

bool GameAction::init() { return true; }

bool GameAction::isDone() const { return _done; }

void GameAction::startWithTarget(engine::Node* target)
{
    engine::Action::startWithTarget(target);
    _done = false;
    _firstStep = true;
}

void GameAction::step(float)
{
    float phase = kPhaseRunning;
    // Tested before _done, so an action marked done before its first frame still gets its begin
    // call first.
    if (_firstStep) {
        _firstStep = false;
        phase = kPhaseBegin;
    } else if (_done) {
        phase = kPhaseFinishing;
    }
    update(phase);
}

GameAction* GameAction::reverse() const
{
    engine::log("nembrisk: GameAction#reverse: Implement me");
    return nullptr;
}

} // namespace nembrisk
