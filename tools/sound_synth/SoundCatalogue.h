#pragma once
// The list of files in resources/sound, how each is made, how loud it is to be, and the volume
// the game plays it at. The file names are the game's own (Classes/core/GameConfig.h).
#include <span>

#include "sound_synth/Mastering.h"
#include "sound_synth/Signal.h"

namespace synth {

struct SoundEntry {
    const char* file;      // name in resources/sound
    const char* stem;      // file name without its extension
    Sound (*synthesise)(); // the sound as drawn up, its peak at -1 dBFS
    int mp3Kbps;           // 0: shipped as 16-bit WAV
    bool isMusic;
    bool loops;
    // Where the sound sits in its file, in LUFS: a loop's integrated loudness, a one-shot's
    // momentary maximum (Loudness.h). The table in SoundCatalogue.cpp says why.
    double loudnessLufs;
    float playVolume; // what the game plays it at: the music's volume, or full for effects

    // Synthesised and brought to its loudness: the sound as shipped.
    Sound render() const;
    // A drawn-up sound brought to its loudness: effects by gain, the music by mastering (whose
    // report goes to `mastering` when given).
    Sound finish(Sound drawn, MasteringReport* mastering = nullptr) const;
    // How far the play volume moves the loudness of the file, in dB (0 at full volume), through
    // the mixer's volume steps.
    double playGainDb() const;
};

std::span<const SoundEntry> soundCatalogue();
// The entry of a shipped file name or stem; null when there is none.
const SoundEntry* findSound(const char* fileOrStem);

} // namespace synth
