#pragma once
// The play state that the level, menu and shop scenes share as plain globals (one thread, no
// locks): whether a modal dialog is up, the play-state flags of a running level, and the moment
// its 60-second clock started.
#include <cstdint>

// Bits of bitwise__ (not the power-up flags of the level state).
enum PLAY_STATE_BIT {
    PLAY_LAST_TEN_SECONDS = 0x1,  // the last-ten-seconds warning runs
    PLAY_INTRO_RUNNING = 0x2,     // touches, the pause button and the clock wait for the intro
    PLAY_LEVEL_ENDED = 0x4,       // from the end of play until the level scene is gone: no touch, no
                                  // pause button or back key, the clock stopped
    PLAY_PULLING_OBJECT = 0x8,    // the claw reels in a catch: a tap on the dynamite pool throws
};

// A modal dialog is on screen.
extern bool dialogVisibility__;
// PLAY_STATE_BIT flags.
extern int bitwise__;
// Wall-clock second at which the level clock started; the level lasts 60 s from here, pushed
// forward by the time spent in dialogs and in the background.
extern int64_t startLevelMoment__;

// Takes the clock's start moment from the current clock again, as loading the library does: a
// host that installs its own clock after load calls it so that its runs repeat exactly.
void restartLevelClockOrigin();
