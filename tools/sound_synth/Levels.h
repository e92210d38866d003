#pragma once
// Loudness measures and the final touches every sound gets before it is written.
#include "sound_synth/Signal.h"

namespace synth {

// Every sound is drawn up to this peak, and then brought to its loudness (Balance.h), which keeps
// its true peak at or below it: a little headroom for the MP3 encoder's overshoot.
inline constexpr double kTargetPeakDbfs = -1.0;

float peakOf(const Sound& sound);
float rmsOf(const Sound& sound);
double toDbfs(double amplitude); // -inf for silence

// Scales the sound so that its highest sample sits at `peakDbfs`. Silence stays silence.
void normalisePeak(Sound& sound, double peakDbfs = kTargetPeakDbfs);

// Removes any constant offset, which would click when the sound starts and stops.
void removeOffset(Sound& sound);

// Smooth fade-in and fade-out on every channel of a one-shot sound.
void fadeEdges(Sound& sound, double fadeIn, double fadeOut);

// MP3 frames smear a sharp attack a few milliseconds backwards in time; one-shots start this
// far in so that the smear lands in silence and the decoded file still starts at zero.
inline constexpr double kEncoderLeadIn = 0.01;

// The last touches for a one-shot: no offset, smooth ends, the encoder lead-in in front, peak
// at the target.
void finishOneShot(Sound& sound, double fadeOut = 0.03);

// The last touches for a loop: no offset and peak at the target, with no fades, since its end
// must run straight back into its start.
void finishLoop(Sound& sound);

// Gentle saturation that rounds off peaks instead of clipping them.
void softSaturate(Track& track, float drive);

} // namespace synth
