/*
 * Shows the miner through a child skeleton and turns pose codes into named animations. The
 * skeleton is made on first entering the stage; before that, runAnimation() does nothing. While on
 * stage the miner also listens for a missed shot and starts the light pull by itself.
 */
#include "Classes/rig/MinerSprite.h"

#include <iterator>

#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

// Entries must stand in the order of MinerSprite::Pose: code 6, PULL_LIGHT, picks
// "miner-pull-light", which loops.
struct PoseAnimation {
    const char* name;
    bool loop;
};

// Indexed by pose code.
constexpr PoseAnimation kPoses[] = {
    {"miner-dig", false},        {"miner-strong", false},    {"miner-throw", false},
    {"miner-wait", false},       {"miner-appear", true},     {"miner-disappear", true},
    {"miner-pull-light", true},  {"miner-pull-heavy", true}, {"miner-sad", false},
    {"miner-happy", false},
};

} // namespace

void MinerSprite::onEnter()
{
    engine::Sprite::onEnter();
    // The skeleton is made once: a miner that enters the stage again keeps its own.
    if (!skeleton_) {
        skeleton_ = engine::SkeletonAnimation::createWithFile("spine/miner.json", "miner.atlas", kSkeletonScale);
        if (skeleton_) addChild(skeleton_);
        else engine::log("MinerSprite: no miner skeleton, the miner stays invisible");
    }
    engine::NotificationCenter::getInstance().addObserver(this, "miss-dig-notification",
                                                          [this](engine::Ref*) { runAnimation(PULL_LIGHT); });
}

void MinerSprite::onExit()
{
    // The callback captures this, so it must not stay registered once the miner has left.
    engine::NotificationCenter::getInstance().removeObserver(this, "miss-dig-notification");
    engine::Sprite::onExit();
}

void MinerSprite::runAnimation(int pose)
{
    if (pose < 0 || pose >= static_cast<int>(std::size(kPoses)) || !skeleton_) return;
    skeleton_->setAnimation(0, kPoses[pose].name, kPoses[pose].loop);
}
