/*
 * Finishes at its first phase call, whatever the phase.
 */
#include "foundation/actions/ExtraAction.h"

namespace nembrisk {

ExtraAction* ExtraAction::create() { return engine::createAutoreleased<ExtraAction>(); }

void ExtraAction::step(float) {}

void ExtraAction::update(float) { _done = true; }

// No state needs copying, so a new action serves.
ExtraAction* ExtraAction::clone() const { return create(); }

ExtraAction* ExtraAction::reverse() const { return create(); }

} // namespace nembrisk
