#pragma once
// Places rendered notes on a musical grid inside a loop. Everything placed wraps around the loop
// point, and the room tail is worked out around it too, so the loop plays on without a seam.
#include <cstddef>

#include "sound_synth/Room.h"
#include "sound_synth/Signal.h"

namespace synth {

struct Tempo {
    double bpm = 120.0;
    int stepsPerBeat = 2; // 2: the grid is in eighth notes

    double stepSeconds() const { return 60.0 / bpm / stepsPerBeat; }
    double beatSeconds() const { return 60.0 / bpm; }
};

class LoopSequencer {
public:
    LoopSequencer(Tempo tempo, double lengthSteps);

    const Tempo& tempo() const { return tempo_; }
    std::size_t frames() const { return frames_; }
    // The sample a step falls on, wrapped into the loop.
    std::size_t sampleAt(double step) const;

    // Mixes a voice in at `step`; `roomSend` of it also goes to the room.
    void place(const Track& voice, double step, float gain, float pan, float roomSend = 0.0f);

    // The stereo loop with its room tail; the sequencer is spent afterwards.
    Sound finish(const RoomSettings& room);

private:
    Tempo tempo_;
    std::size_t frames_;
    Sound dry_;
    Track sendLeft_, sendRight_;
};

} // namespace synth
