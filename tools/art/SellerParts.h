#pragma once
// The seller's parts: each picture and where it hangs on its bone. SellerSkeleton.cpp puts them
// on his bones; the slots that switch pictures (eyes, brows, mouth) have several.
#include <vector>

#include "art/Outline.h"
#include "art/SkeletonOutput.h"
#include "sheet_packer/SheetBuilder.h"

namespace art::seller {

// A part's picture and where it hangs on its bone.
using Part = SkeletonPart;

extern const Part kLeg, kBody, kApron, kUpperArm, kForearm, kHead;
extern const Part kEyes, kEyesShut, kEyesHappy, kEyesDown, kBrows, kBrowsSad;
extern const Part kMouthSmile, kMouthOpen, kMouthGrin, kMouthSad, kMoustache, kHat;

// Every part drawn on its own canvas, named as the atlas and the skin name it.
std::vector<sheetpack::NamedImage> partPictures();

} // namespace art::seller
