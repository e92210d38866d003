#pragma once
// A bone, one of three pictures (boneType 0 to 2); all weigh and pay the same.
#include <vector>

#include "Classes/state/LevelObject.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/SceneBinding.h"

class BoneSprite : public LevelObject, public engine::MemberVariableAssigner {
public:
    static BoneSprite* create() { return engine::createAutoreleased<BoneSprite>(); }

    void onEnter() override;

    float getWeight() override { return 3; }
    float getValue() override { return 7; }
    void stickClaw(engine::Node* claw) override { hangFrom(claw, 8); }
    void playSound() override;
    // Empty for a boneType without a picture: such a bone cannot be caught.
    engine::Vec2* getCollisionPolygon() override;
    int getNumberOfPolygonPoint() override;

    int getBoneType() const { return boneType_; }
    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const char* name, int value) override;

private:
    int boneType_ = 0;

    static std::vector<engine::Vec2> points;
};

class BoneSpriteLoader : public engine::SpriteLoader {
public:
    static BoneSpriteLoader* loader() { return engine::createAutoreleased<BoneSpriteLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return BoneSprite::create(); }
};
