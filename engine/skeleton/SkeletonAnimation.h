#pragma once
// A node that shows an animated skeleton (docs/skeleton-format.md): bones posed by the
// animations on its tracks, one textured quad per slot with a region attachment.
//
// The skeleton's origin is the node's origin (anchor point (0, 0)); the content size is the
// file's width and height, scaled. Tracks are applied in order over the setup pose, a higher
// track overriding what a lower one set. Time moves in update(), scheduled while on stage.
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/skeleton/SkeletonTrack.h"
#include "engine/scene/Node.h"

namespace engine {

class SkeletonAnimation;

// A bone of a skeleton node as it is posed now, in the node's space (the space the node's
// children live in). Rotation is degrees clockwise, like a node's, so a child node can follow a
// bone. Valid while its node lives; an unknown bone gives a view that tests false.
class SkeletonBoneView {
public:
    SkeletonBoneView() = default;
    SkeletonBoneView(SkeletonAnimation* owner, int bone) : owner_(owner), bone_(bone) {}
    explicit operator bool() const { return owner_ != nullptr; }

    float x() const { return transform().tx; }
    float y() const { return transform().ty; }
    float rotation() const;
    float scaleX() const;
    // Negative when the bone is mirrored.
    float scaleY() const;

private:
    AffineTransform transform() const;
    SkeletonAnimation* owner_ = nullptr;
    int bone_ = -1;
};

// A slot as it is posed now: what it shows and its colour (before the node's colour).
class SkeletonSlotView {
public:
    SkeletonSlotView() = default;
    SkeletonSlotView(SkeletonAnimation* owner, int slot) : owner_(owner), slot_(slot) {}
    explicit operator bool() const { return owner_ != nullptr; }

    // Empty when the slot shows nothing.
    const std::string& attachmentName() const;
    Color4F color() const;

private:
    SkeletonAnimation* owner_ = nullptr;
    int slot_ = -1;
};

class SkeletonAnimation : public Node {
public:
    static constexpr int kMaxTracks = 16;

    // The skeleton of `skeletonJson` with the regions of `atlasFile` (both through the search
    // paths), every length multiplied by `scale`; null after one log line when either file is
    // missing or malformed. Files already read with the same scale are shared.
    static SkeletonAnimation* createWithFile(const std::string& skeletonJson, const std::string& atlasFile, float scale);

    // Plays `name` on `track` from its start, dropping what the track had queued. An unknown
    // name is logged and changes nothing.
    void setAnimation(int track, const std::string& name, bool loop);
    // Queues `name` after the track's last entry: `delay` seconds after that entry starts, or,
    // for a delay ≤ 0, its animation's duration plus `delay`. On an empty track, after `delay`.
    void addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // Stops every track: the skeleton returns to its setup pose.
    void clearTracks();
    // Multiplies the time of every track (negative is taken as 0).
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
    float getTimeScale() const { return timeScale_; }
    // The animation playing on `track`, or an empty string.
    const std::string& getCurrentAnimationName(int track) const;

    SkeletonBoneView findBone(const std::string& name);
    SkeletonSlotView findSlot(const std::string& name);
    const SkeletonData& getSkeletonData() const { return *data_; }

    // The bone's transform into node space and a slot's pose, as posed now.
    const AffineTransform& boneToNodeTransform(int bone);
    const SlotPose& slotPose(int slot);

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& worldTransform, uint8_t displayedOpacity) override;

    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

private:
    SkeletonTrack* trackFor(int track, const std::string& name);
    void updatePoseIfNeeded();

    std::shared_ptr<const SkeletonData> data_;
    SkeletonPose pose_;
    std::vector<SkeletonTrack> tracks_;
    float timeScale_ = 1;
    bool poseDirty_ = true;
};

} // namespace engine
