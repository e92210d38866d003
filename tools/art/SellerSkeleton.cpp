/*
 * Turns tables of bones, slots and timed keys into the JSON text of one skeleton, and hands that
 * text and the drawn pictures to a shared writer. Control runs from the public function at the
 * bottom: it gets the pictures, then has the text built from the bone table, the slot table and
 * the animation list, in that order. The tables are joined only by names: a slot names its bone,
 * movement tracks name bones, and the picture and colour tracks name slots. Nothing here checks
 * those names against each other, so a renamed bone, slot or picture has to be followed through
 * all the tables.
 */
#include "art/SellerSkeleton.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/SellerParts.h"
#include "art/SkeletonOutput.h"
#include "sheet_packer/SheetBuilder.h"

namespace art {

namespace {

using namespace seller;

// ---- the skeleton file: lengths in the art's pixels (4 per design unit)

// Left and right as the player sees them. The arms hang a little out from the belly, the
// forearms bent in towards it.
const std::vector<SkeletonBone> kBones = {
    {"root", "", 0, 0, 0},                {"hips", "root", 0, 36, 0},          {"leg-left", "hips", -10, 0, 0},
    {"leg-right", "hips", 10, 0, 0},      {"body", "hips", 0, 0, 0},            {"head", "body", 0, 56, 0},
    {"eyes", "head", 0, 29, 0},           {"brows", "head", 0, 37, 0},          {"mouth", "head", 0, 5, 0},
    {"moustache", "head", 0, 14, 0},       {"hat", "head", 0, 39, 0},            {"arm-left", "body", -28, 49, -14},
    {"forearm-left", "arm-left", 0, -18, 22}, {"arm-right", "body", 28, 49, 14}, {"forearm-right", "arm-right", 0, -18, -22},
};

// One layer of the figure: the bone it follows and the pictures it can show. Slot and bone names
// are mostly the same word but are separate things: the "apron" slot hangs on the "body" bone, so
// it leans and stretches with the belly without a bone of its own. The parts are held by pointer
// and not owned, which lets both legs share kLeg and each pair of arms share its pictures.
struct Slot {
    const char* name;
    // Has to be a name from kBones. The bones "root" and "hips" carry no slot; moving them shows
    // only through the bones hanging below them.
    const char* bone;
    // Never leave this empty: skeletonJson() calls front() on it, which is undefined for an empty
    // vector. An animation picks the later pictures by name, so their order among themselves
    // doesn't matter to it.
    std::vector<const Part*> parts;  // the first is shown in the setup pose
};
// Drawing order, back to front.
const std::vector<Slot>& slots()
{
    // Built on the first call and shared by reference afterwards. A row's place decides what
    // covers what: the arms come before the head, so a raised arm passes behind his face, and the
    // apron comes after the body it covers. Animations refer to slots by name, so moving a row
    // changes the layering but not their keys.
    static const std::vector<Slot> all{
        {"leg-left", "leg-left", {&kLeg}},
        {"leg-right", "leg-right", {&kLeg}},
        {"body", "body", {&kBody}},
        {"apron", "body", {&kApron}},
        {"arm-left", "arm-left", {&kUpperArm}},
        {"forearm-left", "forearm-left", {&kForearm}},
        {"arm-right", "arm-right", {&kUpperArm}},
        {"forearm-right", "forearm-right", {&kForearm}},
        {"head", "head", {&kHead}},
        {"eyes", "eyes", {&kEyes, &kEyesShut, &kEyesHappy, &kEyesDown}},
        {"brows", "brows", {&kBrows, &kBrowsSad}},
        {"mouth", "mouth", {&kMouthSmile, &kMouthOpen, &kMouthGrin, &kMouthSad}},
        {"moustache", "moustache", {&kMoustache}},
        {"hat", "hat", {&kHat}},
    };
    return all;
}

// Angles counter-clockwise: a positive arm angle swings the hand to his left (the player's right).
// Every animation starts and ends in the setup pose, so one can follow another without a jump.
std::vector<SkeletonAnimation> sellerAnimations()
{
    // Picture names are read from the parts, not typed again, so a renamed part carries through to
    // the keys. In "talk" the mouth and moustache tracks are timed together: open at 0.1 with the
    // moustache 1.2 up, smile at 0.25 with it back at 0, and so on to 1.9, so retime both or
    // neither. Turns and shifts are offsets from the setup pose, and 1 is the resting scale: the
    // right arm hangs at 14, so the key of 128 in "hi" brings it to 142 against the body.
    const char* open = kMouthOpen.name;
    const char* smile = kMouthSmile.name;
    return {
        // 3.0 s, exactly the time the shop lets it play before he talks: he raises his right
        // hand, waves three times, beaming, and lowers it.
        {"hi",
         {{"arm-right", "rotate", {{0, 0}, {0.3, 128}, {2.6, 128}, {3.0, 0}}},
          {"forearm-right", "rotate", {{0, 0}, {0.3, 40}, {0.6, 0}, {0.9, 45}, {1.2, 0}, {1.5, 45}, {1.8, 0}, {2.1, 45}, {2.4, 5}, {2.6, 30}, {3.0, 0}}},
          {"arm-left", "rotate", {{0, 0}, {0.4, 6}, {2.6, 6}, {3.0, 0}}},
          {"body", "rotate", {{0, 0}, {0.4, -3}, {2.6, -3}, {3.0, 0}}},
          {"head", "rotate", {{0, 0}, {0.4, -7}, {1.5, -4}, {2.6, -7}, {3.0, 0}}},
          {"hat", "rotate", {{0, 0}, {0.5, -4}, {2.6, -4}, {3.0, 0}}},
          {"moustache", "rotate", {{0, 0}, {0.6, 3}, {1.2, -3}, {1.8, 3}, {2.4, -3}, {3.0, 0}}},
          {"root", "translate", {{0, 0, 0}, {0.3, 0, 1.5}, {0.6, 0, 0}, {2.6, 0, 0}, {2.8, 0, 1.5}, {3.0, 0, 0}}}},
         {{"mouth", "attachment", {{0, smile}, {0.25, kMouthGrin.name}, {2.75, smile}}},
          {"eyes", "attachment", {{0, kEyes.name}, {1.6, kEyesShut.name}, {1.72, kEyes.name}}}}},
        // 2.0 s loop: the mouth going, both hands up over the counter weighing up the goods.
        {"talk",
         {{"arm-left", "rotate", {{0, 0}, {0.3, -10}, {1.0, -4}, {1.7, -10}, {2.0, 0}}},
          {"forearm-left", "rotate", {{0, 0}, {0.3, 140}, {0.6, 118}, {0.9, 150}, {1.2, 124}, {1.5, 146}, {1.75, 130}, {2.0, 0}}},
          {"arm-right", "rotate", {{0, 0}, {0.35, 12}, {1.0, 6}, {1.6, 12}, {2.0, 0}}},
          {"forearm-right", "rotate", {{0, 0}, {0.35, -126}, {0.7, -150}, {1.0, -120}, {1.3, -150}, {1.6, -128}, {2.0, 0}}},
          {"head", "rotate", {{0, 0}, {0.4, 4}, {0.9, -2}, {1.4, -5}, {1.8, 2}, {2.0, 0}}},
          {"body", "rotate", {{0, 0}, {0.5, 2}, {1.5, -2}, {2.0, 0}}},
          {"moustache", "translate", {{0, 0, 0}, {0.1, 0, 1.2}, {0.25, 0, 0}, {0.35, 0, 1.2}, {0.55, 0, 0}, {0.7, 0, 1.2}, {0.85, 0, 0},
                                      {1.1, 0, 1.2}, {1.25, 0, 0}, {1.4, 0, 1.2}, {1.6, 0, 0}, {1.75, 0, 1.2}, {1.9, 0, 0}, {2.0, 0, 0}}},
          {"brows", "translate", {{0, 0, 0}, {0.35, 0, 1.5}, {0.6, 0, 0}, {1.3, 0, 1.5}, {1.6, 0, 0}, {2.0, 0, 0}}}},
         {{"mouth", "attachment", {{0, smile}, {0.1, open}, {0.25, smile}, {0.35, open}, {0.55, smile}, {0.7, open}, {0.85, smile},
                                   {1.1, open}, {1.25, smile}, {1.4, open}, {1.6, smile}, {1.75, open}, {1.9, smile}}}}},
        // 3.0 s: he shifts his weight onto one foot and glances that way, then onto the other.
        {"wait",
         {{"hips", "translate", {{0, 0, 0}, {0.5, -3, -0.5}, {1.4, -3, -0.5}, {1.9, 3, -0.5}, {2.6, 3, -0.5}, {3.0, 0, 0}}},
          {"leg-left", "rotate", {{0, 0}, {0.5, 5}, {1.4, 5}, {1.9, -5}, {2.6, -5}, {3.0, 0}}},
          {"leg-right", "rotate", {{0, 0}, {0.5, 5}, {1.4, 5}, {1.9, -5}, {2.6, -5}, {3.0, 0}}},
          {"body", "rotate", {{0, 0}, {0.5, 4}, {1.4, 4}, {1.9, -4}, {2.6, -4}, {3.0, 0}}},
          {"head", "rotate", {{0, 0}, {0.6, 9}, {1.4, 7}, {2.0, -9}, {2.6, -7}, {3.0, 0}}},
          {"eyes", "translate", {{0, 0, 0}, {0.5, -3, 0.5}, {1.4, -3, 0.5}, {1.85, 3, 0.5}, {2.6, 3, 0.5}, {3.0, 0, 0}}},
          {"arm-left", "rotate", {{0, 0}, {0.5, -5}, {1.4, -5}, {1.9, 3}, {2.6, 3}, {3.0, 0}}},
          {"arm-right", "rotate", {{0, 0}, {0.5, -3}, {1.4, -3}, {1.9, 5}, {2.6, 5}, {3.0, 0}}},
          {"hat", "rotate", {{0, 0}, {0.6, 3}, {1.4, 3}, {2.0, -3}, {2.6, -3}, {3.0, 0}}}},
         {{"eyes", "attachment", {{0, kEyes.name}, {1.6, kEyesShut.name}, {1.72, kEyes.name}}}}},
        // 3.0 s loop: he breathes and blinks once, near the end.
        {"blink",
         {{"body", "scale", {{0, 1, 1}, {1.5, 1.02, 1.025}, {3.0, 1, 1}}},
          {"head", "translate", {{0, 0, 0}, {1.5, 0, 1}, {3.0, 0, 0}}},
          {"arm-left", "rotate", {{0, 0}, {1.5, -2}, {3.0, 0}}},
          {"arm-right", "rotate", {{0, 0}, {1.5, 2}, {3.0, 0}}},
          {"moustache", "rotate", {{0, 0}, {2.55, 0}, {2.65, 4}, {2.75, -4}, {2.85, 0}, {3.0, 0}}}},
         {{"eyes", "attachment", {{0, kEyes.name}, {2.6, kEyesShut.name}, {2.76, kEyes.name}}}}},
        // 1.6 s: two jumps for joy, arms up, his hat popping off his head at the top of each.
        {"happy",
         {{"root", "translate", {{0, 0, 0}, {0.15, 0, -4}, {0.4, 0, 16}, {0.65, 0, 0}, {0.75, 0, -3}, {0.98, 0, 14}, {1.22, 0, 0}, {1.32, 0, -2}, {1.6, 0, 0}}},
          {"body", "scale", {{0, 1, 1}, {0.15, 1.08, 0.92}, {0.4, 0.96, 1.05}, {0.65, 1.08, 0.92}, {0.75, 1.06, 0.94}, {0.98, 0.96, 1.05}, {1.22, 1.06, 0.94}, {1.6, 1, 1}}},
          {"arm-left", "rotate", {{0, 0}, {0.3, -140}, {1.3, -140}, {1.6, 0}}},
          {"arm-right", "rotate", {{0, 0}, {0.3, 140}, {1.3, 140}, {1.6, 0}}},
          {"forearm-left", "rotate", {{0, 0}, {0.3, -35}, {0.5, 5}, {0.7, -35}, {0.9, 5}, {1.1, -35}, {1.3, -10}, {1.6, 0}}},
          {"forearm-right", "rotate", {{0, 0}, {0.3, 35}, {0.5, -5}, {0.7, 35}, {0.9, -5}, {1.1, 35}, {1.3, 10}, {1.6, 0}}},
          {"hat", "translate", {{0, 0, 0}, {0.35, 0, 0}, {0.5, 0, 9}, {0.68, 0, 0}, {0.92, 0, 0}, {1.07, 0, 8}, {1.25, 0, 0}, {1.6, 0, 0}}},
          {"hat", "rotate", {{0, 0}, {0.5, 8}, {0.68, 0}, {1.07, -8}, {1.25, 0}, {1.6, 0}}},
          {"moustache", "scale", {{0, 1, 1}, {0.2, 1.12, 1.12}, {1.3, 1.12, 1.12}, {1.6, 1, 1}}},
          {"moustache", "rotate", {{0, 0}, {0.3, 6}, {0.5, -6}, {0.7, 6}, {0.9, -6}, {1.1, 6}, {1.3, 0}}},
          {"head", "rotate", {{0, 0}, {0.4, 5}, {0.98, -5}, {1.4, 0}}},
          {"brows", "translate", {{0, 0, 0}, {0.2, 0, 2}, {1.4, 0, 2}, {1.6, 0, 0}}}},
         {{"mouth", "attachment", {{0, smile}, {0.1, kMouthGrin.name}, {1.45, smile}}},
          {"eyes", "attachment", {{0, kEyes.name}, {0.1, kEyesHappy.name}, {1.45, kEyes.name}}}}},
        // 1.4 s, then held: he slumps, his head sinks, his hat tips forward, his arms hang.
        {"sad",
         {{"hips", "translate", {{0, 0, 0}, {0.6, 0, -3}, {1.0, 0, -2.5}, {1.4, 0, -3}}},
          {"body", "rotate", {{0, 0}, {0.6, 4}, {1.4, 4}}},
          {"body", "scale", {{0, 1, 1}, {0.6, 1.04, 0.93}, {1.0, 1.03, 0.95}, {1.4, 1.04, 0.93}}},
          {"head", "translate", {{0, 0, 0}, {0.6, 0, -6}, {1.4, 0, -6}}},
          {"head", "rotate", {{0, 0}, {0.6, 9}, {1.4, 8}}},
          {"hat", "translate", {{0, 0, 0}, {0.6, 0, -3}, {1.4, 0, -3}}},
          {"hat", "rotate", {{0, 0}, {0.6, 7}, {1.4, 7}}},
          {"moustache", "translate", {{0, 0, 0}, {0.6, 0, -1.5}, {1.4, 0, -1.5}}},
          {"moustache", "scale", {{0, 1, 1}, {0.6, 0.94, 1.1}, {1.4, 0.94, 1.1}}},
          {"arm-left", "rotate", {{0, 0}, {0.6, 12}, {1.4, 12}}},
          {"arm-right", "rotate", {{0, 0}, {0.6, -12}, {1.4, -12}}},
          {"forearm-left", "rotate", {{0, 0}, {0.6, -20}, {1.4, -20}}},
          {"forearm-right", "rotate", {{0, 0}, {0.6, 20}, {1.4, 20}}}},
         {{"mouth", "attachment", {{0, smile}, {0.3, kMouthSad.name}}},
          {"eyes", "attachment", {{0, kEyes.name}, {0.3, kEyesDown.name}}},
          {"brows", "attachment", {{0, kBrows.name}, {0.3, kBrowsSad.name}}},
          {"head", "color", {{0, "FFFFFFFF"}, {0.6, "DCE0F0FF"}, {1.4, "DCE0F0FF"}}}}},
    };
}

// Makes the whole JSON text in memory. One pass over slots() fills two lists, and the writers then
// append their sections to a single stream.
std::string skeletonJson()
{
    // These two lists grow in step: entry i of each describes the same slot, under the same name
    // and in drawing order.
    std::vector<SkeletonSlot> slotLines;
    std::vector<SkinSlot> skins;
    for (const Slot& s : slots()) {
        // The front picture becomes the setup one, so "eyes" starts with kEyes and "mouth" with
        // kMouthSmile until an animation key switches them.
        slotLines.push_back({s.name, s.bone, s.parts.front()->name, ""});
        SkinSlot skin{s.name, {}};
        // Every picture of the slot goes in, not just the first, because the animations switch to
        // the others by name. "eyes" gets four entries, "hat" one. A new expression therefore
        // needs a place in its slots() row before a key can use it.
        for (const Part* part : s.parts) skin.attachments.push_back(skinOf(*part));
        // The list takes a copy, so this has to follow the loop that fills the attachments; pushed
        // earlier, the stored entry would lack them.
        skins.push_back(skin);
    }
    std::ostringstream out;
    // The size is typed in, not worked out from the bones or pictures, so a change to his build
    // means changing it by hand. The hat's bone alone sits at 36 + 56 + 39 = 131 above the origin,
    // and the hat's picture hangs from there.
    writeSkeletonHead(out, 76, 150);
    // All the sections go to the same stream, so the order of these calls is their order in the
    // file.
    writeBones(out, kBones);
    writeSlots(out, slotLines);
    writeSkins(out, skins);
    writeAnimations(out, sellerAnimations());
    return out.str();
}

} // namespace

// Both inputs are complete before the writer gets the folder, and its result is passed back
// unchanged. The pictures and the JSON come from separate calls and meet only through the part
// names, so a part listed in slots() also needs its picture from partPictures() under the same
// name.
bool writeSellerSkeleton(const std::string& folder)
{
    const std::vector<sheetpack::NamedImage> parts = seller::partPictures();
    return writeSkeletonFiles(folder, "seller", "the seller's", parts, skeletonJson());
}

} // namespace art
