#pragma once
// The list of files in resources/sound, how each is made, and how loud it is to be.
#include <span>

#include "sound_synth/Signal.h"

namespace synth {

struct SoundEntry {
    const char* file;      // name in resources/sound
    const char* stem;      // file name without its extension
    Sound (*synthesise)(); // the sound as drawn up, its peak at -1 dBFS
    int mp3Kbps;           // 0: shipped as 16-bit WAV
    bool isMusic;
    bool loops;
    // Where the sound sits in the mix, in LUFS: a loop's integrated loudness, a one-shot's
    // momentary maximum (Loudness.h). The table in SoundCatalogue.cpp says why.
    double loudnessLufs;

    // Synthesised and brought to its loudness: the sound as shipped.
    Sound render() const;
};

std::span<const SoundEntry> soundCatalogue();

} // namespace synth
