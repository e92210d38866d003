// The menu's tune: an easy-going marimba melody in F major at a stroll, over a held pad, a
// walking bass and brushes. Sixteen bars, about 42 seconds, looping.
#include "sound_synth/Arrangement.h"
#include "sound_synth/Sounds.h"

namespace synth {

namespace {

constexpr std::string_view kChart =
    "F | Dm | Bb | C  | F  | Am | Bb C  | F  |"
    "Bb | C | Am | Dm | Gm | C7 | F     | C7";

// Eight steps (eighth notes) a bar.
constexpr std::string_view kMelody =
    // The question, rising to F and settling on the dominant.
    "A4:2 C5:2 F5:3 E5:1   D5:3 C5:1 A4:2 F4:2   F4:1 G4:1 Bb4:2 D5:3 C5:1   C5:2 Bb4:1 A4:1 G4:4 "
    // The answer, reaching G and coming home.
    "A4:2 C5:2 F5:3 G5:1   E5:3 D5:1 C5:2 A4:2   D5:2 Bb4:2 C5:2 E5:2        F5:6 r:2 "
    // Up to the high Bb, then stepping down through the minor chords.
    "D5:2 F5:2 Bb5:3 A5:1  G5:3 E5:1 C5:4        A5:2 E5:2 C5:2 E5:2         F5:3 E5:1 D5:4 "
    // The turn home, ending on a lead back into the top.
    "Bb4:2 D5:2 G5:3 F5:1  E5:3 D5:1 C5:2 Bb4:2  A4:3 C5:1 F5:4              E5:2 C5:2 Bb4:2 G4:2";

} // namespace

Sound renderMenuMusic()
{
    SongScore score;
    score.tempo = {92.0, 2};
    score.chart = kChart;
    score.melody = kMelody;

    SongStyle style;
    style.lead = LeadVoice::Marimba;
    style.leadGain = 0.55f;
    style.comping = Comping::HeldPad;
    style.compGain = 0.09f;
    style.bassGain = 0.5f;
    style.bassHeldBeats = 0.9;
    style.bassLowestMidi = 36;
    style.drums = {"x...o...", "..o...o.", ".o.o.o.o", "x...o.o."};
    style.drumGain = 0.7f;
    style.room = {0.82, 0.45, 0.22};
    return arrangeSong(score, style);
}

} // namespace synth
