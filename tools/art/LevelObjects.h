#pragma once
// The things in the ground, drawn the way the level sheets draw them: gold, stones, diamonds, bones.
#include <cstdint>

#include <cairo.h>

namespace art {

// An irregular lump `size` across, centred on (cx, cy); `seed` picks its outline.
void drawGoldNugget(cairo_t* cr, double cx, double cy, double size, std::uint64_t seed);
void drawStone(cairo_t* cr, double cx, double cy, double size, std::uint64_t seed);
void drawDiamond(cairo_t* cr, double cx, double cy, double size);
// A bone lying at `angle` radians.
void drawBone(cairo_t* cr, double cx, double cy, double length, double angle);

} // namespace art
