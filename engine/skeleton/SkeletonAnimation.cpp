/*
 * Plays animations on numbered tracks and works out the skeleton's pose only when someone asks for
 * it. Changing a track or advancing time just sets poseDirty_; the next read of a bone or slot
 * goes through updatePoseIfNeeded(), which rebuilds the whole pose, and further reads reuse it.
 * Bone and slot views hold the node and an index and ask again on each call, so a view kept across
 * frames follows the animation. The skeleton data is shared between nodes, while pose, tracks and
 * time scale belong to one node.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "engine/base/AssetProblems.h"
#include "engine/base/Log.h"
#include "engine/base/PortableMath.h"
#include "engine/skeleton/SkeletonDataCache.h"

namespace engine {

namespace {
// Getters that return a reference need an empty string that outlives the call; a temporary would
// leave the caller with a dangling reference.
const std::string kNoName;
} // namespace

// ---- views ---------------------------------------------------------------

AffineTransform SkeletonBoneView::transform() const
{
    // A view without an owner reads as identity: position (0, 0), no rotation, scale 1.
    return owner_ ? owner_->boneToNodeTransform(bone_) : AffineTransform::identity();
}

float SkeletonBoneView::rotation() const
{
    // The skeleton turns counter-clockwise, nodes clockwise.
    const AffineTransform t = transform();
    // (a, b) is where the bone's x axis ends up. A quarter turn counter-clockwise gives a = 0, b =
    // 1, so atan2 yields 90° and the result is -90.
    return -radiansToDegrees(pmath::atan2(t.b, t.a));
}

// The length of the transformed x axis, so it cannot be negative. A bone flipped along x (a = -2,
// d = 1) reads as scaleX 2, scaleY -1 and a half turn.
float SkeletonBoneView::scaleX() const
{
    const AffineTransform t = transform();
    return std::sqrt(t.a * t.a + t.b * t.b);
}

float SkeletonBoneView::scaleY() const
{
    const AffineTransform t = transform();
    const float sx = std::sqrt(t.a * t.a + t.b * t.b);
    // The determinant carries the sign of a mirrored bone: a = 2, d = -3 gives -6 / 2 = -3. With a
    // collapsed x axis there is nothing to divide by, so the plain length of the y axis is used,
    // without a sign.
    return sx > 0 ? (t.a * t.d - t.b * t.c) / sx : std::sqrt(t.c * t.c + t.d * t.d);
}

const std::string& SkeletonSlotView::attachmentName() const
{
    if (!owner_) return kNoName;
    const int attachment = owner_->slotPose(slot_).attachment;
    if (attachment < 0) return kNoName;
    // The pose stores an index into this slot's own attachment list, so the name has to be looked
    // up in the same slot.
    return owner_->getSkeletonData().slots[static_cast<std::size_t>(slot_)].attachments[static_cast<std::size_t>(attachment)].name;
}

Color4F SkeletonSlotView::color() const { return owner_ ? owner_->slotPose(slot_).color : Color4F{}; }

// ---- node ----------------------------------------------------------------

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonJson, const std::string& atlasFile,
                                                     float scale)
{
    std::shared_ptr<const SkeletonData> data = SkeletonDataCache::getInstance().load(skeletonJson, atlasFile, scale);
    if (!data) return nullptr;
    auto* node = new SkeletonAnimation(std::move(data));
    node->autorelease();
    return node;
}

// data_ must stay declared before pose_ in the class: members are initialised in declaration
// order, and pose_ reads *data_. The parameter is already moved from by then.
SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)), pose_(*data_)
{
    setContentSize(data_->size);
}

// Grows tracks_ on demand: asking for track 3 first creates tracks 0 to 3. The pointer is good
// only until the next call that grows the vector, so use it at once and do not store it.
SkeletonTrack* SkeletonAnimation::trackFor(int track, const std::string& name)
{
    if (track < 0 || track >= kMaxTracks) {
        log("skeleton %s: track %d for '%s' is outside 0..%d", data_->jsonPath.c_str(), track, name.c_str(), kMaxTracks - 1);
        return nullptr;
    }
    if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
    return &tracks_[static_cast<std::size_t>(track)];
}

void SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop)
{
    // Looked up before trackFor, so an unknown name does not create a track.
    const AnimationData* animation = data_->findAnimation(name);
    if (!animation) {
        logAssetProblem("skeleton %s: no animation named '%s'", data_->jsonPath.c_str(), name.c_str());
        return;
    }
    if (SkeletonTrack* entries = trackFor(track, name)) {
        entries->set(*animation, loop);
        poseDirty_ = true;
    }
}

void SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay)
{
    const AnimationData* animation = data_->findAnimation(name);
    if (!animation) {
        logAssetProblem("skeleton %s: no animation named '%s'", data_->jsonPath.c_str(), name.c_str());
        return;
    }
    if (SkeletonTrack* entries = trackFor(track, name)) {
        entries->add(*animation, loop, delay);
        poseDirty_ = true;
    }
}

void SkeletonAnimation::clearTracks()
{
    // The emptied tracks stay in the vector; having no current entry, they are skipped when the
    // pose is rebuilt.
    for (SkeletonTrack& track : tracks_) track.clear();
    poseDirty_ = true;
}

const std::string& SkeletonAnimation::getCurrentAnimationName(int track) const
{
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return kNoName;
    const SkeletonTrackEntry* entry = tracks_[static_cast<std::size_t>(track)].current();
    return entry ? entry->animation->name : kNoName;
}

// Searches by name, so callers that need a bone every frame should keep the view.
SkeletonBoneView SkeletonAnimation::findBone(const std::string& name)
{
    const int bone = data_->findBone(name);
    return bone < 0 ? SkeletonBoneView() : SkeletonBoneView(this, bone);
}

SkeletonSlotView SkeletonAnimation::findSlot(const std::string& name)
{
    const int slot = data_->findSlot(name);
    return slot < 0 ? SkeletonSlotView() : SkeletonSlotView(this, slot);
}

// Needs a valid index, not the -1 of a failed search. The reference points into pose_, so its
// value changes with the next rebuild.
const AffineTransform& SkeletonAnimation::boneToNodeTransform(int bone)
{
    updatePoseIfNeeded();
    return pose_.boneWorld(static_cast<std::size_t>(bone));
}

const SlotPose& SkeletonAnimation::slotPose(int slot)
{
    updatePoseIfNeeded();
    return pose_.slot(static_cast<std::size_t>(slot));
}

void SkeletonAnimation::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt)
{
    const double seconds = static_cast<double>(dt) * timeScale_;
    for (SkeletonTrack& track : tracks_) track.advance(seconds);
    // The pose is not computed here, so several updates without a read cost a single rebuild.
    poseDirty_ = true;
}

void SkeletonAnimation::updatePoseIfNeeded()
{
    if (!poseDirty_) return;
    // Starting from setup each time keeps values from a cleared or replaced animation from
    // lingering.
    pose_.setToSetup();
    for (const SkeletonTrack& track : tracks_) {
        if (const SkeletonTrackEntry* entry = track.current()) pose_.apply(*entry->animation, track.animationTime());
    }
    // Must follow the last track, because world transforms are derived from the local values the
    // tracks have just set.
    pose_.updateWorldTransforms();
    poseDirty_ = false;
}

} // namespace engine
