#pragma once
// The list of files in resources/sound and how each is made.
#include <span>

#include "sound_synth/Signal.h"

namespace synth {

struct SoundEntry {
    const char* file;      // name in resources/sound
    const char* stem;      // file name without its extension
    Sound (*render)();
    int mp3Kbps;           // 0: shipped as 16-bit WAV
    bool isMusic;
};

std::span<const SoundEntry> soundCatalogue();

} // namespace synth
