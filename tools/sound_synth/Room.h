#pragma once
// A small, soft room: parallel damped echoes blurred by all-pass stages, with slightly different
// lengths left and right so the tail spreads out.
#include <cstddef>
#include <vector>

#include "sound_synth/Signal.h"

namespace synth {

struct RoomSettings {
    double size = 0.8;    // 0..1: longer tail as it grows
    double damping = 0.4; // 0..1: darker tail as it grows
    double wet = 0.18;    // level of the tail added to the dry sound
};

class Room {
public:
    explicit Room(const RoomSettings& settings);
    // Writes the room's tail for `count` samples of a mono send.
    void process(const float* send, float* tailLeft, float* tailRight, std::size_t count);

private:
    struct Line {
        std::vector<float> samples;
        std::size_t at = 0;
        float store = 0.0f; // the damping filter's memory (echoes only)
    };
    void runSide(std::vector<Line>& echoes, std::vector<Line>& blurs, const float* send, float* tail, std::size_t count);

    float feedback_;
    float damping_;
    std::vector<Line> leftEchoes_, rightEchoes_;
    std::vector<Line> leftBlurs_, rightBlurs_;
};

// Adds the room's tail to a loop. The room runs over the loop twice and only the second pass is
// kept, so the tail of the loop's end is already ringing at its start.
void addRoomToLoop(Sound& loop, const Track& sendLeft, const Track& sendRight, const RoomSettings& settings);

// Adds the room's tail to a one-shot sound; the sound should end in enough silence for it.
void addRoom(Sound& sound, const RoomSettings& settings);

} // namespace synth
