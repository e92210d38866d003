#pragma once
// A mouse running back and forth 180 units from its start, pausing at each end; type 1 carries a
// diamond.
#include <vector>

#include "Classes/objects/Gem.h"
#include "Classes/state/LevelObject.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/SceneBinding.h"

class MouseSprite : public LevelObject, public Gem, public engine::MemberVariableAssigner {
public:
    static constexpr int kTypePlain = 0;
    static constexpr int kTypeWithDiamond = 1;
    static constexpr int kRunRight = 0;
    static constexpr int kRunLeft = 1;
    // How far one run goes, and in how long.
    static constexpr float kRunDistance = 180;
    static constexpr float kRunSeconds = 4;
    // The stand at each end: the shortest, plus a drawn whole number (below kPauseSteps) of tenths.
    static constexpr float kShortestPauseSeconds = 0.5f;
    static constexpr int kPauseSteps = 5;
    static constexpr int kPauseStepsPerSecond = 10;
    static constexpr float kMeanPauseSeconds = kShortestPauseSeconds + (kPauseSteps - 1) / 2.0f / kPauseStepsPerSecond;

    static MouseSprite* create() { return engine::createAutoreleased<MouseSprite>(); }

    bool init() override;
    void onEnter() override;

    float getWeight() override;
    // A diamond-carrying mouse pays the diamond, more with the diamond polish.
    float getValue() override;
    void stickClaw(engine::Node* claw) override;
    // Silent: stickClaw plays the mouse's sound.
    void playSound() override {}
    engine::Vec2* getCollisionPolygon() override;
    int getNumberOfPolygonPoint() override;

    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const char* name, int value) override;
    void runPulledSparklingAnimation() override;
    int getType() const { return type_; }
    // The direction of the run in progress (at first the scene file's "startDir").
    int getStartDir() const { return startDir_; }
    float getPauseTime() const { return pauseTime_; }

    void restoreOriginalFrame();

    // Builds both running animations if they do not exist yet.
    static void initMouseRunningAnimation();
    static engine::Animation* getMouseRunningAnimation() { return mouseRunningAnimation.get(); }
    static void setMouseRunningAnimation(engine::Animation* animation) { mouseRunningAnimation = animation; }
    static engine::Animation* getGemMouseRunningAnimation() { return gemMouseRunningAnimation.get(); }
    static void setGemMouseRunningAnimation(engine::Animation* animation) { gemMouseRunningAnimation = animation; }
    // The pulled sparkling lives from its first use until the application ends; this lets the
    // tear-down (and tests) let it go.
    static void releasePulledSparklingAnimation() { pulledSparklingAnimation = nullptr; }

private:
    void runRight();
    void runLeft();
    void run(float dx);
    void stopShortly();
    void repeatRunning();
    engine::Animation* runningAnimation() const;
    static float drawPauseTime();

    int type_ = kTypePlain;
    int startDir_ = kRunRight;
    float pauseTime_ = 0.5f;

    static SharedAnimation mouseRunningAnimation;
    static SharedAnimation gemMouseRunningAnimation;
    static SharedAnimation pulledSparklingAnimation;
    static std::vector<engine::Vec2> points;
};

class MouseSpriteLoader : public engine::SpriteLoader {
public:
    static MouseSpriteLoader* loader() { return engine::createAutoreleased<MouseSpriteLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return MouseSprite::create(); }
};
