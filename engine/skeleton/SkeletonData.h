#pragma once
// A skeleton as read from its files: bones in parent-first order, slots in draw order with their
// region attachments, and the animations. Shared (read-only) by every node showing the skeleton;
// the per-node pose lives in SkeletonPose. Names are resolved to indices when the file is read,
// so nothing on the per-frame path looks a name up. Lengths are already multiplied by the scale
// the skeleton was loaded with; angles are degrees, counter-clockwise, as in the file.
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/RefPtr.h"
#include "engine/skeleton/SkeletonCurve.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for a root
    float length = 0;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

// A textured rectangle fixed to its slot's bone. Its corners and texture coordinates are worked
// out once, in bone space, when the file is read.
struct RegionAttachmentData {
    std::string name;
    const Texture2D* texture = nullptr;  // null: the region is missing and nothing is drawn
    Vec2 corners[4];                     // bottom-left, bottom-right, top-left, top-right
    Vec2 texCoords[4];
    Color4F color;
};

struct SlotData {
    std::string name;
    int bone = 0;
    int setupAttachment = -1;  // index into attachments, -1 for none
    Color4F color;
    std::vector<RegionAttachmentData> attachments;

    int findAttachment(const std::string& attachmentName) const;
};

// ---- timelines -----------------------------------------------------------

enum class BoneTimelineKind : uint8_t { Rotate, Translate, Scale };

// One key of a bone timeline: `x` is the angle for rotate keys. The curve shapes the way to the
// next key.
struct BoneKey {
    float time = 0;
    float x = 0;
    float y = 0;
    SkeletonCurve curve;
};

struct BoneTimeline {
    int bone = 0;
    BoneTimelineKind kind = BoneTimelineKind::Rotate;
    std::vector<BoneKey> keys;  // by time
};

struct ColorKey {
    float time = 0;
    Color4F color;
    SkeletonCurve curve;
};

struct SlotColorTimeline {
    int slot = 0;
    std::vector<ColorKey> keys;
};

struct AttachmentKey {
    float time = 0;
    int attachment = -1;  // -1: the slot shows nothing
};

struct SlotAttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct AnimationData {
    std::string name;
    float duration = 0;  // the time of the last key of any timeline
    std::vector<BoneTimeline> boneTimelines;
    std::vector<SlotColorTimeline> colorTimelines;
    std::vector<SlotAttachmentTimeline> attachmentTimelines;
};

struct SkeletonData {
    std::string jsonPath;
    std::string atlasPath;
    float scale = 1;
    Size size;  // the file's "width"/"height", scaled; zero when absent
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;
    std::vector<RefPtr<Texture2D>> pages;  // keeps the atlas textures alive

    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    const AnimationData* findAnimation(const std::string& name) const;
};

} // namespace engine
