#pragma once
// The game's colours, each object's four tones: base, light (highlight), shade (lower right) and
// outline (a darker hue of the same colour, never black). Palette.cpp holds the one table.
#include "art/Colour.h"

namespace art {

struct Swatch {
    Colour base;
    Colour light;
    Colour shade;
    Colour outline;
};

namespace palette {

// Level objects.
extern const Swatch gold, diamond, stone, bone, tnt, bag, mouse;
extern const Colour mousePink;
// Ground, top layer to deepest, and the strata lines drawn between layers.
extern const Colour soil[4];
extern const Colour strata;
// Skies: top and horizon; night stars.
extern const Colour daySkyTop, daySkyHorizon, nightSkyTop, nightSkyHorizon, star;
// Interface.
extern const Swatch wood;
extern const Colour parchment, parchmentShade;
extern const Swatch buttonGold, buttonGreen, buttonRed;
// A button that cannot be pressed yet, and the cream of the icons and titles on buttons.
extern const Swatch buttonGrey;
extern const Colour buttonInk;

// Scenery and effects: chosen to sit with the colours above.
extern const Swatch grass, hillFar, hillNear, cloud, rock, tunnel, iron, rope;
extern const Swatch leaf, glass, potion, bookCover, paper, tin;
extern const Colour sun, sunGlow, lampGlow;
// What a sprite's colours are multiplied by at night, where it is drawn once for each light.
extern const Colour nightTint;
extern const Colour flameCore, flameYellow, flameOrange, flameRed, flameRim;
extern const Swatch smoke;
// The five landscapes above the mine and their props: forest, meadow, autumn, sea and cliff, town
// walls and roofs, the moon, the owl, the dolphin, the helicopter, fruit.
extern const Swatch forestFar, forestNear, meadowFar, meadowNear, autumnFar, autumnNear, sea, cliff, wall, roof;
extern const Swatch bark, moon, owl, dolphin, helicopter, apple, autumnLeaf;
extern const Colour windowLight, seaFoam, owlEye;
extern const Colour spark;
// The level's interface: the read-outs' dark slots, the dark cover and the plate behind warnings,
// the target's rings and the tick of a reached goal; the celebration's confetti.
extern const Swatch readoutSlot, targetRed, tick, confetti;
// The best-scores list's second and third medals (the first is gold).
extern const Swatch silver, bronze;
extern const Colour cover, warningPlate, targetCream;
// The miner.
extern const Swatch skin, overalls, shirt, helmet, moustache, boots;
// The shop: the back wall's planks, the counter's darker stain, the jars' sweets, the seller's
// apron, hat, striped shirt and his grey moustache and brows.
extern const Swatch wallPlank, counterWood, sweets, apron, bowler, sellerShirt, sellerHair;
extern const Colour shirtStripe, hatBand;
// Studio splash.
extern const Colour warmCentre, warmEdge, warmRay;
extern const Colour wordmark;

} // namespace palette
} // namespace art
