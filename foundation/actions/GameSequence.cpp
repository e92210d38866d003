/*
 * Plays two children in order, with _currentIndex recording which one has begun. startWithTarget
 * only resets that index; the begin call starts the first child, and later calls ask the current
 * child's isDone whether to run it on or to finish and stop it. The phase passed in matters only
 * for the begin call. Longer lists become nested pairs, so a child may itself be a sequence.
 */
#include "foundation/actions/GameSequence.h"

#include "engine/base/Log.h"
#include "foundation/actions/GameActionList.h"

namespace nembrisk {

GameSequence* GameSequence::create(GameAction* first, ...)
{
    va_list args;
    va_start(args, first);
    GameSequence* sequence = createWithVariableList(first, args);
    va_end(args);
    return sequence;
}

GameSequence* GameSequence::createWithVariableList(GameAction* first, va_list args)
{
    // The lambda holds args by reference, so each call takes the next pointer; nothing may be read
    // past the closing null.
    return gameactionlist::foldLeft<GameSequence>("GameSequence", first,
                                                  [&]() { return va_arg(args, GameAction*); });
}

GameSequence* GameSequence::create(engine::Array* actions)
{
    return gameactionlist::foldArray<GameSequence>("GameSequence", actions);
}

GameSequence* GameSequence::createWithTwoActions(GameAction* first, GameAction* second)
{
    auto* sequence = new GameSequence();
    if (!sequence->initWithTwoActions(first, second)) {
        sequence->release();
        return nullptr;
    }
    sequence->autorelease();
    return sequence;
}

bool GameSequence::initWithTwoActions(GameAction* first, GameAction* second)
{
    if (!first || !second) {
        engine::log("nembrisk: GameSequence#initWithTwoActions: needs two actions, got a null one");
        return false;
    }
    // The other methods use both slots without a null check, which is why a null is refused above.
    _actions[0] = first;
    _actions[1] = second;
    return init();
}

void GameSequence::startWithTarget(engine::Node* target)
{
    GameAction::startWithTarget(target);
    _currentIndex = -1;
}

void GameSequence::stop()
{
    if (_currentIndex != -1) _actions[_currentIndex]->stop();
    GameAction::stop();
}

void GameSequence::update(float phase)
{
    if (phase == kPhaseBegin) {
        // The index is set before the begin call, so that a stop from inside that call reaches
        // the action that is running.
        _actions[0]->startWithTarget(target_);
        _currentIndex = 0;
        _actions[0]->update(kPhaseBegin);
        return;
    }
    // Without this return, a call that comes before the begin call would reach the last branch and
    // index _actions[-1].
    if (_currentIndex == -1) return;
    if (_currentIndex == 0 && _actions[0]->isDone()) {
        _actions[0]->update(kPhaseFinishing);
        // That call may have stopped this sequence (a call-back clearing the node's actions):
        // with the target gone nothing more may start.
        if (!target_) return;
        _actions[0]->stop();
        _actions[1]->startWithTarget(target_);
        _currentIndex = 1;
        // The second child's isDone is first asked at the next call, so even one that ends at once
        // takes another step.
        _actions[1]->update(kPhaseBegin);
    } else if (_currentIndex == 1 && _actions[1]->isDone()) {
        _actions[1]->update(kPhaseFinishing);
        if (!target_) return;
        _actions[1]->stop();
        _done = true;
    } else {
        _actions[_currentIndex]->update(kPhaseRunning);
    }
}

GameSequence* GameSequence::clone() const
{
    return createWithTwoActions(gameactionlist::copyOf(_actions[0]), gameactionlist::copyOf(_actions[1]));
}

GameSequence* GameSequence::reverse() const
{
    return createWithTwoActions(_actions[1]->reverse(), _actions[0]->reverse());
}

} // namespace nembrisk
