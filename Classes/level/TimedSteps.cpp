/*
 * Delays a step with a two-part engine sequence run on the cover, or on the level when the cover
 * is null.
 */
#include "Classes/level/TimedSteps.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace timedsteps {

void runAfter(engine::Node* cover, engine::Node* level, float seconds, engine::FiniteTimeAction* step)
{
    engine::Node* carrier = cover ? cover : level;
    if (!carrier || !step) return;
    carrier->runAction(engine::Sequence::create({engine::DelayTime::create(seconds), step}));
}

} // namespace timedsteps
