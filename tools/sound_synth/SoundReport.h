#pragma once
// One line per sound, for the person regenerating them: what was rendered, and what the shipped
// files hold.
#include <string>
#include <utility>
#include <vector>

#include "sound_synth/SoundCatalogue.h"
#include "sound_synth/Signal.h"

namespace synth {

// Length, channels, peak, loudness, edges; for loops how the join compares with the steps
// inside; for the claw's shot whether its brightness rises.
std::string describeRendered(const SoundEntry& entry, const Sound& sound);

// What mastering did to a music loop (Mastering.h): the level it raised, and how much the limiter
// took off, how often and for how long.
std::string describeMastering(const SoundEntry& entry, const MasteringReport& mastering);

// The loudness table: one row per sound against its target (see SoundCatalogue.cpp), with the
// readings of Loudness.h, and last the volume the game plays it at and the balancing reading as
// heard at that volume (MixReport.h). The header names the columns; "u" marks an integrated
// loudness that is ungated, the sound being shorter than one 400 ms block.
std::string loudnessHeader();

struct LoudnessLine {
    std::string text;
    double offLu = 0.0;       // balancing loudness minus target
    double truePeakDbtp = 0.0;
};
LoudnessLine describeLoudness(const SoundEntry& entry, const Sound& sound);

// Closes a table: the sound furthest from its target and the highest true peak.
std::string loudnessSummary(const std::vector<std::pair<const SoundEntry*, LoudnessLine>>& lines);

// Length, size and format of a shipped file; `ok` is false when it is missing or unreadable.
std::string describeShipped(const SoundEntry& entry, const std::string& folder, bool& ok);

} // namespace synth
