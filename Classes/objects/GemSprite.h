/*
 * Declares the diamond and the loader that creates it for the scene reader. The level deals with
 * it as a LevelObject that has a weight, a value and a polygon, while Gem exposes its pulled
 * sparkle and MemberVariableAssigner receives its scene file property. Both animations are static,
 * so a change through a setter concerns every diamond.
 */
#pragma once
// A diamond: light, valuable, sparkling wherever it is.
#include <vector>

#include "Classes/objects/Gem.h"
#include "Classes/state/LevelObject.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/SceneBinding.h"

class GemSprite : public LevelObject, public Gem, public engine::MemberVariableAssigner {
public:
    static GemSprite* create() { return engine::createAutoreleased<GemSprite>(); }

    void onEnter() override;

    float getWeight() override { return 2; }
    // More with the diamond polish, read at every catch.
    float getValue() override;
    // Also starts the pulled sparkle, so a caller need not do that separately.
    void stickClaw(engine::Node* claw) override;
    void playSound() override;
    // Read exactly getNumberOfPolygonPoint() points from the result; the pointer carries no
    // length.
    engine::Vec2* getCollisionPolygon() override;
    int getNumberOfPolygonPoint() override;

    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const char* name, int value) override;
    void runPulledSparklingAnimation() override;
    // Shows the resting picture without stopping actions, so a sparkle still running can replace
    // it again.
    void restoreOriginalFrame();
    int getType() const { return type_; }

    static engine::Animation* getSparklingAnimation() { return sparklingAnimation.get(); }
    // Setting null empties the slot, and the next diamond to enter the level builds the animation
    // anew.
    static void setSparklingAnimation(engine::Animation* animation) { sparklingAnimation = animation; }
    static engine::Animation* getPulledSparklingAnimation() { return pulledSparklingAnimation.get(); }
    static void setPulledSparklingAnimation(engine::Animation* animation) { pulledSparklingAnimation = animation; }

private:
    int type_ = 0;  // kept from the scene file; nothing depends on it

    static SharedAnimation sparklingAnimation;
    static SharedAnimation pulledSparklingAnimation;
    static std::vector<engine::Vec2> points;
};

class GemSpriteLoader : public engine::SpriteLoader {
public:
    static GemSpriteLoader* loader() { return engine::createAutoreleased<GemSpriteLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return GemSprite::create(); }
};
