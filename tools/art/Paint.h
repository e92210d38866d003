#pragma once
// The one finish every object gets, light from the top left: a soft gradient body, a darker shade
// on the lower right, a small highlight on the upper left and an outline of 1.5 design units in the
// object's own dark hue.
#include <initializer_list>

#include "art/Outline.h"
#include "art/Palette.h"

namespace art {

constexpr double kOutlineWidth = 1.5;  // design units: 6 pixels at the content scale

struct Finish {
    double outlineWidth = kOutlineWidth;  // 0: no outline
    double shade = 1;                     // strength of the lower-right shade, 0 to 1
    double shadeDepth = 0.16;             // how far the shade reaches in, a fraction of the smaller side
    double highlight = 1;                 // strength of the upper-left highlight, 0 to 1
    double highlightSize = 1;             // scales the highlight spot
};

// Paints the shape with the swatch's four tones.
void paintPaper(cairo_t* cr, const Shape& shape, const Swatch& swatch, const Finish& finish = {});
inline void paintPaper(cairo_t* cr, const Outline& outline, const Swatch& swatch, const Finish& finish = {})
{
    paintPaper(cr, Shape{outline}, swatch, finish);
}

// Parts of the finish on their own, for pictures that layer them differently.
void fillBody(cairo_t* cr, const Shape& shape, const Swatch& swatch);
// A crescent of `colour` along the edges of the shape that face away from `(dx, dy)`.
void paintRim(cairo_t* cr, const Shape& shape, Colour colour, double dx, double dy);
void strokeOutline(cairo_t* cr, const Shape& shape, Colour colour, double width = kOutlineWidth);

// A flat fill with no finish.
void fillFlat(cairo_t* cr, const Shape& shape, Colour colour);

// The current path stroked round-capped and round-joined `thick` wide in the swatch's base tone over
// its outline; the path stays (what the cord and the limb draw over it next, or cairo_new_path).
void strokeOutlined(cairo_t* cr, double thick, const Swatch& swatch);

// A stripe of light or shade along a limb: `width` a share of the limb's thickness, drawn after the
// pen moves by (dx, dy) shares of the thickness from where the stripe before it was drawn.
struct LimbStripe {
    double width;
    double dx, dy;
    Colour colour;
};
// A limb (an arm, a leg, a strap): a fat round-capped stroke through `points` with its outline, in
// the swatch's base tone, then each stripe in turn. The one limb stroke of every figure.
void strokeLimb(cairo_t* cr, const Outline& points, double thick, const Swatch& swatch, std::initializer_list<LimbStripe> stripes);

} // namespace art
