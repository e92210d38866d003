#pragma once
// The sparkle that runs over gold, diamonds and a carried diamond: a four-pointed star that grows,
// twinkles and fades across the animation's frames. Frame 0 is also the resting picture, so it
// shows none; a pulled object's glint is bigger and brighter, with a second small star beside it.
#include <cairo.h>

namespace art {

constexpr int kSparkleFrames = 7;

// Draws the glint of frame `frame` (0 to frameCount - 1) at (x, y); `reach` is the star's
// largest radius in design units.
void drawGlint(cairo_t* cr, double x, double y, double reach, int frame, int frameCount, bool pulled);

} // namespace art
