/*
 * Holds the colours shared by the drawings. A Swatch carries the four tones the paint functions
 * work with: base for the body, light for the upper left and the highlight, shade for the lower
 * right, and outline for the edge. A plain Colour has one tone and suits flat fills and gradient
 * stops. Several entries repeat a value under another name; they are not linked, so changing one
 * leaves the others as they are.
 */
#include "art/Palette.h"

namespace art::palette {

// Base, light, shade, outline.
const Swatch gold{hex(0xF7C531), hex(0xFFF1A8), hex(0xC98A0B), hex(0x6B4300)};
const Swatch diamond{hex(0x7FE7FF), hex(0xE4FCFF), hex(0x3CB4E0), hex(0x1D5F7A)};
const Swatch stone{hex(0x8D8A86), hex(0xB5B2AD), hex(0x6B6865), hex(0x3B3936)};
const Swatch bone{hex(0xF2E8D0), hex(0xFFFFFF), hex(0xC9B991), hex(0x6B5E45)};
const Swatch tnt{hex(0xC8302A), hex(0xF06A55), hex(0x8E1E1A), hex(0x4A0E0B)};
const Swatch bag{hex(0xB8894F), hex(0xDDB27A), hex(0x8A6234), hex(0x4A3217)};
const Swatch mouse{hex(0x8E7F73), hex(0xB3A69B), hex(0x6A5D52), hex(0x3A302A)};
const Colour mousePink = hex(0xF2A7A7);

// Runs from the lightest brown at index 0 to the darkest at index 3.
const Colour soil[4] = {hex(0x9A6636), hex(0x7A4C27), hex(0x5A3519), hex(0x3E2310)};
// Mostly see-through, so the soil's own colour still shows under it.
const Colour strata = hex(0x2E1A0C, 0.4);

// Day and night each have a pair for a vertical gradient, and in both the horizon is the lighter
// end.
const Colour daySkyTop = hex(0x79C3EE);
const Colour daySkyHorizon = hex(0xD6F0FC);
const Colour nightSkyTop = hex(0x0D1836);
const Colour nightSkyHorizon = hex(0x2D3D70);
const Colour star = hex(0xFFF6C8);

// The gold, green and red buttons repeat this outline as a literal, so a new wood outline has to
// be copied to them to keep them matching.
const Swatch wood{hex(0x9C6B3C), hex(0xC48D55), hex(0x6E4522), hex(0x3B2411)};
const Colour parchment = hex(0xF4E3C1);
const Colour parchmentShade = hex(0xE2CB9E);
// Buttons: the top half is drawn 25 % lighter and the bottom edge 25 % darker than the base.
const Swatch buttonGold{hex(0xF2B632), lighter(hex(0xF2B632), 0.25), darker(hex(0xF2B632), 0.25), hex(0x3B2411)};
// The base is written three times in a row like this because the light and shade are worked out
// from it; change all three together or the tones drift apart.
const Swatch buttonGreen{hex(0x5DBB63), lighter(hex(0x5DBB63), 0.25), darker(hex(0x5DBB63), 0.25), hex(0x3B2411)};
const Swatch buttonRed{hex(0xD9534F), lighter(hex(0xD9534F), 0.25), darker(hex(0xD9534F), 0.25), hex(0x3B2411)};
// Greyed and softer-edged, so it reads as not ready on the parchment.
const Swatch buttonGrey{hex(0xB3AA9B), lighter(hex(0xB3AA9B), 0.25), darker(hex(0xB3AA9B), 0.25), hex(0x6E6253)};
const Colour buttonInk = hex(0xFFF6DC);

const Swatch grass{hex(0x6CBF45), hex(0xA6E06E), hex(0x46932E), hex(0x25541A)};
// In each far and near pair the far swatch is paler, outline included, so distant layers recede
// behind the near ones.
const Swatch hillFar{hex(0x9CD3A0), hex(0xC4E8C2), hex(0x7DBB8E), hex(0x4F8A66)};
const Swatch hillNear{hex(0x7CC653), hex(0xB0E37F), hex(0x58A23C), hex(0x2F6422)};
const Swatch forestFar{hex(0x5E9E7A), hex(0x86C29C), hex(0x467F60), hex(0x2C5540)};
const Swatch forestNear{hex(0x3F8A3E), hex(0x6DB85A), hex(0x2D6A2E), hex(0x1B4220)};
const Swatch meadowFar{hex(0xB3DB8C), hex(0xD6EEB4), hex(0x93C46E), hex(0x5E8E45)};
const Swatch meadowNear{hex(0x8ACB52), hex(0xBDE68A), hex(0x69AA39), hex(0x3B6B22)};
const Swatch autumnFar{hex(0xD9A45B), hex(0xF0CC8A), hex(0xB8803C), hex(0x7A4F1E)};
const Swatch autumnNear{hex(0xC9772F), hex(0xEBA55A), hex(0x9E5520), hex(0x5E3010)};
const Swatch sea{hex(0x3F9FD8), hex(0x8FD3F2), hex(0x2A78B0), hex(0x174A70)};
const Swatch cliff{hex(0xB59C7E), hex(0xD8C3A5), hex(0x8E765B), hex(0x54432F)};
const Swatch wall{hex(0xE7D3AE), hex(0xF7EBD2), hex(0xC2A982), hex(0x6E5A3E)};
const Swatch roof{hex(0xC0573E), hex(0xE48466), hex(0x8F3B28), hex(0x4F1E12)};
const Swatch bark{hex(0x7A5230), hex(0xA0744A), hex(0x573820), hex(0x2F1D0E)};
const Swatch moon{hex(0xF6EFCF), hex(0xFFFFF2), hex(0xD8CFA6), hex(0x8E8764)};
const Swatch owl{hex(0x8A6A48), hex(0xB08D66), hex(0x664B31), hex(0x33241A)};
const Swatch dolphin{hex(0x6F9FC2), hex(0xB4D6EC), hex(0x4E7EA3), hex(0x234766)};
const Swatch helicopter{hex(0xE24A3B), hex(0xF7866F), hex(0xAC3126), hex(0x5A1711)};
const Swatch apple{hex(0xD8372E), hex(0xF57C64), hex(0xA1221C), hex(0x55100D)};
const Swatch autumnLeaf{hex(0xE39A2D), hex(0xF7C66A), hex(0xB46E18), hex(0x6A3D0B)};
const Colour windowLight = hex(0xFFD77A);
const Colour seaFoam = hex(0xEAF8FF);
const Colour owlEye = hex(0xFFE45C);
// Base and light are both white, so the body gradient stays plain white over its first 40 % and
// the form comes from the shade and the outline.
const Swatch cloud{hex(0xFFFFFF), hex(0xFFFFFF), hex(0xD4ECF8), hex(0x7FAFCB)};
const Swatch rock{hex(0xA49A8C), hex(0xC7BFB2), hex(0x7E7466), hex(0x3F3830)};
// Shade and outline are the same near-black, so the edge melts into the shaded side instead of
// standing out as a line.
const Swatch tunnel{hex(0x2A1A10), hex(0x4A3020), hex(0x120A05), hex(0x120A05)};
const Swatch iron{hex(0x6F7479), hex(0xA3A9AE), hex(0x4B4F53), hex(0x26292B)};
const Swatch rope{hex(0xD8B57A), hex(0xF0D9A8), hex(0xAA8650), hex(0x5A4422)};
const Swatch leaf{hex(0x4FB548), hex(0x9BE07D), hex(0x2E8A33), hex(0x17501C)};
const Swatch glass{hex(0xCFEFF2), hex(0xFFFFFF), hex(0x9ACFD6), hex(0x2F6670)};
const Swatch potion{hex(0xE8432F), hex(0xFF9A6B), hex(0xA8231A), hex(0x561009)};
const Swatch bookCover{hex(0x3F7F5A), hex(0x6FB287), hex(0x2A5A3F), hex(0x14301F)};
const Swatch paper{hex(0xFBF3DF), hex(0xFFFFFF), hex(0xE2D3B0), hex(0x6B5E45)};
const Swatch tin{hex(0x4E7FC4), hex(0x8FB6EA), hex(0x35598F), hex(0x1A2E4F)};
const Colour sun = hex(0xFFE37A);
const Colour sunGlow = hex(0xFFF8D0);
// Used for the miner's helmet lamp, both as the lens and, at falling opacity, as the glow around
// it.
const Colour lampGlow = hex(0xFFD77A);
const Colour nightTint = hex(0xB4B0D0);

// The flame colours go from the white core outwards through yellow, orange and red to a dark rim.
const Colour flameCore = hex(0xFFFFFF);
const Colour flameYellow = hex(0xFFE45C);
const Colour flameOrange = hex(0xFF9A2E);
const Colour flameRed = hex(0xE2402A);
const Colour flameRim = hex(0x8E1E1A);
const Swatch smoke{hex(0x8F8C8A), hex(0xC4C1BD), hex(0x66615E), hex(0x3E3A37)};
const Colour spark = hex(0xFFF3A0);

const Swatch readoutSlot{hex(0x3A2313), hex(0x5A3A22), hex(0x22130A), hex(0x1C0F06)};
// Shares base, light and shade with the miner's shirt; only the outline differs.
const Swatch targetRed{hex(0xD9534F), hex(0xF28B7F), hex(0xA83A36), hex(0x5A1512)};
const Swatch tick{hex(0x5DBB63), hex(0xA6E08A), hex(0x3F8F45), hex(0x1F4D24)};
// White paper tinted per piece by its slot colour.
const Swatch confetti{hex(0xFFFFFF), hex(0xFFFFFF), hex(0xD8D8D8), hex(0x8A8A8A)};
// At 0.94 this hides nearly everything beneath it, while the plate below at 0.78 lets more
// through.
const Colour cover = hex(0x140A04, 0.94);
const Colour warningPlate = hex(0x1E1008, 0.78);
const Colour targetCream = hex(0xFFF4DC);
const Swatch silver{hex(0xC4CACF), hex(0xF2F5F7), hex(0x939AA1), hex(0x4A5056)};
const Swatch bronze{hex(0xC98B52), hex(0xEDB985), hex(0x9A6133), hex(0x523015)};

// The miner's nose takes its outline from here but has its other tones written in its drawing, so
// a new skin colour does not reach the nose.
const Swatch skin{hex(0xF5C9A0), hex(0xFFE6CC), hex(0xD9A077), hex(0x7A4A2A)};
const Swatch overalls{hex(0x3F7BC4), hex(0x7FB0E8), hex(0x2C5A94), hex(0x16304F)};
// The overalls picture strokes the belly's edge again in this outline, so both layers of the body
// end in the same line.
const Swatch shirt{hex(0xD9534F), hex(0xF28B7F), hex(0xA83A36), hex(0x4F1512)};
const Swatch helmet{hex(0xF2B632), hex(0xFFE08A), hex(0xC98A0B), hex(0x5A3A05)};
// The light tone is also the rim along the moustache's upper left edge, which stands in for the
// usual highlight.
const Swatch moustache{hex(0x7A4A22), hex(0xA8743F), hex(0x55321A), hex(0x2E1A0C)};
const Swatch boots{hex(0x5A3A22), hex(0x85603E), hex(0x3E2614), hex(0x22140A)};

const Swatch wallPlank{hex(0xB98552), hex(0xD8A874), hex(0x8E5F34), hex(0x4A2E15)};
const Swatch counterWood{hex(0x8A5530), hex(0xB57A4A), hex(0x5E361B), hex(0x331C0B)};
const Swatch sweets{hex(0xF27AA0), hex(0xFFC2D4), hex(0xC2506F), hex(0x6A1F35)};
const Swatch apron{hex(0x4E8A57), hex(0x84BE8A), hex(0x36663D), hex(0x183A1E)};
const Swatch bowler{hex(0x5A3D2B), hex(0x85614A), hex(0x3D281B), hex(0x20140B)};
const Swatch sellerShirt{hex(0xF4ECD8), hex(0xFFFFFF), hex(0xD2C3A2), hex(0x6B5E45)};
const Swatch sellerHair{hex(0xB8B1A6), hex(0xE6E1D8), hex(0x8C8478), hex(0x4A443C)};
const Colour shirtStripe = hex(0xC8564F);
const Colour hatBand = hex(0xC8302A);

// The warm tones run from a pale centre to a deep orange edge.
const Colour warmCentre = hex(0xFFE7B0);
const Colour warmEdge = hex(0xE07A2E);
const Colour warmRay = hex(0xFFD98C);
const Colour wordmark = hex(0x5A2E12);

} // namespace art::palette
