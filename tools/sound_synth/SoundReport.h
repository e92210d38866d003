#pragma once
// One line per sound, for the person regenerating them: what was rendered, and what the shipped
// files hold.
#include <string>

#include "sound_synth/SoundCatalogue.h"
#include "sound_synth/Signal.h"

namespace synth {

// Length, channels, peak, loudness, edges; for loops how the join compares with the steps
// inside; for the claw's shot whether its brightness rises.
std::string describeRendered(const SoundEntry& entry, const Sound& sound);

// Length, size and format of a shipped file; `ok` is false when it is missing or unreadable.
std::string describeShipped(const SoundEntry& entry, const std::string& folder, bool& ok);

} // namespace synth
