#pragma once
// The face every rounded button shares: a base one tone darker showing below as the bottom edge,
// a face whose top half is lighter, a soft rim. Pressed buttons are darker all over.
#include <cairo.h>

#include "art/Outline.h"
#include "art/Palette.h"

namespace art {

struct ButtonFaceLook {
    double pressedDarken;          // how much darker every tone is when pressed
    double rimLight;               // the white inner rim's opacity at rest...
    double pressedRimLight;        // ...and pressed
    bool outlineFace = false;      // a thin line round the face, for buttons on busy panels
};

void paintButtonFace(cairo_t* cr, const Outline& base, const Outline& face, double faceTop, double faceHeight,
                     const Swatch& colours, bool pressed, const ButtonFaceLook& look);

} // namespace art
