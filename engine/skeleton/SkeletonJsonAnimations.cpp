// Reading the "animations" object of a skeleton file: bone and slot timelines, keys by time.
#include <algorithm>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJsonSupport.h"

namespace engine::skeletonjson {

namespace {

// The sort is stable, so keys with equal times keep their file order. Callers also rely on it to
// make `back()` the latest key.
template <typename Key>
void sortByTime(std::vector<Key>& keys)
{
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Checks the whole list before the caller reads its first key, then returns the same array by
// reference, so the call can stand directly in a range-for without copying the keys.
const Json& keyList(const Json& value, const std::string& where)
{
    if (!value.is_array()) throw ReadError{where + " is not an array of keys"};
    for (const Json& key : value) {
        if (!key.is_object()) throw ReadError{where + " has a key that is not an object"};
    }
    return value;
}

// Turns {bone: {kind: [keys]}} into one timeline per bone and supported kind. An unknown bone or
// kind costs only a note, while a value of the wrong JSON type throws and ends the whole read. The
// bones must already be in `data`.
void readBoneTimelines(const Json& bones, AnimationData& animation, const SkeletonData& data, Notes& notes)
{
    for (const auto& [boneName, timelines] : bones.items()) {
        const int bone = data.findBone(boneName);
        if (bone < 0) {
            notes.add("animation '" + animation.name + "' moves bone '" + boneName + "', which does not exist; skipped");
            continue;
        }
        if (!timelines.is_object()) throw ReadError{"animation '" + animation.name + "': bone '" + boneName + "' is not an object"};
        for (const auto& [kindName, keys] : timelines.items()) {
            BoneTimeline timeline;
            timeline.bone = bone;
            // The value of a missing x or y, chosen to mean no change: 0 for a translation, 1 for
            // a scale. A scale key with only x 2 thus gets y 1; with 0 it would flatten the bone.
            float fallback = 0;
            if (kindName == "rotate") timeline.kind = BoneTimelineKind::Rotate;
            else if (kindName == "translate") timeline.kind = BoneTimelineKind::Translate;
            else if (kindName == "scale") { timeline.kind = BoneTimelineKind::Scale; fallback = 1; }
            else {
                // The keys of an ignored kind are not looked at, so even a malformed list passes
                // here.
                notes.add("'" + kindName + "' bone timelines are ignored");
                continue;
            }
            const std::string where = "animation '" + animation.name + "', " + kindName + " of bone '" + boneName + "'";
            // Translations are lengths: they take the skeleton's scale.
            const float lengthScale = timeline.kind == BoneTimelineKind::Translate ? data.scale : 1;
            for (const Json& entry : keyList(keys, where)) {
                BoneKey key;
                key.time = number(entry, "time", 0, where);
                if (timeline.kind == BoneTimelineKind::Rotate) {
                    // Rotate keys use x alone, as degrees; y keeps its default of 0.
                    key.x = number(entry, "angle", 0, where);
                } else {
                    // With a skeleton scale of 0.5, a translate key of x 40 is stored as 20, while
                    // a scale key of x 2 stays 2.
                    key.x = number(entry, "x", fallback, where) * lengthScale;
                    key.y = number(entry, "y", fallback, where) * lengthScale;
                }
                key.curve = curve(entry, where);
                timeline.keys.push_back(key);
            }
            // An empty timeline is dropped, since `back()` below needs at least one key and
            // playback would have nothing to read.
            if (timeline.keys.empty()) continue;
            sortByTime(timeline.keys);
            // Must follow the sort, as the file may list keys in any order. The duration only
            // grows: if a rotation ends at 1.2, a translation ending at 0.8 leaves it at 1.2.
            animation.duration = std::max(animation.duration, timeline.keys.back().time);
            animation.boneTimelines.push_back(std::move(timeline));
        }
    }
}

// Handles the attachment and colour timelines of each slot. Attachment names become indices into
// that slot's own list, so the default skin has to be read before this runs; otherwise every named
// key would resolve to -1.
void readSlotTimelines(const Json& slots, AnimationData& animation, const SkeletonData& data, Notes& notes)
{
    for (const auto& [slotName, timelines] : slots.items()) {
        const int slotIndex = data.findSlot(slotName);
        if (slotIndex < 0) {
            notes.add("animation '" + animation.name + "' changes slot '" + slotName + "', which does not exist; skipped");
            continue;
        }
        if (!timelines.is_object()) throw ReadError{"animation '" + animation.name + "': slot '" + slotName + "' is not an object"};
        const SlotData& slot = data.slots[static_cast<std::size_t>(slotIndex)];
        for (const auto& [kindName, keys] : timelines.items()) {
            const std::string where = "animation '" + animation.name + "', " + kindName + " of slot '" + slotName + "'";
            if (kindName == "attachment") {
                // Attachment keys have no curve: a slot switches from one attachment to the next
                // with nothing in between, so a `curve` entry in such a key is not read.
                SlotAttachmentTimeline timeline;
                timeline.slot = slotIndex;
                for (const Json& entry : keyList(keys, where)) {
                    AttachmentKey key;
                    key.time = number(entry, "time", 0, where);
                    const auto named = entry.find("name");  // absent or null: nothing shown
                    if (named != entry.end() && !named->is_null()) {
                        if (!named->is_string()) throw ReadError{where + ": 'name' is not a string or null"};
                        const std::string name = named->get<std::string>();
                        key.attachment = slot.findAttachment(name);
                        // The key is kept with -1 rather than dropped, so the slot shows nothing
                        // from that time on instead of carrying on with the previous attachment.
                        if (key.attachment < 0)
                            notes.add(where + ": attachment '" + name + "' is not in the default skin");
                    }
                    timeline.keys.push_back(key);
                }
                if (timeline.keys.empty()) continue;
                sortByTime(timeline.keys);
                animation.duration = std::max(animation.duration, timeline.keys.back().time);
                animation.attachmentTimelines.push_back(std::move(timeline));
            } else if (kindName == "color") {
                SlotColorTimeline timeline;
                timeline.slot = slotIndex;
                for (const Json& entry : keyList(keys, where)) {
                    ColorKey key;
                    key.time = number(entry, "time", 0, where);
                    // A key without a colour gets the default Color4F, the same fallback that
                    // readSlots uses for a slot's own colour.
                    key.color = color(entry, "color", Color4F{}, where);
                    key.curve = curve(entry, where);
                    timeline.keys.push_back(key);
                }
                if (timeline.keys.empty()) continue;
                sortByTime(timeline.keys);
                animation.duration = std::max(animation.duration, timeline.keys.back().time);
                animation.colorTimelines.push_back(std::move(timeline));
            } else {
                notes.add("'" + kindName + "' slot timelines are ignored");
            }
        }
    }
}

} // namespace

// Appends one AnimationData per entry, using the bones, slots, attachments and scale already
// stored in `data`. Errors are thrown through to readSkeletonJson, which ends the read.
void readAnimations(const Json& root, SkeletonData& data, Notes& notes)
{
    const Json* animations = object(root, "animations", "skeleton");
    if (!animations) return;
    for (const auto& [name, entry] : animations->items()) {
        if (!entry.is_object()) throw ReadError{"animation '" + name + "' is not an object"};
        AnimationData animation;
        animation.name = name;
        // The groups may come in any order: each one only adds its timelines and raises the
        // duration.
        for (const auto& [group, value] : entry.items()) {
            const std::string where = "animation '" + name + "'";
            if (group == "bones") {
                if (!value.is_object()) throw ReadError{where + ": 'bones' is not an object"};
                readBoneTimelines(value, animation, data, notes);
            } else if (group == "slots") {
                if (!value.is_object()) throw ReadError{where + ": 'slots' is not an object"};
                readSlotTimelines(value, animation, data, notes);
            } else {
                notes.add("'" + group + "' animation timelines are ignored");
            }
        }
        // An animation is stored even when none of its timelines were usable. It can then still be
        // found by name, with a duration of 0.
        data.animations.push_back(std::move(animation));
    }
}

} // namespace engine::skeletonjson
