#pragma once
// Every sound the game plays, each rendered from scratch. The files that describe them are
// grouped by where the sound is heard.
#include "sound_synth/Signal.h"

namespace synth {

// The claw (ClawSounds.cpp).
Sound renderDig();  // the shot: a rising whoosh with a chain rattling out
Sound renderPull(); // the winch reeling in: a ratchet loop

// What the claw brought back (CatchSounds.cpp).
Sound renderHighValueCatch();   // a rising sparkle
Sound renderNormalValueCatch(); // a bright bell
Sound renderLowValueCatch();    // a dull knock

// Money (ScoreSounds.cpp).
Sound renderCoinBlip();
Sound renderCashRegister();

// ExplosionSound.cpp, ClockSound.cpp.
Sound renderExplosion();
Sound renderClockTicking(); // loop for the last ten seconds

// Jingles.cpp.
Sound renderLevelIntroJingle();
Sound renderLevelCompleteJingle();

// MenuMusic.cpp, LevelMusic.cpp.
Sound renderMenuMusic();
Sound renderLevelMusic();

} // namespace synth
