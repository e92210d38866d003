#pragma once
// The little score language the music and jingles are written in.
//
// A phrase is a list of "<note>:<steps>" words: "E5:2 G5:1 r:1" is E5 for two steps, G5 for one,
// then one step of rest. Notes are a letter, an optional '#' or 'b', and an octave (C4 is middle
// C). A chart is bars of chord symbols split by '|': "F | Dm | Bb C7 |" (chords in one bar share
// it evenly). Chord symbols: root, then nothing (major), "m", "7" or "m7".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

double midiToHz(double midi);
std::optional<int> parseNoteName(std::string_view name); // MIDI number

struct Note {
    double startStep = 0.0;
    double lengthSteps = 1.0;
    int midi = 60;
};

// Words that cannot be read are left out, and the problem goes to stderr once per word.
std::vector<Note> parsePhrase(std::string_view text);
double phraseLengthSteps(std::string_view text); // notes and rests together

struct Chord {
    int root = 0; // pitch class, C = 0
    bool minor = false;
    bool seventh = false;

    // Semitones above the root: third, fifth (and the flat seventh when there is one).
    std::vector<int> intervals() const;
};

std::optional<Chord> parseChord(std::string_view symbol);

struct ChordSpan {
    Chord chord;
    double startBeat = 0.0;
    double beats = 4.0;
};

std::vector<ChordSpan> parseChart(std::string_view text, int beatsPerBar);

} // namespace synth
