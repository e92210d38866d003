/*
 * Paints a whole miner in one pass onto a context the caller owns, rather than in separate parts
 * like the menu's miner. Each part is placed by fixed offsets from the foot point, except the near
 * arm, which stretches to the hand point passed in. Parts overlap from back to front, so the order
 * of the calls decides what covers what. Night colours are chosen swatch by swatch before
 * painting, and nothing on the context is relit afterwards.
 */
#include <cmath>

#include "art/Paint.h"
#include "art/Scenery.h"

namespace art {

namespace {

// A limb: a fat rounded stroke with its outline, from (x0, y0) to (x1, y1).
void drawLimb(cairo_t* cr, double x0, double y0, double x1, double y1, double thick, const Swatch& swatch)
{
    // The empty list leaves out the lighter core that the menu miner's limbs pass here.
    strokeLimb(cr, {{x0, y0}, {x1, y1}}, thick, swatch, {});
}

} // namespace

// Y grows downwards, so heights are subtracted from groundY: at 200 the soles rest on 200, the
// head centres on 159 and the helmet peaks near 146. The hand point isn't clamped, so a distant
// one simply draws a longer arm.
void drawMiner(cairo_t* cr, double footX, double groundY, double handX, double handY, Light light)
{
    const Swatch skin = lit(palette::skin, light), overalls = lit(palette::overalls, light), shirt = lit(palette::shirt, light);
    const Swatch helmet = lit(palette::helmet, light), moustache = lit(palette::moustache, light), boots = lit(palette::boots, light);
    const double x = footX, g = groundY;

    // Far arm behind the body, resting on the hip.
    drawLimb(cr, x + 6, g - 27, x + 10, g - 19, 5, shirt);
    // Legs and boots.
    for (const double side : {-1.0, 1.0}) {
        drawLimb(cr, x + side * 4.5, g - 12, x + side * 5, g - 5, 6.5, overalls);
        // Both boots point left: the left one spans x - 11.5 to x - 1.5, the right one x to x +
        // 10. Their tops at g - 5.5 cover the leg ends at g - 5.
        paintPaper(cr, Outline{roundedBox(x + side * 5 - 5 - (side < 0 ? 1.5 : 0), g - 5.5, 10, 5.5, 2.5)}, boots,
                   {.outlineWidth = kOutlineWidth, .shadeDepth = 0.25, .highlight = 0.5});
    }
    // Body: a round shirt with the overalls' bib over its lower half and two straps.
    const Outline belly = paperEllipse(x, g - 21, 12.5, 12, {0, 0.3, 51});
    paintPaper(cr, belly, shirt, {.shadeDepth = 0.12});
    cairo_save(cr);
    appendOutline(cr, belly);
    // The bib reaches 14 out while the belly is about 12.5, so this clip trims it to the round
    // body.
    cairo_clip(cr);
    const Outline bib{{x - 14, g - 20}, {x - 7, g - 22}, {x - 6, g - 29}, {x + 6, g - 29}, {x + 7, g - 22}, {x + 14, g - 20}, {x + 14, g - 6}, {x - 14, g - 6}};
    paintPaper(cr, paperPolygon(bib, {1.5, 0.3, 52}), overalls, {.outlineWidth = 1.2, .shadeDepth = 0.18, .highlight = 0.4});
    for (const double side : {-1.0, 1.0}) {
        // At 7.5 out the belly's edge lies near g - 30.6, so the clip cuts the strap off at the
        // shoulder.
        drawLimb(cr, x + side * 5, g - 28, x + side * 7.5, g - 33, 2.4, overalls);
        paintPaper(cr, ellipse(x + side * 5, g - 26.5, 1.3, 1.3, 20), lit(palette::gold, light), {.outlineWidth = 0.8, .shade = 0, .highlight = 0});
    }
    paintPaper(cr, Outline{roundedBox(x - 3.5, g - 23, 7, 5, 1.2)}, overalls, {.outlineWidth = 1, .shade = 0.4, .highlight = 0});
    cairo_restore(cr);
    // Stroked again once the clip is gone, because the bib and straps cover the outline's inner
    // part.
    strokeOutline(cr, Shape{belly}, shirt.outline);

    // Head, facing left towards the winch.
    const double hx = x - 1.5, hy = g - 41;
    paintPaper(cr, paperEllipse(hx + 8.2, hy + 1.5, 2.4, 3, {0, 0.1, 53}), skin, {.outlineWidth = 1.2, .highlight = 0});  // ear
    paintPaper(cr, paperEllipse(hx, hy, 9, 8.6, {0, 0.3, 54}), skin, {.shadeDepth = 0.12, .highlight = 0.5});
    fillFlat(cr, Shape{ellipse(hx - 1.5, hy + 2.5, 2.2, 1.4)}, withAlpha(hex(0xF28B8B), 0.55));  // cheek
    // Eye with a glint.
    fillFlat(cr, Shape{ellipse(hx - 3.4, hy + 0.2, 1.3, 1.8)}, hex(0x2E1A0C));
    fillFlat(cr, Shape{ellipse(hx - 3.8, hy - 0.5, 0.5, 0.6)}, Colour{1, 1, 1, 1});
    // Bushy moustache under a big round nose.
    Shape tache;
    for (const double side : {-1.0, 1.0}) tache.push_back(rotated(ellipse(hx - 6 + side * 3.4, hy + 4.2, 4.2, 2.3), hx - 6 + side * 3.4, hy + 4.2, side * 0.3));
    // Double width, since the fill that follows hides the inner half.
    strokeOutline(cr, tache, moustache.outline, kOutlineWidth * 2);
    fillBody(cr, tache, moustache);
    paintRim(cr, tache, withAlpha(moustache.light, 0.8), 0.6, 0.8);
    paintPaper(cr, paperEllipse(hx - 8.2, hy + 1.4, 3, 2.6, {0, 0.1, 55}), {hex(0xF0A883), hex(0xFFD4BC), hex(0xD08460), skin.outline},
               {.outlineWidth = 1.3, .shadeDepth = 0.2, .highlightSize = 1.4});

    // Helmet with its lamp on the front.
    Outline dome;
    for (int i = 0; i <= 24; ++i) {
        // The angle runs from pi to two pi, where the sine is negative, so the arc rises from left
        // to right over the head.
        const double a = 3.14159265358979 * (1 + i / 24.0);
        dome.push_back({hx + 0.5 + 9.6 * std::cos(a), hy - 4.3 + 8.5 * std::sin(a)});
    }
    paintPaper(cr, paperPolygon(dome, {1.5, 0.2, 56}), helmet, {.shadeDepth = 0.15});
    paintPaper(cr, Outline{roundedBox(hx - 12, hy - 5.8, 23.5, 3.4, 1.5)}, helmet, {.outlineWidth = kOutlineWidth, .shadeDepth = 0.3, .highlight = 0.5});
    const double lampX = hx - 7, lampY = hy - 9.6;
    cairo_pattern_t* beam = cairo_pattern_create_radial(lampX, lampY, 1, lampX, lampY, light == Light::Night ? 26 : 10);
    addStop(beam, 0, withAlpha(palette::lampGlow, light == Light::Night ? 0.8 : 0.6));
    addStop(beam, 1, withAlpha(palette::lampGlow, 0));
    cairo_set_source(cr, beam);
    // The radius matches the gradient's, where alpha reaches zero, so the glow has no hard rim.
    cairo_arc(cr, lampX, lampY, light == Light::Night ? 26 : 10, 0, 2 * 3.14159265358979);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    paintPaper(cr, paperEllipse(lampX, lampY, 3.2, 3.2, {0, 0.1, 57}), lit(palette::iron, light), {.outlineWidth = 1.2, .highlight = 0});
    paintPaper(cr, paperEllipse(lampX - 0.3, lampY, 2, 2, {0, 0.1, 58}), {palette::lampGlow, hex(0xFFFBE0), hex(0xF2A93B), hex(0x8A4A12)},
               {.outlineWidth = 0.8, .shade = 0.4});

    // Near arm reaching for the crank, the hand round the handle.
    drawLimb(cr, x - 6, g - 27, handX + 1.5, handY, 5.2, shirt);
    // Painted after the sleeve to cover its end.
    paintPaper(cr, paperEllipse(handX, handY, 3.2, 3, {0, 0.1, 59}), skin, {.outlineWidth = 1.3, .shadeDepth = 0.2, .highlight = 0.5});
}

} // namespace art
