/*
 * Collects voices in a stereo dry loop and, where asked, in two room sends of the same length.
 * Finishing adds the room's tail to the dry loop and moves it out, so all placing has to come
 * first.
 */
#include "sound_synth/Sequencer.h"

#include <cmath>
#include <utility>

#include "sound_synth/Mixing.h"

namespace synth {

LoopSequencer::LoopSequencer(Tempo tempo, double lengthSteps)
    : tempo_(tempo)
    , frames_(samplesFor(lengthSteps * tempo.stepSeconds()))
    , sendLeft_(frames_, 0.0f)
    , sendRight_(frames_, 0.0f)
{
    dry_.channels.assign(2, Track(frames_, 0.0f));
    dry_.loops = true;
}

std::size_t LoopSequencer::sampleAt(double step) const
{
    // An empty loop has no position to wrap to, and the remainder below would divide by zero.
    if (frames_ == 0) return 0;
    const double exact = step * tempo_.stepSeconds() * kSampleRate;
    const long long rounded = std::llround(exact);
    const long long length = static_cast<long long>(frames_);
    // The remainder keeps the sign of a negative step, hence the second round: in a loop of 1000,
    // -30 becomes 970, and 1030 becomes 30.
    return static_cast<std::size_t>(((rounded % length) + length) % length);
}

void LoopSequencer::place(const Track& voice, double step, float gain, float pan, float roomSend)
{
    if (frames_ == 0) return;
    const std::size_t start = sampleAt(step);
    const PanGains gains = panGains(pan);
    mixWrapped(dry_.channels[0], voice, start, gain * gains.left);
    mixWrapped(dry_.channels[1], voice, start, gain * gains.right);
    if (roomSend > 0.0f) {
        mixWrapped(sendLeft_, voice, start, gain * roomSend * gains.left);
        mixWrapped(sendRight_, voice, start, gain * roomSend * gains.right);
    }
}

Sound LoopSequencer::finish(const RoomSettings& room)
{
    addRoomToLoop(dry_, sendLeft_, sendRight_, room);
    return std::move(dry_);
}

} // namespace synth
