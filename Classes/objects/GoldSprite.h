#pragma once
// A gold nugget of size 0 to 3. Odd and even sizes have their own picture and sparkle; the scene
// file scales the node for the bigger sizes.
#include <vector>

#include "Classes/state/LevelObject.h"
#include "engine/assets/Animation.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/SceneBinding.h"

class GoldSprite : public LevelObject, public engine::MemberVariableAssigner {
public:
    static GoldSprite* create() { return engine::createAutoreleased<GoldSprite>(); }

    void onEnter() override;

    float getWeight() override;
    float getValue() override;
    void stickClaw(engine::Node* claw) override;
    void playSound() override;
    engine::Vec2* getCollisionPolygon() override;
    int getNumberOfPolygonPoint() override;

    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const char* name, int value) override;
    int getSize() const { return size_; }

    // Sizes 2 and 3 sparkle once when caught; every size first stops and shows its resting frame.
    void runPulledSparklingAnimation();
    void restoreOriginalFrame();

    // Shared by every nugget of a level; "1" for odd sizes, "0" for even sizes.
    static engine::Animation* getSparklingAnimation0() { return sparklingAnimation0.get(); }
    static void setSparklingAnimation0(engine::Animation* animation) { sparklingAnimation0 = animation; }
    static engine::Animation* getSparklingAnimation1() { return sparklingAnimation1.get(); }
    static void setSparklingAnimation1(engine::Animation* animation) { sparklingAnimation1 = animation; }
    static engine::Animation* getPulledSparklingAnimation0() { return pulledSparklingAnimation0.get(); }
    static void setPulledSparklingAnimation0(engine::Animation* animation) { pulledSparklingAnimation0 = animation; }
    static engine::Animation* getPulledSparklingAnimation1() { return pulledSparklingAnimation1.get(); }
    static void setPulledSparklingAnimation1(engine::Animation* animation) { pulledSparklingAnimation1 = animation; }

private:
    // The table row of the size, so a bad size from a scene file cannot index out of range.
    int sizeIndex() const;
    bool oddSize() const { return sizeIndex() % 2 == 1; }

    // The shared animations of the size's picture, looked up each time: the level scene may drop them.
    engine::Animation* sparklingAnimation() const;
    engine::Animation* pulledSparklingAnimation() const;

    int size_ = 0;

    static SharedAnimation sparklingAnimation0;
    static SharedAnimation sparklingAnimation1;
    static SharedAnimation pulledSparklingAnimation0;
    static SharedAnimation pulledSparklingAnimation1;
    static std::vector<engine::Vec2> points;
};

class GoldSpriteLoader : public engine::SpriteLoader {
public:
    static GoldSpriteLoader* loader() { return engine::createAutoreleased<GoldSpriteLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return GoldSprite::create(); }
};
