/*
 * Adds a reverberant tail to finished sounds in place. Both entry points fold their input to one
 * quiet mono send, run it through a Room built for that call, and mix the two tails in at the wet
 * level. Each side of the room has its own delay lines: the echoes read the send and sum into the
 * tail, then the blurs rework that tail. The lines keep their contents and positions between calls
 * to process, so running the same send twice gives a second tail that includes what still rang
 * from the first.
 */
#include "sound_synth/Room.h"

#include <algorithm>
#include <array>

namespace synth {

namespace {

// Prime lengths in samples, so the echoes never line up into a flutter.
constexpr std::array<std::size_t, 4> kEchoLengths{1031, 1153, 1279, 1399};
constexpr std::array<std::size_t, 2> kBlurLengths{347, 113};
constexpr std::size_t kRightSpread = 23;
constexpr float kBlurFeedback = 0.5f;
// A steady input builds up in each echo by 1 / (1 - feedback): at size 0.8 that is 1 / 0.076,
// about 13 times, and four echoes add together. The send is scaled down to leave room for this.
constexpr float kInputGain = 0.12f;

// The length comes from `left` alone, so `right` must hold at least as many samples.
Track monoSend(const Track& left, const Track& right)
{
    Track send(left.size());
    for (std::size_t i = 0; i < send.size(); ++i) send[i] = (left[i] + right[i]) * kInputGain;
    return send;
}

} // namespace

// Sizes 0..1 give a feedback of 0.70..0.98, and the default 0.8 gives 0.924. It must stay below 1
// or the echoes would stop dying away; a size of about 1.07 would get there.
Room::Room(const RoomSettings& settings)
    : feedback_(static_cast<float>(0.7 + 0.28 * settings.size))
    , damping_(static_cast<float>(settings.damping))
{
    for (std::size_t length : kEchoLengths) {
        leftEchoes_.push_back({std::vector<float>(length, 0.0f)});
        rightEchoes_.push_back({std::vector<float>(length + kRightSpread, 0.0f)});
    }
    for (std::size_t length : kBlurLengths) {
        leftBlurs_.push_back({std::vector<float>(length, 0.0f)});
        rightBlurs_.push_back({std::vector<float>(length + kRightSpread, 0.0f)});
    }
}

// `tail` is cleared before `send` is read, so the two must not overlap. Positions and filter
// memories are saved at the end, so consecutive blocks continue one another.
void Room::runSide(std::vector<Line>& echoes, std::vector<Line>& blurs, const float* send, float* tail, std::size_t count)
{
    std::fill(tail, tail + count, 0.0f);
    // One line at a time over the whole block: the echoes add up side by side...
    for (Line& echo : echoes) {
        float* line = echo.samples.data();
        const std::size_t length = echo.samples.size();
        std::size_t at = echo.at;
        float store = echo.store;
        for (std::size_t i = 0; i < count; ++i) {
            const float out = line[at];
            // A low-pass inside the feedback path: each trip round the line loses more treble than
            // bass. Damping 0.4 mixes 0.6 of the new sample with 0.4 of the memory.
            store = out * (1.0f - damping_) + store * damping_;
            // Written only after the old sample is read, so a sample returns exactly one line
            // length later: 1031 samples is about 23 ms.
            line[at] = send[i] + store * feedback_;
            if (++at == length) at = 0;
            tail[i] += out;
        }
        echo.at = at;
        echo.store = store;
    }
    // ...and the blurs smear the sum one after another.
    for (Line& blur : blurs) {
        float* line = blur.samples.data();
        const std::size_t length = blur.samples.size();
        std::size_t at = blur.at;
        for (std::size_t i = 0; i < count; ++i) {
            const float delayed = line[at];
            // This must come before tail[i] is overwritten, as it stores the blur's input. A lone
            // 1 comes out as -1 at once, then 1, 0.5, 0.25 at each further line length.
            line[at] = tail[i] + delayed * kBlurFeedback;
            tail[i] = delayed - tail[i];
            if (++at == length) at = 0;
        }
        blur.at = at;
    }
}

void Room::process(const float* send, float* tailLeft, float* tailRight, std::size_t count)
{
    runSide(leftEchoes_, leftBlurs_, send, tailLeft, count);
    runSide(rightEchoes_, rightBlurs_, send, tailRight, count);
}

void addRoomToLoop(Sound& loop, const Track& sendLeft, const Track& sendRight, const RoomSettings& settings)
{
    const std::size_t frames = loop.frames();
    // Sends that do not match the loop's length leave the loop dry.
    if (frames == 0 || loop.channels.empty() || sendLeft.size() != frames || sendRight.size() != frames) return;
    const Track send = monoSend(sendLeft, sendRight);
    Track left(frames), right(frames);
    Room room(settings);
    // One pass to fill the room, a second that is kept: the tail dies away in a few seconds,
    // far less than a loop, so by the second pass the room rings exactly as it will forever.
    room.process(send.data(), left.data(), right.data(), frames);
    // The tails of the first pass are overwritten here; only the state of the lines carries over.
    room.process(send.data(), left.data(), right.data(), frames);
    const float wet = static_cast<float>(settings.wet);
    for (std::size_t i = 0; i < frames; ++i) {
        if (loop.channels.size() >= 2) {
            loop.channels[0][i] += wet * left[i];
            loop.channels[1][i] += wet * right[i];
        } else {
            loop.channels[0][i] += wet * 0.5f * (left[i] + right[i]);
        }
    }
}

void addRoom(Sound& sound, const RoomSettings& settings)
{
    if (sound.channels.empty()) return;
    const std::size_t frames = sound.frames();
    const Track& first = sound.channels.front();
    // A mono sound stands in for both sides. The send is a copy made before any tail is added, so
    // the tail does not feed itself.
    const Track send = monoSend(first, sound.channels.size() >= 2 ? sound.channels[1] : first);
    Track left(frames), right(frames);
    Room room(settings);
    // One pass only: whatever still rings at the last frame is cut off there.
    room.process(send.data(), left.data(), right.data(), frames);
    const float wet = static_cast<float>(settings.wet);
    for (std::size_t i = 0; i < frames; ++i) {
        if (sound.channels.size() >= 2) {
            sound.channels[0][i] += wet * left[i];
            sound.channels[1][i] += wet * right[i];
        } else {
            sound.channels[0][i] += wet * 0.5f * (left[i] + right[i]);
        }
    }
}

} // namespace synth
