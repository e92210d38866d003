#pragma once
// The rig's test stage: a claw with its four parts hanging from a stand at a known pivot, on a
// plain running scene, and a clock to time what the claw does in game time.
#include <cmath>
#include <functional>
#include <string>

#include "Classes/rig/ClawNode.h"
#include "Classes/state/Level.h"
#include "GameFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace rigtest {

// Height of the rope picture: the claw stretches it from this.
constexpr float kRopeHeight = 20;

// The claw's parts as the level scene file gives them.
inline ClawNode* makeClaw()
{
    ClawNode* claw = ClawNode::create();
    claw->addChild(engine::Sprite::create(), 0, ClawNode::kLeftClawTag);
    claw->addChild(engine::Sprite::create(), 0, ClawNode::kRightClawTag);
    engine::Node* rope = engine::Node::create();
    rope->setContentSize({2, kRopeHeight});
    claw->addChild(rope, 0, ClawNode::kRopeTag);
    claw->addChild(engine::Node::create(), 0, ClawNode::kFrontPartTag);
    return claw;
}

class RigTest : public gametest::GameTest {
protected:
    engine::Size window() const { return engine::Director::getInstance().getWinSize(); }

    // A running scene with `stand` at `pivot` and the claw at the stand's origin; start() has run.
    ClawNode* stageClaw(engine::Vec2 pivot, engine::Node* stand = nullptr)
    {
        scene_ = engine::Scene::create();
        stand_ = stand ? stand : engine::Node::create();
        stand_->setPosition(pivot);
        scene_->addChild(stand_.get());
        claw_ = makeClaw();
        stand_->addChild(claw_.get());
        runScene(scene_.get());
        claw_->start();
        return claw_.get();
    }

    // Holds the claw still at `degrees`, as it would be between two frames of its swing.
    void aim(float degrees)
    {
        claw_->stopAllActions();
        claw_->setRotation(degrees);
    }

    void strength(float value) { Level::sharedLevel()->setStrengthPowerUp(value); }

    // Game seconds from now until `name` is next posted (frames run meanwhile); negative when it
    // is not posted within `limit` seconds.
    double secondsUntilPosted(const std::string& name, double limit = 20)
    {
        const std::size_t before = countPosted(name);
        const double start = now();
        while (now() - start < limit) {
            step();
            if (countPosted(name) > before) return now() - start;
        }
        return -1;
    }

    // Frames run until `done` holds (at most `limit` seconds); the game time it took.
    double secondsUntil(const std::function<bool()>& done, double limit = 20)
    {
        const double start = now();
        while (!done() && now() - start < limit) step();
        return now() - start;
    }

    void TearDown() override
    {
        claw_ = nullptr;
        stand_ = nullptr;
        scene_ = nullptr;
        GameTest::TearDown();
    }

    engine::RefPtr<engine::Scene> scene_;
    engine::RefPtr<engine::Node> stand_;
    engine::RefPtr<ClawNode> claw_;
};

// A measured time lands up to two frames after the exact one: an action run during a frame starts
// stepping in the next, and it steps with progress 0 first.
constexpr double kFrameSlack = 2.0 / 60 + 1e-4;

} // namespace rigtest
