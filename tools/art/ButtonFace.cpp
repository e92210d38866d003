#include "art/ButtonFace.h"

#include "art/Paint.h"

namespace art {

void paintButtonFace(cairo_t* cr, const Outline& base, const Outline& face, double faceTop, double faceHeight,
                     const Swatch& colours, bool pressed, const ButtonFaceLook& look)
{
    const double darken = pressed ? look.pressedDarken : 0;
    // The base shows below the face as the bottom edge, a tone darker.
    fillFlat(cr, Shape{base}, darker(colours.shade, darken));
    // The face: its top half lighter, blending into the base colour.
    cairo_pattern_t* body = cairo_pattern_create_linear(0, faceTop, 0, faceTop + faceHeight);
    addStop(body, 0, darker(colours.light, darken));
    addStop(body, 0.48, darker(mix(colours.light, colours.base, 0.5), darken));
    addStop(body, 0.52, darker(colours.base, darken));
    addStop(body, 1, darker(colours.base, darken));
    cairo_save(cr);
    appendOutline(cr, face);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(body);
    paintRim(cr, Shape{face}, withAlpha(darker(colours.shade, darken), 0.55), -1.2, -1.4);
    paintRim(cr, Shape{face}, Colour{1, 1, 1, pressed ? look.pressedRimLight : look.rimLight}, 0.8, 1.2);
    if (look.outlineFace) strokeOutline(cr, Shape{face}, withAlpha(colours.outline, 0.35), 0.9);
}

} // namespace art
