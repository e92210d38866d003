#pragma once
// The outlines the claw catches the level objects by, in each node's own units around the centre
// of its picture (y up, as the game's collision code holds them). Every level object is drawn from
// its outline so that what the player sees is what the claw catches.
#include "art/Outline.h"

namespace art::outlines {

extern const Outline diamond;
extern const Outline goldEven;  // gold sizes 0 and 2: the "gold-1" pictures
extern const Outline goldOdd;   // gold sizes 1 and 3: the "gold-0" pictures
extern const Outline stone0, stone1;
extern const Outline bone0, bone1, bone2;
extern const Outline skull;
extern const Outline mouse;
extern const Outline tnt;
extern const Outline bag;

} // namespace art::outlines

namespace art {

// A level object's canvas, in whole design units: the node's content size. The outline's centre
// is the canvas centre, with room round it for the outline stroke and `margin`.
struct ObjectCanvas {
    int width = 0;
    int height = 0;
};
ObjectCanvas canvasAround(const Outline& nodeOutline, double margin = 2);

// Node units (y up, around the centre) to canvas units (y down, from the top left).
Outline onCanvas(const Outline& nodeOutline, const ObjectCanvas& canvas);
Point onCanvas(Point nodePoint, const ObjectCanvas& canvas);

} // namespace art
