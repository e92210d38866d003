#include "sound_synth/SoundCatalogue.h"

#include <array>

#include "sound_synth/Balance.h"
#include "sound_synth/Sounds.h"

namespace synth {

namespace {

// Effects are mono and short, so a modest rate keeps them small; music is stereo.
constexpr int kEffectKbps = 96;
constexpr int kMusicKbps = 128;

// The mix. In play the effects sound over each other and over the music, so they are balanced by
// loudness, not by peak: a dense little blip peaking at -1 dBFS is far louder than a ringing bell
// peaking there too. One-shots are read by their momentary maximum, loops by their integrated
// loudness; every true peak stays at or below -1 dBTP.
//
// | sound                       | LUFS | why                                                          |
// |-----------------------------|------|--------------------------------------------------------------|
// | catches: normal, high       | -17  | the reference: what the claw brought up is the news          |
// | low-value, the dull knock   | -18  | rubbish earns no fanfare; and its thump is the catches' most |
// |                             |      | concentrated sound, punchier over 100 ms than it reads here  |
// | score2, the till's ding     | -17  | the money arriving, level with the catches                   |
// | score1, the coin blip       | -19  | leads into the ding half a second later, so it stays under   |
// |                             |      | it; it is also the group's densest, shortest sound, which a  |
// |                             |      | 400 ms window reads about 2 LU low against the ringing bells |
// |                             |      | (over 100 ms it sits level with the bell and the ding)       |
// | dig, the shot               | -18  | the most frequent sound: a little under the catch it earns   |
// | explosive                   | -15  | the one big event, a little above everything                 |
// | pull, the winch loop        | -23  | runs for seconds on end: sits under the action               |
// | last-10s-sound, the ticking | -23  | a warning twice a second for ten seconds: under the action   |
// | cut-scene jingles           | -17  | heard on their own at the level's start and end              |
// | menu-bg, level-bg           | -18  | under the effects; both alike, so a scene change keeps level |
//
// The game also plays the music at a volume of 0.1 (0.05 in the last ten seconds), so in play the
// music sits about 20 LU further down than this table says.
constexpr std::array<SoundEntry, 13> kCatalogue{{
    {"cut-scene.mp3", "cut-scene", renderLevelIntroJingle, kEffectKbps, false, false, -17.0},
    {"cut-scene-2.mp3", "cut-scene-2", renderLevelCompleteJingle, kEffectKbps, false, false, -17.0},
    {"dig.mp3", "dig", renderDig, kEffectKbps, false, false, -18.0},
    {"pull.mp3", "pull", renderPull, kEffectKbps, false, true, -23.0},
    {"high-value.mp3", "high-value", renderHighValueCatch, kEffectKbps, false, false, -17.0},
    {"normal-value.mp3", "normal-value", renderNormalValueCatch, kEffectKbps, false, false, -17.0},
    {"low-value.mp3", "low-value", renderLowValueCatch, kEffectKbps, false, false, -18.0},
    {"score1.mp3", "score1", renderCoinBlip, kEffectKbps, false, false, -19.0},
    {"score2.mp3", "score2", renderCashRegister, kEffectKbps, false, false, -17.0},
    {"explosive.mp3", "explosive", renderExplosion, kEffectKbps, false, false, -15.0},
    {"last-10s-sound.wav", "last-10s-sound", renderClockTicking, 0, false, true, -23.0},
    {"menu-bg.mp3", "menu-bg", renderMenuMusic, kMusicKbps, true, true, -18.0},
    {"level-bg.mp3", "level-bg", renderLevelMusic, kMusicKbps, true, true, -18.0},
}};

} // namespace

Sound SoundEntry::render() const
{
    Sound sound = synthesise();
    balanceLoudness(sound, loudnessLufs);
    return sound;
}

std::span<const SoundEntry> soundCatalogue()
{
    return kCatalogue;
}

} // namespace synth
