/*
 * Turns keyframes into a pose in two stages. apply finds the keys around a time, blends them
 * through the key's curve and writes local bone values and slot states; updateWorldTransforms then
 * chains the bones into world transforms. World transforms therefore stay stale after setToSetup
 * or apply until that second stage runs. Values that no timeline touches carry over between calls,
 * so a caller wanting a fresh pose starts with setToSetup.
 */
#include "engine/skeleton/SkeletonPose.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/SkeletonMath.h"

namespace engine {

namespace {

// The key at or before `time` (keys by time, `time` not before the first), and how far along
// the curve to the next key the time is; 1 past the last key.
template <typename Key>
std::size_t segmentAt(const std::vector<Key>& keys, float time, float& progress)
{
    // Finds the first key strictly after `time`, so of several keys at one time the last is used.
    // With keys at 0, 1 and 3 and time 2 it lands on index 2; stepping back gives 1, and progress
    // is (2 - 1) / (3 - 1) = 0.5. A time before the first key would wrap the index, which is why
    // apply skips those timelines.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    const std::size_t index = static_cast<std::size_t>(after - keys.begin()) - 1;
    if (index + 1 >= keys.size()) {
        progress = 1;
        return index;
    }
    const float span = keys[index + 1].time - keys[index].time;
    progress = span > 0 ? (time - keys[index].time) / span : 1;
    return index;
}

float mix(float from, float to, float fraction) { return from + (to - from) * fraction; }

// The signed turn from `from` to `to` that is at most half a circle.
float shortestTurn(float from, float to)
{
    const float delta = to - from;
    // Brings the turn into [-180, 180): from 350 to 10 the delta is -340, the floor gives -1, and
    // the result is 20. An exact half circle comes out as -180.
    return delta - 360.0f * std::floor((delta + 180.0f) / 360.0f);
}

} // namespace

// Keeps a reference to `data`, which must outlive the pose.
SkeletonPose::SkeletonPose(const SkeletonData& data)
    : data_(data), bones_(data.bones.size()), world_(data.bones.size()), slots_(data.slots.size())
{
    setToSetup();
    updateWorldTransforms();
}

void SkeletonPose::setToSetup()
{
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& setup = data_.bones[i];
        bones_[i] = {setup.x, setup.y, setup.rotation, setup.scaleX, setup.scaleY};
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i] = {data_.slots[i].setupAttachment, data_.slots[i].color};
    }
}

// Each timeline needs at least one key, and its bone or slot index must be valid for this
// skeleton.
void SkeletonPose::apply(const AnimationData& animation, float time)
{
    for (const BoneTimeline& timeline : animation.boneTimelines) {
        if (time < timeline.keys.front().time) continue;
        float progress = 0;
        const std::size_t i = segmentAt(timeline.keys, time, progress);
        const BoneKey& key = timeline.keys[i];
        // On the last key `next` is that same key, so blending yields its value whatever the curve
        // returns.
        const BoneKey& next = timeline.keys[std::min(i + 1, timeline.keys.size() - 1)];
        const float fraction = key.curve.apply(progress);
        const BoneData& setup = data_.bones[static_cast<std::size_t>(timeline.bone)];
        BonePose& bone = bones_[static_cast<std::size_t>(timeline.bone)];
        switch (timeline.kind) {
        case BoneTimelineKind::Rotate:
            bone.rotation = setup.rotation + key.x + shortestTurn(key.x, next.x) * fraction;
            break;
        case BoneTimelineKind::Translate:
            bone.x = setup.x + mix(key.x, next.x, fraction);
            bone.y = setup.y + mix(key.y, next.y, fraction);
            break;
        case BoneTimelineKind::Scale:
            // Scale keys multiply the setup scale where the other bone keys add: setup 2 halfway
            // between keys 1 and 1.5 gives 2.5.
            bone.scaleX = setup.scaleX * mix(key.x, next.x, fraction);
            bone.scaleY = setup.scaleY * mix(key.y, next.y, fraction);
            break;
        }
    }
    for (const SlotColorTimeline& timeline : animation.colorTimelines) {
        if (time < timeline.keys.front().time) continue;
        float progress = 0;
        const std::size_t i = segmentAt(timeline.keys, time, progress);
        const ColorKey& key = timeline.keys[i];
        const ColorKey& next = timeline.keys[std::min(i + 1, timeline.keys.size() - 1)];
        const float fraction = key.curve.apply(progress);
        // Colour keys replace the setup colour instead of tinting it.
        slots_[static_cast<std::size_t>(timeline.slot)].color = {
            mix(key.color.r, next.color.r, fraction), mix(key.color.g, next.color.g, fraction),
            mix(key.color.b, next.color.b, fraction), mix(key.color.a, next.color.a, fraction)};
    }
    for (const SlotAttachmentTimeline& timeline : animation.attachmentTimelines) {
        if (time < timeline.keys.front().time) continue;
        float progress = 0;
        const std::size_t i = segmentAt(timeline.keys, time, progress);
        // Attachments cannot be blended, so the key's value holds until the next key and progress
        // goes unused.
        slots_[static_cast<std::size_t>(timeline.slot)].attachment = timeline.keys[i].attachment;
    }
}

void SkeletonPose::updateWorldTransforms()
{
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& bone = bones_[i];
        const AffineTransform local = skeletonLocalTransform(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        const int parent = data_.bones[i].parent;
        // Relies on each parent having a lower index than its children, so its world transform is
        // already current; a negative parent marks a root.
        world_[i] = parent >= 0 ? world_[static_cast<std::size_t>(parent)] * local : local;
    }
}

} // namespace engine
