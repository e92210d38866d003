/*
 * Turns the decoded shipped sounds into a short text on how loud they stand against each other in
 * play. Each needed sound is looked up by stem and measured, its play gain is added, and the lines
 * are then plain differences between those readings. A single missing sound replaces the whole
 * text with one sentence.
 */
#include "sound_synth/MixReport.h"

#include <cstdio>
#include <cstring>

#include "Classes/core/GameConfig.h"
#include "engine/audio/MixerVolume.h"
#include "sound_synth/MixerGain.h"
#include "sound_synth/Levels.h"
#include "sound_synth/TextFormat.h"

namespace synth {

namespace {

// Readings already include the play gain, so two of them can be subtracted directly; they mean
// something only when `found` is true.
struct Heard {
    bool found = false;
    double lufs = kSilentLufs;      // as heard, by the balancing reading
    double punchLufs = kSilentLufs; // loudest 100 ms, as heard
    double onsetSeconds = 0.0;
};

// Compares stems exactly and runs through the whole list, so with duplicate stems the last one
// wins.
Heard hear(const std::vector<ShippedSound>& sounds, const char* stem)
{
    Heard heard;
    for (const ShippedSound& shipped : sounds) {
        if (std::strcmp(shipped.entry->stem, stem) != 0) continue;
        const LoudnessReading reading = measureLoudness(shipped.sound);
        heard.found = true;
        heard.lufs = heardLufs(*shipped.entry, shipped.sound, reading);
        heard.punchLufs = loudestWindowLufs(shipped.sound, 0.1) + shipped.entry->playGainDb();
        heard.onsetSeconds = onsetSeconds(shipped.sound);
    }
    return heard;
}

} // namespace

double heardLufs(const SoundEntry& entry, const Sound& sound, const LoudnessReading& reading)
{
    return balancingLoudness(sound, reading) + entry.playGainDb();
}

std::string describeMix(const std::vector<ShippedSound>& sounds)
{
    const Heard high = hear(sounds, "high-value"), normal = hear(sounds, "normal-value"), low = hear(sounds, "low-value");
    const Heard explosion = hear(sounds, "explosive"), shot = hear(sounds, "dig");
    const Heard menu = hear(sounds, "menu-bg"), level = hear(sounds, "level-bg");
    // Checked before any subtraction, so the silent defaults never pass for measurements.
    if (!(high.found && normal.found && low.found && explosion.found && shot.found && menu.found && level.found)) {
        return "as heard: a sound is missing, no mix to describe";
    }
    // `level.lufs` already holds the normal music gain, so adding this difference swaps one volume
    // for the other. Both volumes must reach at least mixer step 1, or an infinity enters the sum.
    const double lastTenSecondsDb = synth::mixerGainDb(config::kLastTenSecondsMusicVolume) - synth::mixerGainDb(config::kMusicVolume);
    std::string text = format("as heard in play (effects at full volume, music at %.2f = %d/%d of full scale, %.1f dB):\n",
                              config::kMusicVolume, engine::mixerVolume(config::kMusicVolume), engine::kMixerVolumeSteps,
                              synth::mixerGainDb(config::kMusicVolume));
    // With the catalogue's targets: -9.9 - 19.9 gives -29.8 LUFS, so chimes at -18.5 stand 11.3 LU
    // above.
    text += format("  level music %.2f LUFS: %.2f LU under the sparkle, %.2f under the bell, %.2f under the knock (wanted 8 to 12)\n",
                   level.lufs, high.lufs - level.lufs, normal.lufs - level.lufs, low.lufs - level.lufs);
    text += format("  menu music alone %.2f LUFS (wanted -30 or louder); the level's in its last ten seconds (%.2f) %.2f LUFS\n",
                   menu.lufs, config::kLastTenSecondsMusicVolume, level.lufs + lastTenSecondsDb);
    text += format("  knock under the chimes: %.2f / %.2f LU over 400 ms, %.2f / %.2f LU over 100 ms (sparkle / bell)\n",
                   high.lufs - low.lufs, normal.lufs - low.lufs, high.punchLufs - low.punchLufs, normal.punchLufs - low.punchLufs);
    text += format("  explosion over the chimes: %.2f / %.2f LU\n", explosion.lufs - high.lufs, explosion.lufs - normal.lufs);
    // No newline ends this last line, so the caller adds its own.
    text += format("  the shot comes within 20 dB of its loudest %.0f ms after it starts (one-shots start %.0f ms in)",
                   1000.0 * shot.onsetSeconds, 1000.0 * kEncoderLeadIn);
    return text;
}

} // namespace synth
