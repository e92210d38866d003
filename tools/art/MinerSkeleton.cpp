/*
 * Draws each of the miner's body parts on a canvas of its own and describes the bones, slots and
 * animations that put the pictures together. The part constants tie both halves together: a
 * drawing takes its coordinates from one, partPicture sizes the canvas with it, and skeletonJson
 * takes the slot's picture name and skin entry from it. writeMinerSkeleton collects the pictures
 * and the JSON text and hands both to the shared writer. Bones, slots and animations refer to each
 * other by plain strings, so a renamed bone or slot has to be changed in every table that mentions
 * it.
 */
#include "art/MinerSkeleton.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "art/Canvas.h"
#include "art/Paint.h"
#include "art/Scenery.h"
#include "art/SkeletonOutput.h"
#include "sheet_packer/SheetBuilder.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

using Part = SkeletonPart;

// Bone-space layout (design units, y up, origin between the miner's feet). The miner faces left.
const Part kLeg{"miner-leg", 9, 16, 0, -6.5};
const Part kBody{"miner-body", 30, 28, 0, 11};
// Same size and place as kBody, and both slots hang on the body bone, so the overalls lie exactly
// over the shirt. Change the two together.
const Part kOveralls{"miner-overalls", 30, 28, 0, 11};
const Part kArm{"miner-arm", 8, 17, 0, -6};
const Part kHead{"miner-head", 28, 22, 0, 8};
const Part kMoustache{"miner-moustache", 20, 14, 0, 0};
// Measured from the head bone, which the helmet's slot uses, so the helmet follows each turn of
// the head without a bone of its own.
const Part kHelmet{"miner-helmet", 32, 20, 0.5, 15};

// The miner's limbs: one light stripe.
void limb(cairo_t* cr, Point a, Point b, double thick, const Swatch& swatch)
{
    // The stripe's width is a share of the thickness: a leg 6.2 thick gets a stripe of 0.3 * 6.2 =
    // 1.86 at half opacity.
    strokeLimb(cr, {a, b}, thick, swatch, {{0.3, -0.2, 0, withAlpha(swatch.light, 0.5)}});
}

void drawLeg(cairo_t* cr)
{
    const Part& p = kLeg;
    // The limb begins just below the bone's origin and hangs down from it, so turning the bone
    // swings the leg from its upper end.
    limb(cr, p.at(0, -0.5), p.at(0, -9), 6.2, palette::overalls);
    // Painted after the leg so that the boot overlaps its rounded end; the shift of 0.8 to the
    // left follows the way he faces.
    const Point boot = p.at(-0.8, -11.2);
    paintPaper(cr, Outline{roundedBox(boot.x - 4, boot.y - 2.2, 8, 5, 2.3)}, palette::boots, {.shadeDepth = 0.25, .highlight = 0.5});
}

void drawBody(cairo_t* cr)
{
    const Point c = kBody.at(0, 11);
    // An ellipse has no corners to round, hence the 0. The last number seeds the wobble; each
    // wobbling outline here has its own seed, so no two stray alike and a rerun draws the same
    // edges.
    paintPaper(cr, paperEllipse(c.x, c.y, 13, 12.5, {0, 0.3, 701}), palette::shirt, {.shadeDepth = 0.12});
}

void drawOveralls(cairo_t* cr)
{
    // The bib over the belly's lower half, clipped to the belly, with straps and brass buttons.
    const Point c = kOveralls.at(0, 11);
    // The exact ellipse, without the wobble of the shirt below it, serves both as the clip and as
    // the line stroked at the end.
    const Outline belly = ellipse(c.x, c.y, 13, 12.5);
    cairo_save(cr);
    appendOutline(cr, belly);
    cairo_clip(cr);
    // g is the belly's lowest point; canvas y grows downwards, so g - 22 lies 22 units above it, 3
    // below the belly's top.
    const double x = c.x, g = c.y + 12.5;
    // The sides reach x ± 15 and the bottom g + 2, past the belly's 13 and g, so the clip trims
    // them to the curve and the bib's own outline shows only along its upper edge.
    const Outline bib{{x - 15, g - 13}, {x - 7, g - 15}, {x - 6, g - 22}, {x + 6, g - 22}, {x + 7, g - 15}, {x + 15, g - 13}, {x + 15, g + 2}, {x - 15, g + 2}};
    paintPaper(cr, paperPolygon(bib, {1.5, 0.3, 702}), palette::overalls, {.outlineWidth = 1.2, .shadeDepth = 0.18, .highlight = 0.4});
    for (const double side : {-1.0, 1.0}) {
        // Each strap runs on to g - 27, above the belly's top at g - 25, so the clip ends it at
        // the edge instead of its round cap.
        limb(cr, {x + side * 5, g - 21}, {x + side * 8, g - 27}, 2.4, palette::overalls);
        // With shade and highlight at 0 paintPaper skips both passes, leaving the gradient and the
        // outline on so small a shape.
        paintPaper(cr, ellipse(x + side * 5, g - 19.5, 1.4, 1.4, 20), palette::gold, {.outlineWidth = 0.8, .shade = 0, .highlight = 0});
    }
    paintPaper(cr, Outline{roundedBox(x - 3.5, g - 16, 7, 5, 1.2)}, palette::overalls, {.outlineWidth = 1, .shade = 0.4, .highlight = 0});
    // The clip has to go before the last stroke, or the outer half of the belly's line would be
    // cut off.
    cairo_restore(cr);
    strokeOutline(cr, Shape{belly}, palette::shirt.outline);
}

void drawArm(cairo_t* cr)
{
    const Part& p = kArm;
    // Like the leg, the arm hangs from its bone's origin, so a rotate key of 0 leaves it pointing
    // straight down.
    limb(cr, p.at(0, -0.5), p.at(0, -11), 5.2, palette::shirt);
    const Point hand = p.at(0, -12.2);
    paintPaper(cr, paperEllipse(hand.x, hand.y, 3.2, 3, {0, 0.1, 703}), palette::skin, {.outlineWidth = 1.3, .shadeDepth = 0.2, .highlight = 0.5});
}

void drawHead(cairo_t* cr)
{
    const Part& p = kHead;
    const Point h = p.at(0, 8);
    // Drawn before the head, which covers its inner part: it spans 6 to 10.8 right of the centre
    // and the head reaches 9.2, so only a sliver shows at the back.
    paintPaper(cr, paperEllipse(h.x + 8.4, h.y + 1.5, 2.4, 3, {0, 0.1, 704}), palette::skin, {.outlineWidth = 1.2, .highlight = 0});
    paintPaper(cr, paperEllipse(h.x, h.y, 9.2, 8.8, {0, 0.3, 705}), palette::skin, {.shadeDepth = 0.12, .highlight = 0.5});
    fillFlat(cr, Shape{ellipse(h.x - 1.5, h.y + 2.5, 2.2, 1.4)}, withAlpha(hex(0xF28B8B), 0.55));
    // Just one eye is drawn, on the side he faces. The white glint has to follow it, as it lies on
    // top, towards the upper left where the light comes from.
    fillFlat(cr, Shape{ellipse(h.x - 3.4, h.y + 0.2, 1.3, 1.8)}, hex(0x2E1A0C));
    fillFlat(cr, Shape{ellipse(h.x - 3.8, h.y - 0.5, 0.5, 0.6)}, Colour{1, 1, 1, 1});
}

void drawMoustache(cairo_t* cr)
{
    const Point c = kMoustache.at(0, 0);
    Shape tache;
    // The halves are centred 3.4 either side with a radius of 4.2, so they overlap in the middle,
    // and their opposite tilts mirror each other.
    for (const double side : {-1.0, 1.0}) tache.push_back(rotated(ellipse(c.x + side * 3.4, c.y, 4.2, 2.3), c.x + side * 3.4, c.y, side * 0.3));
    // Stroked first at double width, 3 units; the fill then hides the inner half and the lines
    // crossing the overlap, leaving 1.5 units around the joined shape. Stroked last, the outline
    // would cut the moustache in two.
    strokeOutline(cr, tache, palette::moustache.outline, kOutlineWidth * 2);
    fillBody(cr, tache, palette::moustache);
    paintRim(cr, tache, withAlpha(palette::moustache.light, 0.8), 0.6, 0.8);
    // The big round nose sits on the moustache, so it rides on the same bone and is drawn over it.
    const Point nose = kMoustache.at(-1.2, 2.2);
    // The nose has three tones of its own, redder than the skin, and borrows the skin's outline so
    // that it matches the face.
    paintPaper(cr, paperEllipse(nose.x, nose.y, 3, 2.6, {0, 0.1, 706}), {hex(0xF0A883), hex(0xFFD4BC), hex(0xD08460), palette::skin.outline},
               {.outlineWidth = 1.3, .shadeDepth = 0.2, .highlightSize = 1.4});
}

void drawHelmet(cairo_t* cr)
{
    const Part& p = kHelmet;
    const Point base = p.at(0.5, 12.7);
    Outline dome;
    for (int i = 0; i <= 24; ++i) {
        // Runs from pi to 2 pi, which is the upper half because canvas y grows downwards: i = 0 is
        // the left end, i = 12 the top at base.y - 8.6, i = 24 the right end. Closing the polygon
        // gives the flat base.
        const double a = kPi * (1 + i / 24.0);
        dome.push_back({base.x + 9.8 * std::cos(a), base.y + 8.6 * std::sin(a)});
    }
    paintPaper(cr, paperPolygon(dome, {1.5, 0.2, 707}), palette::helmet, {.shadeDepth = 0.15});
    // The brim covers the dome's flat base and reaches 12.5 to the left but 11.5 to the right, so
    // it juts out further in front.
    paintPaper(cr, Outline{roundedBox(base.x - 12.5, base.y - 1.5, 24, 3.4, 1.5)}, palette::helmet, {.shadeDepth = 0.3, .highlight = 0.5});
    // The lamp on the front, with its warm glow.
    const Point lamp{base.x - 7.5, base.y - 5.3};
    // The glow fades to nothing at radius 7, the radius of the circle filled below, so no edge
    // shows. It comes after the dome and brim to light them, and before the lamp so as not to veil
    // it.
    cairo_pattern_t* glow = cairo_pattern_create_radial(lamp.x, lamp.y, 1, lamp.x, lamp.y, 7);
    addStop(glow, 0, withAlpha(palette::lampGlow, 0.65));
    addStop(glow, 1, withAlpha(palette::lampGlow, 0));
    cairo_set_source(cr, glow);
    cairo_arc(cr, lamp.x, lamp.y, 7, 0, 2 * kPi);
    cairo_fill(cr);
    // The context keeps its own reference to the source, so this gives up only the one held here.
    cairo_pattern_destroy(glow);
    paintPaper(cr, paperEllipse(lamp.x, lamp.y, 3.2, 3.2, {0, 0.1, 708}), palette::iron, {.outlineWidth = 1.2, .highlight = 0});
    paintPaper(cr, paperEllipse(lamp.x - 0.3, lamp.y, 2, 2, {0, 0.1, 709}), {palette::lampGlow, hex(0xFFFBE0), hex(0xF2A93B), hex(0x8A4A12)},
               {.outlineWidth = 0.8, .shade = 0.4});
}

// The draw function reads its own part constant, not this argument, so the caller must pair the
// two correctly; a mismatch compiles but puts the drawing on a canvas of the wrong size.
sheetpack::NamedImage partPicture(const Part& part, void (*draw)(cairo_t*))
{
    Canvas canvas(part.width, part.height);
    draw(canvas.cr());
    return {part.name, canvas.image()};
}

// ---- the skeleton file: lengths in the art's pixels (4 per design unit)

const std::vector<SkeletonBone> kBones = {
    {"root", "", 0, 0},           {"hips", "root", 0, 13},          {"body", "hips", 0, 0},
    {"head", "body", -1, 23},     {"moustache", "head", -7.2, 4.4}, {"arm-near", "body", -9.5, 19},
    {"arm-far", "body", 9.5, 19}, {"leg-near", "root", -4.5, 13},   {"leg-far", "root", 4.5, 13},
};

// Slot and picture have separate names so that two slots can show one picture: both arms use kArm
// and both legs kLeg.
struct Slot {
    const char* name;
    const char* bone;
    const Part* part;
    // Tint as RRGGBBAA, or null for none; the far limbs use it to look darker than the near ones.
    const char* color;
};
// Drawing order, back to front: the far limbs sit behind the body, the near arm in front.
const Slot kSlots[] = {
    {"arm-far", "arm-far", &kArm, "D9D0C8FF"}, {"leg-far", "leg-far", &kLeg, "D9D0C8FF"}, {"leg-near", "leg-near", &kLeg, nullptr},
    {"body", "body", &kBody, nullptr},         {"overalls", "body", &kOveralls, nullptr}, {"head", "head", &kHead, nullptr},
    {"moustache", "moustache", &kMoustache, nullptr}, {"helmet", "head", &kHelmet, nullptr}, {"arm-near", "arm-near", &kArm, nullptr},
};

// Rotate keys hold a time and an angle, scale and translate keys a time, x and y. Every animation
// but miner-sad ends on the values it began with, so it can repeat without a jump; miner-sad ends
// in its drooping pose. A second list, where present, holds colour keys for slots: "head" there
// tints the head picture alone, while a "head" rotation also carries the moustache and helmet.
std::vector<SkeletonAnimation> minerAnimations()
{
    // Angles counter-clockwise; the miner faces left, so a negative arm angle swings it forward
    // and a positive body angle leans him forward.
    return {
        {"miner-dig",
         {{"arm-near", "rotate", {{0, 0}, {0.15, -150}, {0.35, -40}, {0.6, 0}}},
          {"arm-far", "rotate", {{0, 0}, {0.15, -130}, {0.35, -30}, {0.6, 0}}},
          {"body", "rotate", {{0, 0}, {0.15, -8}, {0.35, 12}, {0.6, 0}}},
          {"head", "rotate", {{0, 0}, {0.35, 8}, {0.6, 0}}}}},
        {"miner-strong",
         {{"arm-near", "rotate", {{0, 0}, {0.25, -125}, {0.5, -140}, {0.75, -125}, {1, 0}}},
          {"arm-far", "rotate", {{0, 0}, {0.25, 125}, {0.5, 140}, {0.75, 125}, {1, 0}}},
          {"body", "scale", {{0, 1, 1}, {0.25, 1.14, 1.1}, {0.75, 1.14, 1.1}, {1, 1, 1}}},
          {"head", "rotate", {{0, 0}, {0.25, -10}, {0.75, -10}, {1, 0}}},
          {"root", "translate", {{0, 0, 0}, {0.25, 0, 2}, {0.75, 0, 2}, {1, 0, 0}}}}},
        {"miner-throw",
         {{"arm-near", "rotate", {{0, 0}, {0.2, 140}, {0.35, -130}, {0.6, 0}}},
          {"arm-far", "rotate", {{0, 0}, {0.2, -30}, {0.35, 30}, {0.6, 0}}},
          {"body", "rotate", {{0, 0}, {0.2, -12}, {0.35, 14}, {0.6, 0}}},
          {"head", "rotate", {{0, 0}, {0.2, -6}, {0.35, 6}, {0.6, 0}}}}},
        {"miner-wait",
         {{"body", "scale", {{0, 1, 1}, {0.6, 1.02, 1.05}, {1.2, 1, 1}}},
          {"head", "rotate", {{0, 0}, {0.6, 4}, {1.2, 0}}},
          {"arm-near", "rotate", {{0, 0}, {0.6, -6}, {1.2, 0}}},
          {"arm-far", "rotate", {{0, 0}, {0.6, 6}, {1.2, 0}}}}},
        {"miner-appear",
         {{"root", "translate", {{0, 0, 0}, {0.2, 0, 1.5}, {0.4, 0, 0}}},
          {"arm-near", "rotate", {{0, -35}, {0.2, -45}, {0.4, -35}}},
          {"body", "rotate", {{0, 4}, {0.2, 6}, {0.4, 4}}},
          {"head", "rotate", {{0, -4}, {0.2, 0}, {0.4, -4}}}}},
        {"miner-disappear",
         {{"root", "translate", {{0, 0, 0}, {0.3, 0, 1.5}, {0.6, 0, 0}}},
          {"arm-near", "rotate", {{0, -150}, {0.15, -175}, {0.3, -150}, {0.45, -175}, {0.6, -150}}},
          {"head", "rotate", {{0, -6}, {0.3, -10}, {0.6, -6}}}}},
        {"miner-pull-light",
         {{"arm-near", "rotate", {{0, -40}, {0.25, -100}, {0.5, -40}}},
          {"arm-far", "rotate", {{0, -100}, {0.25, -40}, {0.5, -100}}},
          {"body", "rotate", {{0, 3}, {0.25, -3}, {0.5, 3}}},
          {"head", "rotate", {{0, 0}, {0.25, 3}, {0.5, 0}}}}},
        {"miner-pull-heavy",
         {{"body", "rotate", {{0, -16}, {0.45, -10}, {0.9, -16}}},
          {"body", "scale", {{0, 1.04, 0.94}, {0.45, 1, 0.98}, {0.9, 1.04, 0.94}}},
          {"arm-near", "rotate", {{0, -80}, {0.45, -65}, {0.9, -80}}},
          {"arm-far", "rotate", {{0, -70}, {0.45, -55}, {0.9, -70}}},
          {"head", "rotate", {{0, -4}, {0.15, 3}, {0.3, -4}, {0.45, 3}, {0.6, -4}, {0.75, 3}, {0.9, -4}}},
          {"root", "translate", {{0, 0, -1.5}, {0.45, 0, -0.8}, {0.9, 0, -1.5}}}},
         {{"head", "color", {{0, "FFB4A8FF"}, {0.45, "FFCDC4FF"}, {0.9, "FFB4A8FF"}}}}},
        {"miner-sad",
         {{"head", "rotate", {{0, 0}, {0.5, 22}, {1.2, 20}}},
          {"body", "rotate", {{0, 0}, {0.5, 6}, {1.2, 6}}},
          {"body", "scale", {{0, 1, 1}, {0.5, 1, 0.94}, {1.2, 1, 0.94}}},
          {"arm-near", "rotate", {{0, 0}, {0.5, 8}, {1.2, 6}}},
          {"arm-far", "rotate", {{0, 0}, {0.5, 6}, {1.2, 4}}},
          {"root", "translate", {{0, 0, 0}, {0.5, 0, -1}, {1.2, 0, -1}}}},
         {{"head", "color", {{0, "FFFFFFFF"}, {0.5, "D8DCF0FF"}, {1.2, "D8DCF0FF"}}}}},
        {"miner-happy",
         {{"root", "translate", {{0, 0, 0}, {0.2, 0, 8}, {0.4, 0, 0}, {0.6, 0, 8}, {0.8, 0, 0}}},
          {"arm-near", "rotate", {{0, 0}, {0.2, -165}, {0.4, -150}, {0.6, -165}, {0.8, -150}, {1, 0}}},
          {"arm-far", "rotate", {{0, 0}, {0.2, 165}, {0.4, 150}, {0.6, 165}, {0.8, 150}, {1, 0}}},
          {"moustache", "rotate", {{0, 0}, {0.1, 12}, {0.3, -12}, {0.5, 12}, {0.7, -12}, {0.9, 0}}},
          {"moustache", "scale", {{0, 1, 1}, {0.2, 1.15, 1.15}, {0.8, 1.15, 1.15}, {1, 1, 1}}},
          {"head", "rotate", {{0, 0}, {0.2, -8}, {0.8, -8}, {1, 0}}}}},
    };
}

std::string skeletonJson()
{
    std::vector<SkeletonSlot> slots;
    std::vector<SkinSlot> skins;
    for (const Slot& s : kSlots) {
        // A null colour is turned into an empty string here, since a std::string must not be built
        // from a null pointer.
        slots.push_back({s.name, s.bone, s.part->name, s.color ? s.color : ""});
        skins.push_back({s.name, {skinOf(*s.part)}});
    }
    std::ostringstream out;
    // All the writers append to one stream, so the order of these calls is the order of the
    // sections in the JSON.
    writeSkeletonHead(out, 32, 60);
    writeBones(out, kBones);
    writeSlots(out, slots);
    writeSkins(out, skins);
    // The colour keys stand on the line of their animation.
    writeAnimations(out, minerAnimations(), {.slotsOnOneLine = true});
    return out.str();
}

} // namespace

bool writeMinerSkeleton(const std::string& folder)
{
    // Seven pictures serve nine slots, because the arm and the leg are each drawn once. A part
    // used in kSlots needs its picture here as well.
    const std::vector<sheetpack::NamedImage> parts{partPicture(kLeg, drawLeg),          partPicture(kBody, drawBody), partPicture(kOveralls, drawOveralls),
                                                   partPicture(kArm, drawArm),          partPicture(kHead, drawHead), partPicture(kMoustache, drawMoustache),
                                                   partPicture(kHelmet, drawHelmet)};
    return writeSkeletonFiles(folder, "miner", "the miner's", parts, skeletonJson());
}

} // namespace art
