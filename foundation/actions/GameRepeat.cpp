/*
 * Drives one held action through successive runs, with update alone deciding when another begins.
 * A run is counted as it begins, and the count is compared with _times at each step, so setTimes
 * also acts on a repeat in progress.
 */
#include "foundation/actions/GameRepeat.h"

#include "engine/base/Log.h"

namespace nembrisk {

GameRepeat* GameRepeat::create(GameAction* action, unsigned int times)
{
    if (!action) {
        engine::log("nembrisk: GameRepeat#create: no action to repeat");
        return nullptr;
    }
    auto* repeat = engine::createAutoreleased<GameRepeat>();
    repeat->_innerAction = action;
    repeat->_times = times;
    return repeat;
}

void GameRepeat::startWithTarget(engine::Node* target)
{
    GameAction::startWithTarget(target);
    _runs = 0;
}

void GameRepeat::stop()
{
    GameAction::stop();
    if (_innerAction) _innerAction->stop();
    _done = true;
}

void GameRepeat::update(float phase)
{
    if (!_innerAction) return;
    // With _times 2, the begin call starts run 1, the first later step that sees it done starts
    // run 2, and the step that sees that one done skips this branch and sets _done.
    if (_times == 0 || _runs < _times) {
        if (phase == kPhaseBegin || _innerAction->isDone()) {
            _innerAction->startWithTarget(target_);
            _innerAction->update(kPhaseBegin);
            ++_runs;
        } else {
            _innerAction->update(kPhaseRunning);
        }
    } else if (_innerAction->isDone()) {
        _done = true;
    } else {
        _innerAction->update(kPhaseRunning);
    }
}

GameRepeat* GameRepeat::clone() const { return create(_innerAction, _times); }

GameRepeat* GameRepeat::reverse() const { return clone(); }

GameAction* GameRepeat::getInnerAction() const { return _innerAction; }

void GameRepeat::setInnerAction(GameAction* action) { _innerAction = action; }

unsigned int GameRepeat::getTimes() const { return _times; }

void GameRepeat::setTimes(unsigned int times) { _times = times; }

} // namespace nembrisk
