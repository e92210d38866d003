#pragma once
// The shop's room, drawn for the 480 x 320 design screen and stretched along x by the game:
// shop-background(-night).jpg, shop-desk(-night).png (the counter, transparent above it) and
// shop-shelf(-night).png (the wall shelf behind the seller, kShopShelfHeight units high).
#include "art/Canvas.h"
#include "art/Scenery.h"

namespace art {

// The counter's top edge, design units up from the bottom of the screen: the items stand on it.
constexpr double kShopCounterTop = 112;
constexpr int kShopShelfHeight = 72;

void drawShopBackground(Canvas& canvas, Light light);
void drawShopDesk(Canvas& canvas, Light light);
void drawShopShelf(Canvas& canvas, Light light);

} // namespace art
