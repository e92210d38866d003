/*
 * Name lookups for a skeleton's bones, slots, attachments and animations, all resting on one
 * linear search in which the first match wins; the index lookups report a miss as -1, the
 * animation lookup as null.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine {

namespace {

template <typename Item>
int indexByName(const std::vector<Item>& items, const std::string& name)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

int SlotData::findAttachment(const std::string& attachmentName) const { return indexByName(attachments, attachmentName); }

int SkeletonData::findBone(const std::string& name) const { return indexByName(bones, name); }

int SkeletonData::findSlot(const std::string& name) const { return indexByName(slots, name); }

const AnimationData* SkeletonData::findAnimation(const std::string& name) const
{
    const int index = indexByName(animations, name);
    // Points into the `animations` vector, so adding an animation afterwards can leave it
    // dangling.
    return index < 0 ? nullptr : &animations[static_cast<std::size_t>(index)];
}

} // namespace engine
