/*
 * Drives two children from one update call and joins longer lists into nested pairs. A run goes
 * from startWithTarget to a begin call, which starts both children, and then to further calls in
 * which each child's own isDone picks the phase it is given. Between the children's calls target_
 * is read again, because a child's work can stop the parallel from within.
 */
#include "foundation/actions/GameParallel.h"

#include "engine/base/Log.h"
#include "foundation/actions/GameActionList.h"

namespace nembrisk {

GameParallel* GameParallel::create(GameAction* first, ...)
{
    va_list args;
    va_start(args, first);
    GameParallel* parallel = createWithVariableList(first, args);
    va_end(args);
    return parallel;
}

GameParallel* GameParallel::createWithVariableList(GameAction* first, va_list args)
{
    return gameactionlist::foldLeft<GameParallel>("GameParallel", first,
                                                  [&]() { return va_arg(args, GameAction*); });
}

GameParallel* GameParallel::create(engine::Array* actions)
{
    return gameactionlist::foldArray<GameParallel>("GameParallel", actions);
}

GameParallel* GameParallel::createWithTwoActions(GameAction* first, GameAction* second)
{
    auto* parallel = new GameParallel();
    if (!parallel->initWithTwoActions(first, second)) {
        parallel->release();
        return nullptr;
    }
    parallel->autorelease();
    return parallel;
}

bool GameParallel::initWithTwoActions(GameAction* first, GameAction* second)
{
    if (!first || !second) {
        engine::log("nembrisk: GameParallel#initWithTwoActions: needs two actions, got a null one");
        return false;
    }
    _actions[0] = first;
    _actions[1] = second;
    return init();
}

void GameParallel::startWithTarget(engine::Node* target)
{
    GameAction::startWithTarget(target);
    _pendingFinish[0] = true;
    _pendingFinish[1] = true;
}

// Both children are stopped whatever their state, so one that update has already stopped gets a
// second stop here.
void GameParallel::stop()
{
    GameAction::stop();
    _actions[0]->stop();
    _actions[1]->stop();
}

void GameParallel::update(float phase)
{
    if (phase == kPhaseBegin) {
        _actions[0]->startWithTarget(target_);
        _actions[1]->startWithTarget(target_);
        _actions[0]->update(kPhaseBegin);
        // The first's begin may have stopped this parallel (its work clearing the node's
        // actions), and both children with it: the second does not begin then.
        if (!target_) return;
        _actions[1]->update(kPhaseBegin);
        return;
    }
    // A child that turns done in its running call is finished at the next call. If both do so in
    // frame 5, _done is set in frame 5 while both flags are still true, and a finishing call from
    // a parent such as GameSequence comes through this loop and settles them.
    for (int i = 0; i < 2; ++i) {
        GameAction* action = _actions[i];
        if (!action->isDone()) {
            action->update(kPhaseRunning);
        } else if (_pendingFinish[i]) {
            action->update(kPhaseFinishing);
            // That call may have stopped this parallel (a call-back clearing the node's actions),
            // which has stopped both children already.
            if (!target_) return;
            // isDone has to stay true after this stop, or the next frame would run the child
            // again.
            action->stop();
            _pendingFinish[i] = false;
        }
        if (!target_) return;
    }
    if (_actions[0]->isDone() && _actions[1]->isDone()) _done = true;
}

GameParallel* GameParallel::clone() const
{
    return createWithTwoActions(gameactionlist::copyOf(_actions[0]), gameactionlist::copyOf(_actions[1]));
}

GameParallel* GameParallel::reverse() const
{
    return createWithTwoActions(_actions[1]->reverse(), _actions[0]->reverse());
}

} // namespace nembrisk
