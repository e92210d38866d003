#pragma once
// The whole rig on a plain scene: a winch at a pivot with the miner (playing a stand-in skeleton
// with the ten pose names) and the claw, and a catch whose weight draws can be scripted.
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

#include "Classes/rig/MinerSprite.h"
#include "Classes/rig/MiningMachineNode.h"
#include "claw_fixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace rigtest {

// A catch that answers each weight question with the next scripted weight (the last one repeats)
// and notes what the rig asked of it.
class ScriptedCatch : public LevelObject {
public:
    static ScriptedCatch* create(std::deque<float> weights)
    {
        ScriptedCatch* object = engine::createAutoreleased<ScriptedCatch>();
        object->weights_ = std::move(weights);
        return object;
    }

    float getWeight() override
    {
        ++weightQuestions;
        const float weight = weights_.front();
        if (weights_.size() > 1) weights_.pop_front();
        return weight;
    }
    float getValue() override { return 100; }
    void playSound() override { ++soundsPlayed; }
    void stickClaw(engine::Node* claw) override { stuckTo = claw; }
    engine::Vec2* getCollisionPolygon() override { return nullptr; }
    int getNumberOfPolygonPoint() override { return 0; }

    int weightQuestions = 0;
    int soundsPlayed = 0;
    engine::Node* stuckTo = nullptr;

private:
    std::deque<float> weights_;
};

class WinchTest : public RigTest {
protected:
    static constexpr float kPivotY = 280;

    void SetUp() override
    {
        RigTest::SetUp();
        writeMinerSkeleton();
    }

    // The winch at the middle of the window with miner and claw, as the playing loop wires it.
    MiningMachineNode* stageWinch()
    {
        winch_ = MiningMachineNode::create();
        miner_ = MinerSprite::create();
        winch_->addChild(miner_.get());
        stageClaw({window().width / 2, kPivotY}, winch_.get());
        winch_->setMinerSpr(miner_.get());
        winch_->setClawNode(claw_.get());
        return winch_.get();
    }

    std::string pose() const
    {
        engine::SkeletonAnimation* skeleton = miner_->getSkeleton();
        return skeleton ? skeleton->getCurrentAnimationName(0) : "(no skeleton)";
    }

    void TearDown() override
    {
        winch_ = nullptr;
        miner_ = nullptr;
        RigTest::TearDown();
    }

    engine::RefPtr<MiningMachineNode> winch_;
    engine::RefPtr<MinerSprite> miner_;

private:
    // The art's skeleton may not exist yet: the test brings one with the same names.
    void writeMinerSkeleton()
    {
        const std::filesystem::path dir(dataDir());
        std::filesystem::create_directories(dir / "spine");
        std::filesystem::copy_file(std::string(QZ_TEST_DATA_DIR) + "/skeleton/hero.png", dir / "miner.png");
        std::string animations;
        for (const char* name : {"miner-dig", "miner-strong", "miner-throw", "miner-wait", "miner-appear", "miner-disappear",
                                 "miner-pull-light", "miner-pull-heavy", "miner-sad", "miner-happy"}) {
            if (!animations.empty()) animations += ",\n";
            animations += std::string("    \"") + name +
                          "\": { \"bones\": { \"root\": { \"rotate\": [ { \"time\": 0, \"angle\": 0 }, { \"time\": 0.5, \"angle\": 10 } ] } } }";
        }
        std::ofstream(dir / "spine" / "miner.json")
            << "{\n  \"skeleton\": { \"hash\": \"test\", \"version\": \"3.6\", \"width\": 40, \"height\": 40 },\n"
               "  \"bones\": [ { \"name\": \"root\" } ],\n  \"slots\": [],\n  \"skins\": { \"default\": {} },\n"
               "  \"animations\": {\n" << animations << "\n  }\n}\n";
        std::ofstream(dir / "miner.atlas") << "\nminer.png\nsize: 16,16\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
                                              "body\n  rotate: false\n  xy: 0, 0\n  size: 8, 8\n  orig: 8, 8\n  offset: 0, 0\n  index: -1\n";
        engine::FileUtils::getInstance().setSearchPaths({dataDir()});
    }
};

} // namespace rigtest
