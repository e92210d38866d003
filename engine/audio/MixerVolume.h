#pragma once
// How a volume of 0..1 reaches the mixer: SDL_mixer scales by whole steps of 1/128, so a volume
// of 0.1 plays at 13/128 of full scale (-19.9 dB) and 0.05 at 6/128 (-26.6 dB). The player sets
// its volumes through these, and the sound tool reports each file's loudness as heard through
// the same steps (tools/sound_synth/MixerGain.h). Header-only, with no SDL, so that the tool needs no engine.
#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr int kMixerVolumeSteps = 128; // SDL_mixer's MIX_MAX_VOLUME

// 0..1, a NaN as 0.
inline float clampVolume(float volume)
{
    if (std::isnan(volume)) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

inline int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(clampVolume(volume) * kMixerVolumeSteps));
}

} // namespace engine
