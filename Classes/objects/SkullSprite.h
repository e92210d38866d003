/*
 * Declares a level object with fixed weight and value, and the loader that creates it for the
 * scene reader. Unlike the bone or the gold, it takes no property from the scene file.
 */
#pragma once
// A skull: worth little, light to reel in.
#include <vector>

#include "Classes/state/LevelObject.h"
#include "engine/scenefile/BaseNodeLoaders.h"

class SkullSprite : public LevelObject {
public:
    static SkullSprite* create() { return engine::createAutoreleased<SkullSprite>(); }

    void onEnter() override;

    float getWeight() override { return 2; }
    float getValue() override { return 20; }
    void playSound() override;
    // Valid indexes run from 0 to getNumberOfPolygonPoint() - 1.
    engine::Vec2* getCollisionPolygon() override;
    int getNumberOfPolygonPoint() override;

private:
    static std::vector<engine::Vec2> points;
};

class SkullSpriteLoader : public engine::SpriteLoader {
public:
    static SkullSpriteLoader* loader() { return engine::createAutoreleased<SkullSpriteLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return SkullSprite::create(); }
};
