#include "sound_synth/SoundCatalogue.h"

#include <array>

#include "sound_synth/Sounds.h"

namespace synth {

namespace {

// Effects are mono and short, so a modest rate keeps them small; music is stereo.
constexpr int kEffectKbps = 96;
constexpr int kMusicKbps = 128;

constexpr std::array<SoundEntry, 13> kCatalogue{{
    {"cut-scene.mp3", "cut-scene", renderLevelIntroJingle, kEffectKbps, false},
    {"cut-scene-2.mp3", "cut-scene-2", renderLevelCompleteJingle, kEffectKbps, false},
    {"dig.mp3", "dig", renderDig, kEffectKbps, false},
    {"pull.mp3", "pull", renderPull, kEffectKbps, false},
    {"high-value.mp3", "high-value", renderHighValueCatch, kEffectKbps, false},
    {"normal-value.mp3", "normal-value", renderNormalValueCatch, kEffectKbps, false},
    {"low-value.mp3", "low-value", renderLowValueCatch, kEffectKbps, false},
    {"score1.mp3", "score1", renderCoinBlip, kEffectKbps, false},
    {"score2.mp3", "score2", renderCashRegister, kEffectKbps, false},
    {"explosive.mp3", "explosive", renderExplosion, kEffectKbps, false},
    {"last-10s-sound.wav", "last-10s-sound", renderClockTicking, 0, false},
    {"menu-bg.mp3", "menu-bg", renderMenuMusic, kMusicKbps, true},
    {"level-bg.mp3", "level-bg", renderLevelMusic, kMusicKbps, true},
}};

} // namespace

std::span<const SoundEntry> soundCatalogue()
{
    return kCatalogue;
}

} // namespace synth
