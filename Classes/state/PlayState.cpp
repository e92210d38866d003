/*
 * Defines the shared play-state globals; the start moment is first read during static
 * initialisation.
 */
#include "Classes/state/PlayState.h"

#include "engine/platform/Clock.h"

bool dialogVisibility__ = false;
int bitwise__ = 0;
int64_t startLevelMoment__ = engine::Clock::current().nowSeconds();

void restartLevelClockOrigin()
{
    startLevelMoment__ = engine::Clock::current().nowSeconds();
}
