#include "sound_synth/SoundCatalogue.h"

#include <array>
#include <cstring>

#include "Classes/core/GameConfig.h"
#include "engine/audio/MixerVolume.h"
#include "sound_synth/MixerGain.h"
#include "sound_synth/Balance.h"
#include "sound_synth/Sounds.h"

namespace synth {

namespace {

// Effects are mono and short, so a modest rate keeps them small; music is stereo, at a rate whose
// reconstruction overshoots its loud master's peaks by a few tenths of a dB only.
constexpr int kEffectKbps = 96;
constexpr int kMusicKbps = 160;
constexpr int kWav = 0;

// The music's limiter holds the true peak this far down, so that the decoded file, whose
// reconstruction adds a few tenths of a dB, stays under -1 dBTP.
constexpr LimiterSettings kMusicLimiter{-1.8, 0.0015, 0.010};

constexpr float kFullVolume = 1.0f;

// The mix. In play the effects sound over each other and over the music, so they are balanced by
// loudness, not by peak: a dense little blip peaking at -1 dBFS is far louder than a ringing bell
// peaking there too. One-shots are read by their momentary maximum, loops by their integrated
// loudness; every true peak stays at or below -1 dBTP.
//
// | sound                       | LUFS  | why                                                         |
// |-----------------------------|-------|-------------------------------------------------------------|
// | catches: normal, high       | -18.5 | the reference: what the claw brought up is the news         |
// | low-value, the dull knock   | -21.5 | rubbish earns no fanfare: 3 dB under the chimes, since its   |
// |                             |       | thump is the catches' most concentrated sound (over 100 ms   |
// |                             |       | it still reads about level with them)                        |
// | score2, the till's ding     | -18.5 | the money arriving, level with the catches                  |
// | score1, the coin blip       | -21.0 | leads into the ding half a second later, so it stays under  |
// |                             |       | it; it is also the group's densest, shortest sound, which a |
// |                             |       | 400 ms window reads about 2 LU low against the ringing bells|
// |                             |       | (over 100 ms it sits just under the bell and the ding)      |
// | dig, the shot               | -19.5 | the most frequent sound: a little under the catch it earns  |
// | explosive                   | -13.5 | the one big event: 5 LU over the catches                    |
// | pull, the winch loop        | -24.5 | runs for seconds on end: sits under the action              |
// | last-10s-sound, the ticking | -24.5 | a warning twice a second for ten seconds: under the action  |
// | cut-scene jingles           | -18.5 | heard on their own at the level's start and end             |
// | menu-bg, level-bg           | -9.9  | mastered loud, since the game plays them at a volume of 0.1 |
// |                             |       | (13/128, -19.9 dB): as heard, -29.8 LUFS, which is 11 LU    |
// |                             |       | under the chimes and 8 under the knock in a level, and well |
// |                             |       | there in the quiet menu. Both alike, so a scene change keeps|
// |                             |       | the level. The true peaks stay under -1 dBTP (Mastering.h). |
//
// The effects' level is set by the music's: -9.9 LUFS is about as loud as the music goes with its
// peaks held under the ceiling and its beat not pumping, and 8 to 12 LU over that is where every
// catch is heard clearly above the music without drowning it.
constexpr std::array<SoundEntry, 13> kCatalogue{{
    {config::kIntroJingle, "cut-scene", renderLevelIntroJingle, kEffectKbps, false, false, -18.5, kFullVolume},
    {config::kLevelCompleteJingle, "cut-scene-2", renderLevelCompleteJingle, kEffectKbps, false, false, -18.5, kFullVolume},
    {config::kShotSound, "dig", renderDig, kEffectKbps, false, false, -19.5, kFullVolume},
    {config::kPullSound, "pull", renderPull, kWav, false, true, -24.5, kFullVolume},
    {config::kHighValueSound, "high-value", renderHighValueCatch, kEffectKbps, false, false, -18.5, kFullVolume},
    {config::kNormalValueSound, "normal-value", renderNormalValueCatch, kEffectKbps, false, false, -18.5, kFullVolume},
    {config::kLowValueSound, "low-value", renderLowValueCatch, kEffectKbps, false, false, -21.5, kFullVolume},
    {config::kCoinSound, "score1", renderCoinBlip, kEffectKbps, false, false, -21.0, kFullVolume},
    {config::kTillSound, "score2", renderCashRegister, kEffectKbps, false, false, -18.5, kFullVolume},
    {config::kExplosionSound, "explosive", renderExplosion, kEffectKbps, false, false, -13.5, kFullVolume},
    {config::kLastTenSecondsSound, "last-10s-sound", renderClockTicking, kWav, false, true, -24.5, kFullVolume},
    {config::kMenuMusic, "menu-bg", renderMenuMusic, kMusicKbps, true, true, -9.9, config::kMusicVolume},
    {config::kLevelMusic, "level-bg", renderLevelMusic, kMusicKbps, true, true, -9.9, config::kMusicVolume},
}};

} // namespace

Sound SoundEntry::render() const
{
    return finish(synthesise());
}

Sound SoundEntry::finish(Sound drawn, MasteringReport* mastering) const
{
    if (isMusic) {
        const MasteringReport report = master(drawn, loudnessLufs, kMusicLimiter);
        if (mastering) *mastering = report;
    } else {
        balanceLoudness(drawn, loudnessLufs);
    }
    return drawn;
}

double SoundEntry::playGainDb() const
{
    return synth::mixerGainDb(playVolume);
}

std::span<const SoundEntry> soundCatalogue()
{
    return kCatalogue;
}

const SoundEntry* findSound(const char* fileOrStem)
{
    for (const SoundEntry& entry : kCatalogue) {
        if (std::strcmp(entry.file, fileOrStem) == 0 || std::strcmp(entry.stem, fileOrStem) == 0) return &entry;
    }
    return nullptr;
}

} // namespace synth
