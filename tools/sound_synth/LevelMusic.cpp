// The level's tune: a bouncy plucked melody in C major at a brisk 144, with chord stabs off the
// beat, a walking bass and a steady kit. Twenty-four bars (A, B, A again), 40 seconds, looping.
#include <string>
#include <string_view>

#include "sound_synth/Arrangement.h"
#include "sound_synth/Sounds.h"

namespace synth {

namespace {

constexpr std::string_view kChart =
    "C | Am | F  | G  | C | Am | Dm G | C    |"
    "F | G  | Em | Am | F | G  | Am F | G    |"
    "C | Am | F  | G  | C | Am | Dm G | C G7";

// Eight steps (eighth notes) a bar; the rests give it its skip. The hook's first six bars open
// both A sections.
constexpr std::string_view kHook =
    "E5:1 G5:1 r:1 G5:1 A5:1 G5:1 E5:2   C5:1 E5:1 r:1 E5:1 D5:1 C5:1 A4:2 "
    "F4:1 A4:1 C5:1 F5:1 E5:2 D5:1 C5:1  D5:2 B4:1 G4:1 D5:3 r:1 "
    "E5:1 G5:1 r:1 G5:1 C6:2 B5:1 A5:1   G5:1 E5:1 r:1 C5:1 E5:2 A5:2 ";

// First time: coming to rest on C.
constexpr std::string_view kFirstEnding = "F5:1 E5:1 D5:1 F5:1 G5:1 F5:1 D5:1 B4:1   C5:3 G4:1 C5:2 r:2 ";

// B: climbing higher over the subdominant, ending on G to lead back in.
constexpr std::string_view kBridge =
    "A5:2 A5:1 G5:1 F5:2 C5:2   B4:1 D5:1 G5:2 F5:1 D5:1 B4:2 "
    "E5:1 G5:1 B5:2 A5:1 G5:1 E5:2   C5:1 E5:1 A5:3 r:1 G5:2 "
    "F5:1 A5:1 C6:2 A5:1 F5:1 C5:2   D5:1 G5:1 B5:2 A5:1 G5:1 D5:2 "
    "E5:2 C5:2 F5:2 A5:2   G5:3 F5:1 D5:2 B4:2 ";

// Second time: turned so the loop runs back into the hook.
constexpr std::string_view kLastEnding = "D5:1 F5:1 A5:1 F5:1 G5:1 B4:1 D5:1 F5:1   C5:2 E5:1 G5:1 F5:1 D5:1 B4:2";

} // namespace

Sound renderLevelMusic()
{
    SongScore score;
    score.tempo = {144.0, 2};
    score.chart = kChart;
    std::string melody;
    for (std::string_view section : {kHook, kFirstEnding, kBridge, kHook, kLastEnding}) melody += section;
    score.melody = melody;

    SongStyle style;
    style.lead = LeadVoice::Pluck;
    style.leadGain = 0.55f;
    style.comping = Comping::OffbeatStabs;
    style.compGain = 0.1f;
    style.bassGain = 0.55f;
    style.bassHeldBeats = 0.6;
    style.bassLowestMidi = 36;
    style.drums = {"X...X...", "..x...x.", "oxoxoxox", "X...X.x."};
    style.drumGain = 1.0f;
    style.room = {0.7, 0.5, 0.16};
    return arrangeSong(score, style);
}

} // namespace synth
