/*
 * Renders a written song as one loop. The chart is parsed first, because its length in beats fixes
 * the length of the loop and the number of drum bars. Melody, bass, chords and drums then each
 * place their notes on the same LoopSequencer, by step rather than by seconds. Only when all parts
 * are in is the band mixed down with the room and finished as a loop.
 */
#include "sound_synth/Arrangement.h"

#include <cmath>
#include <cstdio>

#include "sound_synth/Instruments.h"
#include "sound_synth/Levels.h"
#include "sound_synth/Notation.h"
#include "sound_synth/Percussion.h"
#include "sound_synth/WalkingBass.h"

namespace synth {

namespace {

// Where each instrument sits, left to right.
constexpr float kLeadPan = -0.2f;
constexpr float kCompPan = 0.35f;
constexpr float kShakerPan = 0.45f;
constexpr float kSnarePan = -0.1f;
// Chords are voiced close together around middle C, under the tune.
constexpr int kCompLowest = 55; // G3

// Unknown marks give 0, which the drum loop takes as no hit.
float drumVelocity(char mark)
{
    switch (mark) {
    case 'X': return 1.0f;
    case 'x': return 0.7f;
    case 'o': return 0.4f;
    default: return 0.0f;
    }
}

std::vector<int> voicing(const Chord& chord)
{
    std::vector<int> notes;
    // Moves any pitch into the octave from 55 to 66. For pitch class 0, -55 % 12 is -7 in C++, so
    // 12 is added to get 5 and the note is 60; 7 lands on 55 itself.
    auto place = [&notes](int pitchClass) { notes.push_back(kCompLowest + ((pitchClass - kCompLowest) % 12 + 12) % 12); };
    place(chord.root);
    for (int interval : chord.intervals()) place(chord.root + interval);
    return notes;
}

void playMelody(LoopSequencer& band, const SongScore& score, const SongStyle& style)
{
    const double stepSeconds = score.tempo.stepSeconds();
    for (const Note& note : parsePhrase(score.melody)) {
        const double hz = midiToHz(note.midi);
        // Steps count from the loop's start, so a remainder of zero means the note begins on a
        // beat; other notes are played a little softer.
        const bool onTheBeat = std::fmod(note.startStep, score.tempo.stepsPerBeat) == 0.0;
        const float velocity = onTheBeat ? 1.0f : 0.82f;
        // Sounding for 92% of the written length leaves a small gap before the next note.
        const double held = note.lengthSteps * stepSeconds * 0.92;
        if (style.lead == LeadVoice::Marimba) {
            band.place(marimba(hz, velocity), note.startStep, style.leadGain, kLeadPan, 0.35f);
            // A soft string under the bar lets long notes sing on.
            band.place(pluck(hz, held, velocity), note.startStep, style.leadGain * 0.3f, kLeadPan, 0.35f);
        } else {
            band.place(pluck(hz, held, velocity), note.startStep, style.leadGain, kLeadPan, 0.3f);
            // The marimba doubles the tune an octave up, at 18% of the lead's gain.
            band.place(marimba(hz * 2.0, velocity), note.startStep, style.leadGain * 0.18f, kLeadPan, 0.3f);
        }
    }
}

void playBass(LoopSequencer& band, const std::vector<ChordSpan>& chart, const SongScore& score, const SongStyle& style)
{
    const double beat = score.tempo.beatSeconds();
    for (const Note& note : walkingBass(chart, style.bassLowestMidi, score.tempo.stepsPerBeat)) {
        // The first note of each bar is accented: with 4 steps a beat and 4 beats a bar, those at
        // steps 0, 16, 32.
        const bool barStart = std::fmod(note.startStep, score.tempo.stepsPerBeat * score.beatsPerBar) == 0.0;
        band.place(bass(midiToHz(note.midi), beat * style.bassHeldBeats, barStart ? 1.0f : 0.85f), note.startStep,
                   style.bassGain, 0.0f, 0.05f);
    }
}

void playChords(LoopSequencer& band, const std::vector<ChordSpan>& chart, const SongScore& score, const SongStyle& style)
{
    const int stepsPerBeat = score.tempo.stepsPerBeat;
    for (const ChordSpan& span : chart) {
        const std::vector<int> notes = voicing(span.chord);
        const double firstStep = span.startBeat * stepsPerBeat;
        if (style.comping == Comping::HeldPad) {
            // The pad is let go 0.08 seconds before the span ends, ahead of the next chord.
            const double held = span.beats * score.tempo.beatSeconds() - 0.08;
            for (int midi : notes) band.place(pad(midiToHz(midi), held, 1.0f), firstStep, style.compGain, kCompPan, 0.5f);
            continue;
        }
        // Off the beat, short: the "and" after every beat.
        for (int b = 0; b < static_cast<int>(std::lround(span.beats)); ++b) {
            // With 4 steps a beat, a chord starting at step 16 is struck at steps 18, 22, 26 and
            // so on.
            const double step = firstStep + b * stepsPerBeat + stepsPerBeat / 2.0;
            for (int midi : notes) {
                band.place(pluck(midiToHz(midi), score.tempo.stepSeconds() * 0.7, 0.7f), step, style.compGain, kCompPan, 0.3f);
            }
        }
    }
}

void playDrums(LoopSequencer& band, int bars, const SongScore& score, const SongStyle& style)
{
    const int steps = score.tempo.stepsPerBeat * score.beatsPerBar;
    // One kick is rendered at full velocity and reused; each hit's loudness comes from the gain it
    // is placed with. Snare and shaker are rendered per hit instead, with the velocity passed to
    // the instrument.
    const Track kick = softKick(1.0f);
    // Snare and shaker draw from one running seed, so each hit gets its own number and the same
    // score gets the same numbers every time.
    std::uint32_t seed = 1;
    for (int bar = 0; bar < bars; ++bar) {
        // Bars count from 0, so this picks the 4th, 8th and so on. The pickup pattern replaces the
        // usual kicks in that bar, and an empty one leaves them as they are.
        const bool pickupBar = bar % 4 == 3 && !style.drums.kickEveryFourthBar.empty();
        const std::string_view kicks = pickupBar ? style.drums.kickEveryFourthBar : style.drums.kick;
        for (int s = 0; s < steps; ++s) {
            const double step = bar * steps + s;
            // A pattern shorter than the bar is silent for the remaining steps.
            const auto mark = [s](std::string_view pattern) { return s < int(pattern.size()) ? pattern[s] : '.'; };
            if (const float v = drumVelocity(mark(kicks)); v > 0.0f) band.place(kick, step, 0.55f * v * style.drumGain, 0.0f);
            if (const float v = drumVelocity(mark(style.drums.snare)); v > 0.0f) {
                band.place(brushSnare(v, seed++), step, 0.35f * style.drumGain, kSnarePan, 0.4f);
            }
            if (const float v = drumVelocity(mark(style.drums.shaker)); v > 0.0f) {
                band.place(shaker(v, seed++), step, 0.22f * style.drumGain, kShakerPan, 0.2f);
            }
        }
    }
}

} // namespace

Sound arrangeSong(const SongScore& score, const SongStyle& style)
{
    const std::vector<ChordSpan> chart = parseChart(score.chart, score.beatsPerBar);
    // Spans are in order, so the end of the last one is the length of the chart.
    const double chartBeats = chart.empty() ? 0.0 : chart.back().startBeat + chart.back().beats;
    const int bars = static_cast<int>(std::lround(chartBeats / score.beatsPerBar));
    const double loopSteps = chartBeats * score.tempo.stepsPerBeat;
    const double melodySteps = phraseLengthSteps(score.melody);
    // A mismatch is only reported; rendering goes on with the length of the chords.
    if (melodySteps != loopSteps) {
        std::fprintf(stderr, "sound_synth: the tune runs %.1f steps but the chords %.1f; the loop follows the chords\n",
                     melodySteps, loopSteps);
    }
    LoopSequencer band(score.tempo, loopSteps);
    playMelody(band, score, style);
    playBass(band, chart, score, style);
    playChords(band, chart, score, style);
    playDrums(band, bars, score, style);
    Sound song = band.finish(style.room);
    finishLoop(song);
    return song;
}

} // namespace synth
