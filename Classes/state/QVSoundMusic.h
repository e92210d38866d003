#pragma once
// The game's one sound object: effects play only while the player's sound switch is on. It is
// also an engine object so that timed call-back actions can target it.
#include "engine/base/Ref.h"
#include "foundation/SoundMusic.h"

class QVSoundMusic : public nembrisk::SoundMusic, public engine::Ref {
public:
    // What an effect call returns when the sound switch is off.
    static constexpr unsigned kNoEffect = 0xFFFFFFFF;

    static QVSoundMusic* sharedSoundMusic();

    // The player's id for the effect, or kNoEffect with the sound off.
    unsigned playEffect(const char* name, bool loop);
    // The same without looping, the file named by a boxed string: the shape a call-back action
    // with an object argument calls.
    unsigned playEffectNotLoop(engine::Ref* fileName);

private:
    QVSoundMusic() = default;
};
