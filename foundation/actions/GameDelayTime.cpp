/*
 * Waits by the wall clock instead of summing frame times, checking at each phase call.
 */
#include "foundation/actions/GameDelayTime.h"

#include "foundation/Utils.h"

namespace nembrisk {

GameDelayTime* GameDelayTime::create(float duration)
{
    auto* delay = engine::createAutoreleased<GameDelayTime>();
    delay->_duration = duration;
    return delay;
}

void GameDelayTime::startWithTarget(engine::Node* target)
{
    GameAction::startWithTarget(target);
    _startTime = 0;
}

void GameDelayTime::update(float phase)
{
    const int64_t now = Utils::getMilisecondTime();
    // The wait counts from the begin call, so that phase must come first.
    if (phase == kPhaseBegin) _startTime = now;
    // A delay of 1.5 begun at 10000 ends at the first call after 11500; exactly 11500 still waits.
    if (static_cast<double>(now) > static_cast<double>(_startTime) + static_cast<double>(_duration) * 1000.0) {
        _done = true;
    }
}

GameDelayTime* GameDelayTime::clone() const { return create(_duration); }

GameDelayTime* GameDelayTime::reverse() const { return clone(); }

float GameDelayTime::getDuration() const { return _duration; }

void GameDelayTime::setDuration(float duration) { _duration = duration; }

} // namespace nembrisk
