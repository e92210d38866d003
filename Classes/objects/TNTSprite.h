#pragma once
// A TNT barrel: touched by the claw or caught in a dynamite blast it explodes, hiding everything
// close by and setting off the barrels among them. What is left is caught as a fragment.
#include <vector>

#include "Classes/state/LevelObject.h"
#include "engine/scenefile/BaseNodeLoaders.h"

class TNTSprite : public LevelObject {
public:
    // Objects closer than this to the explosion are blown away.
    static constexpr float kBlastRadius = 100;

    static TNTSprite* create() { return engine::createAutoreleased<TNTSprite>(); }

    void onEnter() override;

    float getWeight() override { return 2; }
    float getValue() override { return 1; }
    void playSound() override;
    engine::Vec2* getCollisionPolygon() override;
    int getNumberOfPolygonPoint() override;

    // Shows the explosion on `layer` (a node in the same space as the barrel) and, when it has
    // played, blows away the objects around it.
    void blowUp(engine::Node* layer);
    bool isBlowed() const { return blowed_; }

    // Created on first need; the level scene drops it when it leaves.
    static engine::Animation* getAnimation();
    static void setAnimation(engine::Animation* explosion) { animation = explosion; }

private:
    void blast(engine::Node* explosion);

    bool blowed_ = false;

    static SharedAnimation animation;
    static std::vector<engine::Vec2> points;
};

class TNTSpriteLoader : public engine::SpriteLoader {
public:
    static TNTSpriteLoader* loader() { return engine::createAutoreleased<TNTSpriteLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return TNTSprite::create(); }
};
