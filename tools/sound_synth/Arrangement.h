#pragma once
// Turns a written song (chords and a tune) into a band: the lead plays the tune, a walking bass
// follows the chords, the chords are comped, soft drums keep time, all around one loop.
#include <string_view>

#include "sound_synth/Room.h"
#include "sound_synth/Sequencer.h"
#include "sound_synth/Signal.h"

namespace synth {

struct SongScore {
    Tempo tempo;
    int beatsPerBar = 4;
    std::string_view chart;  // one bar per '|', see Notation.h
    std::string_view melody; // the whole loop, on the tempo's step grid
};

// One character per step of a bar: 'X' loud, 'x' medium, 'o' soft, anything else silent.
struct DrumPattern {
    std::string_view kick;
    std::string_view snare;
    std::string_view shaker;
    std::string_view kickEveryFourthBar; // a pickup into the next phrase
};

enum class LeadVoice { Marimba, Pluck };
enum class Comping { HeldPad, OffbeatStabs };

struct SongStyle {
    LeadVoice lead = LeadVoice::Marimba;
    float leadGain = 0.5f;
    Comping comping = Comping::HeldPad;
    float compGain = 0.15f;
    float bassGain = 0.5f;
    double bassHeldBeats = 0.85;
    int bassLowestMidi = 36;
    DrumPattern drums;
    float drumGain = 1.0f;
    RoomSettings room;
};

// The finished stereo loop, peak at the target level.
Sound arrangeSong(const SongScore& score, const SongStyle& style);

} // namespace synth
