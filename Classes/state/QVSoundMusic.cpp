/*
 * Gates each sound effect on the player's saved sound setting before handing it to the engine's
 * audio player, and adapts call-backs that carry a boxed string to the same path.
 */
#include "Classes/state/QVSoundMusic.h"

#include "Classes/state/QVPersistence.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Value.h"

QVSoundMusic* QVSoundMusic::sharedSoundMusic()
{
    // Lives until the process ends.
    static QVSoundMusic* instance = new QVSoundMusic();
    return instance;
}

unsigned QVSoundMusic::playEffect(const char* name, bool loop)
{
    if (!QVPersistence::sharedInstance()->getSoundEnabled() || !name) return kNoEffect;
    return engine::AudioPlayer::shared().playEffect(name, loop);
}

unsigned QVSoundMusic::playEffectNotLoop(engine::Ref* fileName)
{
    // A null or non-string argument becomes a null name, which playEffect answers with kNoEffect.
    const auto* name = dynamic_cast<engine::String*>(fileName);
    return playEffect(name ? name->getCString() : nullptr, false);
}
