#pragma once
// A treasure bag: its weight is a surprise at every look, and its content is drawn when it is
// brought up (dynamite, a strength bonus or money).
#include <vector>

#include "Classes/state/LevelObject.h"
#include "engine/scenefile/BaseNodeLoaders.h"

class TreasureBagSprite : public LevelObject {
public:
    // What randomItem() answers besides an amount of money.
    static constexpr int kItemDynamite = 0;
    static constexpr int kItemStrength = 1;

    static TreasureBagSprite* create() { return engine::createAutoreleased<TreasureBagSprite>(); }

    void onEnter() override;

    // A new draw at every call, from 9 down to -5.
    float getWeight() override;
    // The content is paid out on its own.
    float getValue() override { return 0; }
    // Hangs tilted from the claw.
    void stickClaw(engine::Node* claw) override;
    void playSound() override;
    engine::Vec2* getCollisionPolygon() override;
    int getNumberOfPolygonPoint() override;

    // kItemDynamite, kItemStrength, or any other value: that much money.
    int randomItem();

private:
    static std::vector<engine::Vec2> points;
};

class TreasureBagSpriteLoader : public engine::SpriteLoader {
public:
    static TreasureBagSpriteLoader* loader() { return engine::createAutoreleased<TreasureBagSpriteLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return TreasureBagSprite::create(); }
};
