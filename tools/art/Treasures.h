#pragma once
// The diamond's cut, shared with the mouse that carries one.
#include <cairo.h>

namespace art {

// The diamond drawn at `scale` of its own size, centred on (cx, cy) in canvas units.
void drawCarriedDiamond(cairo_t* cr, double cx, double cy, double scale);

} // namespace art
