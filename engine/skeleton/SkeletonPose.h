#pragma once
// One node's pose of a shared skeleton: every bone's local values and world transform (in the
// skeleton's space, which is the node's space), every slot's attachment and colour. Sized once
// for its skeleton; posing it allocates nothing.
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1;
    float scaleY = 1;
};

struct SlotPose {
    int attachment = -1;
    Color4F color;
};

class SkeletonPose {
public:
    explicit SkeletonPose(const SkeletonData& data);

    void setToSetup();
    // Applies `animation` at `time` seconds over what is there: each timeline sets its bone or
    // slot value outright, relative to the setup pose. Before a timeline's first key it leaves the
    // value alone; after the last it holds the last.
    void apply(const AnimationData& animation, float time);
    // Bone world transforms from the local values, parents first.
    void updateWorldTransforms();

    const BonePose& bone(std::size_t index) const { return bones_[index]; }
    const AffineTransform& boneWorld(std::size_t index) const { return world_[index]; }
    const SlotPose& slot(std::size_t index) const { return slots_[index]; }

private:
    const SkeletonData& data_;
    std::vector<BonePose> bones_;
    std::vector<AffineTransform> world_;
    std::vector<SlotPose> slots_;
};

} // namespace engine
