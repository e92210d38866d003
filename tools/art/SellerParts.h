#pragma once
// The seller's parts: each picture and where it hangs on its bone. SellerSkeleton.cpp puts them
// on his bones; the slots that switch pictures (eyes, brows, mouth) have several.
#include <vector>

#include "art/Outline.h"
#include "sheet_packer/SheetBuilder.h"

namespace art::seller {

// A part's picture and where it hangs on its bone: the canvas centre sits at (x, y) of the bone's
// space, design units, y up. `at` turns a bone-space point into the canvas's units.
struct Part {
    const char* name;
    int width, height;
    double x, y;
    Point at(double bx, double by) const { return {width / 2.0 + bx - x, height / 2.0 - (by - y)}; }
};

extern const Part kLeg, kBody, kApron, kUpperArm, kForearm, kHead;
extern const Part kEyes, kEyesShut, kEyesHappy, kEyesDown, kBrows, kBrowsSad;
extern const Part kMouthSmile, kMouthOpen, kMouthGrin, kMouthSad, kMoustache, kHat;

// Every part drawn on its own canvas, named as the atlas and the skin name it.
std::vector<sheetpack::NamedImage> partPictures();

} // namespace art::seller
