/*
 * Turns the stored background mode into one set flag, then answers day-or-night questions from the
 * flags and an hour alone.
 */
#include "Classes/state/BackgroundChoice.h"

#include <cstdlib>

#include "Classes/state/QVPersistence.h"
#include "engine/platform/Clock.h"

BackgroundChoice BackgroundChoice::read()
{
    BackgroundChoice choice;
    switch (QVPersistence::sharedInstance()->getBackgroundMode()) {
    case kModeDay:
        choice.day = true;
        break;
    case kModeNight:
        choice.night = true;
        break;
    case kModeRandom:
        // Reseeds the process-wide lrand48 sequence, so two reads within the same second land on
        // the same side.
        srand48(static_cast<long>(engine::Clock::current().nowSeconds()));
        (lrand48() % 2 == 1 ? choice.night : choice.day) = true;
        break;
    default:
        choice.automatic = true;
        break;
    }
    return choice;
}

bool BackgroundChoice::showsNightAt(int hour) const
{
    // On automatic, hours 5 and 18 give night, 6 and 17 day.
    return night || (automatic && (hour < kFirstDayHour || hour > kLastDayHour));
}

bool BackgroundChoice::showsNightNow() const
{
    return showsNightAt(engine::Clock::current().localHour());
}
