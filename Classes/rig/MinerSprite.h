#pragma once
// The miner on the winch: a skeleton animation with a fixed set of named poses.
#include "engine/scene/Sprite.h"
#include "engine/scenefile/BaseNodeLoaders.h"

namespace engine {
class SkeletonAnimation;
}

class MinerSprite : public engine::Sprite {
public:
    enum Pose {
        DIG = 0,
        STRONG = 1,
        THROW = 2,
        WAIT = 3,
        APPEAR = 4,
        DISAPPEAR = 5,
        PULL_LIGHT = 6,
        PULL_HEAVY = 7,
        SAD = 8,
        HAPPY = 9,
    };

    static constexpr float kSkeletonScale = 0.25f;

    static MinerSprite* create() { return engine::createAutoreleased<MinerSprite>(); }

    void onEnter() override;
    void onExit() override;

    // Plays the pose on track 0, replacing what plays there; an unknown code does nothing.
    void runAnimation(int pose);

    // Null until the miner has entered the stage, and when the skeleton files cannot be read.
    engine::SkeletonAnimation* getSkeleton() const { return skeleton_; }

private:
    engine::SkeletonAnimation* skeleton_ = nullptr;  // a child: the child list keeps it
};

class MinerSpriteLoader : public engine::SpriteLoader {
public:
    static MinerSpriteLoader* loader() { return engine::createAutoreleased<MinerSpriteLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return MinerSprite::create(); }
};
