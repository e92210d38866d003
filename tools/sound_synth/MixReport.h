#pragma once
// The mix as a player hears it: each shipped sound's loudness moved by the volume the game plays
// it at (the effects at full volume, the music at its own), and the relations between them that
// the table in SoundCatalogue.cpp stands for.
#include <string>
#include <vector>

#include "sound_synth/Loudness.h"
#include "sound_synth/SoundCatalogue.h"

namespace synth {

// A sound's balancing reading (Loudness.h) plus the gain of its play volume, in LUFS.
double heardLufs(const SoundEntry& entry, const Sound& sound, const LoudnessReading& reading);

struct ShippedSound {
    const SoundEntry* entry;
    Sound sound; // as the game plays it: decoded from the shipped file
};

// The lines that close the report: the level music against the catches, the menu music alone,
// the knock against the chimes, the explosion against the catches, when the shot is heard.
std::string describeMix(const std::vector<ShippedSound>& sounds);

} // namespace synth
