#pragma once
// Gently wavy lines across the whole screen (and a little past its sides), for hills, soil layers
// and strata: the bands between them and the lines themselves.
#include <cairo.h>

#include "art/Outline.h"
#include "art/Palette.h"

namespace art {

// A sum of two slow waves about a base height.
struct Wave {
    double baseY;
    double amplitude;
    double length;
    double phase;
    double at(double x) const;
};

// From just left of the screen to just right of it, and down past its bottom.
constexpr double kWaveLeft = -10, kWaveRight = 490, kWaveBottom = 330;

// The area between two wavy lines, or from one down past the bottom of the screen.
Outline band(const Wave& top, const Wave* bottom);
// The line itself, with round caps.
void strokeWave(cairo_t* cr, const Wave& wave, Colour colour, double width);

} // namespace art
