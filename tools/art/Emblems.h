#pragma once
// Small drawings shared by several pictures: a faceted gem, a pickaxe, a sparkle, a gold coin.
#include "art/Outline.h"
#include "art/Palette.h"

namespace art {

// A cut gem seen from the front, `width` across, centred on (cx, cy).
void drawGem(cairo_t* cr, double cx, double cy, double width, const Swatch& swatch);
// A pickaxe from the end of its handle at (x0, y0) to its head at (x1, y1).
void drawPickaxe(cairo_t* cr, double x0, double y0, double x1, double y1, double headSpan);
// A four-pointed twinkle of `radius`, white with a soft glow.
void drawSparkle(cairo_t* cr, double cx, double cy, double radius, double alpha = 1);
// A gold coin of `radius` with the money sign struck into it.
void drawCoin(cairo_t* cr, double cx, double cy, double radius);

} // namespace art
