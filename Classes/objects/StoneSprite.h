#pragma once
// A stone, small (type 0) or big (type 1): heavy and nearly worthless, unless the player owns
// the rock collector's book.
#include <vector>

#include "Classes/state/LevelObject.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/SceneBinding.h"

class StoneSprite : public LevelObject, public engine::MemberVariableAssigner {
public:
    static StoneSprite* create() { return engine::createAutoreleased<StoneSprite>(); }

    void onEnter() override;

    float getWeight() override;
    // Read at every catch, so a book bought before the level counts.
    float getValue() override;
    void stickClaw(engine::Node* claw) override { hangFrom(claw, 12); }
    void playSound() override;
    // Empty for a type without a picture: such a stone cannot be caught.
    engine::Vec2* getCollisionPolygon() override;
    int getNumberOfPolygonPoint() override;

    int getType() const { return type_; }
    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const char* name, int value) override;

private:
    int type_ = 0;

    static std::vector<engine::Vec2> points;
};

class StoneSpriteLoader : public engine::SpriteLoader {
public:
    static StoneSpriteLoader* loader() { return engine::createAutoreleased<StoneSpriteLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return StoneSprite::create(); }
};
