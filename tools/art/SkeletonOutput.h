#pragma once
// What every skeleton the generator writes shares: lengths in the art's pixels, the parts and where
// they hang, the skeleton file's sections (bones, slots, skins, animations) and the atlas text for a
// packed page of parts (docs/skeleton-format.md). The miner, the seller and the high-score
// celebration each say what they hold; the text of the file is written here, once.
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "art/Outline.h"
#include "sheet_packer/SheetBuilder.h"

namespace art {

// Design units as the skeleton files count them: pixels at the content scale, to 1/100.
std::string px(double units);
// The atlas of one page whose image is `pageName`: every frame a region by its name.
std::string atlasText(const sheetpack::Sheet& sheet, const std::string& pageName);
// False, with one line on stderr, when the file cannot be written.
bool writeText(const std::string& path, const std::string& text);
// `parts` packed on one page, written into `folder` as NAME.png, NAME.atlas and NAME.json (the
// skeleton `json`), and one line saying so; false when they do not pack ("art: `whose` parts do not
// pack") or a file cannot be written.
bool writeSkeletonFiles(const std::string& folder, const std::string& name, const char* whose,
                        const std::vector<sheetpack::NamedImage>& parts, const std::string& json);

// A part's picture and where it hangs on its bone: the canvas centre sits at (x, y) of the bone's
// space, design units, y up. `at` turns a bone-space point into the canvas's units.
struct SkeletonPart {
    const char* name;
    int width, height;
    double x, y;
    Point at(double bx, double by) const { return {width / 2.0 + bx - x, height / 2.0 - (by - y)}; }
};

// A bone: its place on its parent (design units) and its turn in degrees (0 is not written); the
// root has no parent.
struct SkeletonBone {
    std::string name, parent;
    double x = 0, y = 0, rotation = 0;
};
// A slot, drawn on its bone in the drawing order: the attachment it shows in the setup pose and its
// tint (RRGGBBAA); either empty for none.
struct SkeletonSlot {
    std::string name, bone, attachment, colour;
};
// An attachment of a slot's skin: its size and, unless it sits on its bone's origin, its place.
struct SkinAttachment {
    std::string name;
    double width = 0, height = 0;
    std::optional<Point> at = {};
};
// The part hung where it says.
SkinAttachment skinOf(const SkeletonPart& part);
struct SkinSlot {
    std::string slot;
    std::vector<SkinAttachment> attachments;
};

// An animation key: rotate keys keep the angle in x; translate keys are in design units, scale
// keys as they are. `curve`: "" linear, or a bezier "[cx1, cy1, cx2, cy2]".
struct SkeletonKey {
    double time;
    double x, y = 0;
    const char* curve = "";
};
struct BoneTimeline {
    std::string bone;
    std::string kind;  // "rotate", "translate", "scale"
    std::vector<SkeletonKey> keys;
};
// A slot's keys: "color" (values RRGGBBAA) or "attachment" (values part names; empty: none shown).
struct SlotTimeline {
    std::string slot;
    std::string kind;
    std::vector<std::pair<double, std::string>> keys;
};
struct SkeletonAnimation {
    std::string name;
    std::vector<BoneTimeline> bones;  // grouped by bone in the file, in the order they first appear
    std::vector<SlotTimeline> slots = {};  // likewise by slot
};
// How the animations' lines run, as each file has always had them.
struct AnimationLayout {
    const char* betweenBoneTimelines = ", ";
    bool slotsOnOneLine = false;
};

// The file's sections, in the order they stand: the head (its size in design units), the bones, the
// slots, the default skin, and the animations, which close the file.
void writeSkeletonHead(std::ostream& out, double width, double height);
void writeBones(std::ostream& out, const std::vector<SkeletonBone>& bones);
void writeSlots(std::ostream& out, const std::vector<SkeletonSlot>& slots);
void writeSkins(std::ostream& out, const std::vector<SkinSlot>& skins);
void writeAnimations(std::ostream& out, const std::vector<SkeletonAnimation>& animations, const AnimationLayout& layout = {});

} // namespace art
