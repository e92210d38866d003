/*
 * Gives tests a stage on which level objects can enter, move, be caught and blow up, and clears
 * away what they leave in shared state. SetUp registers the frames before the scene runs, because
 * objects look their pictures up by name. A test then builds an object with make() and hangs it on
 * the stage or another parent with place(). The level's object list and the static animations of
 * the kinds outlive a test, so TearDown empties them once the objects are off the stage.
 */
#pragma once
// Level objects on a running scene, with generated frames for every picture they name, so that
// the tests do not depend on the art sheets.

#include <cstdio>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "Classes/objects/BoneSprite.h"
#include "Classes/objects/GemSprite.h"
#include "Classes/objects/GoldSprite.h"
#include "Classes/state/Level.h"
#include "Classes/objects/MouseSprite.h"
#include "Classes/objects/SkullSprite.h"
#include "Classes/objects/StoneSprite.h"
#include "Classes/objects/TNTSprite.h"
#include "Classes/objects/TreasureBagSprite.h"
#include "GameFixture.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Value.h"
#include "engine/scene/Scene.h"

namespace gametest {

// Stands in for the claw: what is added to it hangs from the claw.
class TestClaw : public engine::Node, public ClawMount {
public:
    static TestClaw* create() { return engine::createAutoreleased<TestClaw>(); }
};

class LevelObjectTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // A fixed seed makes draws from the drand48 family the same in each run.
        srand48(7);
        addFrames("gold-0-%d.png", 7);
        addFrames("gold-1-%d.png", 7);
        addFrames("pulled-gold-0-%d.png", 7);
        addFrames("pulled-gold-1-%d.png", 7);
        addFrames("diamond-%d.png", 7);
        addFrames("pulled-diamond-%d.png", 7);
        addFrames("mouse-%d.png", 8);
        addFrames("gem-mouse-%d.png", 8);
        addFrames("pulled-gem-mouse-%d.png", 8);
        addFrames("tnt-explosion-%d.png", 9);
        addFrame("TNT-fragment.png");
        stage = runScene(engine::Scene::create());
    }

    void TearDown() override
    {
        // stage is still null if SetUp stopped early. The objects leave first, while the level and
        // the shared animations are still there, and the base fixture is taken down last.
        if (stage) stage->removeAllChildren();
        Level::sharedLevel()->clear();
        dropSharedAnimations();
        GameTest::TearDown();
    }

public:
    // What the level scene does when it leaves.
    static void dropSharedAnimations()
    {
        GoldSprite::setSparklingAnimation0(nullptr);
        GoldSprite::setSparklingAnimation1(nullptr);
        GoldSprite::setPulledSparklingAnimation0(nullptr);
        GoldSprite::setPulledSparklingAnimation1(nullptr);
        GemSprite::setSparklingAnimation(nullptr);
        GemSprite::setPulledSparklingAnimation(nullptr);
        MouseSprite::setMouseRunningAnimation(nullptr);
        MouseSprite::setGemMouseRunningAnimation(nullptr);
        MouseSprite::releasePulledSparklingAnimation();
        TNTSprite::setAnimation(nullptr);
    }

    static void addFrame(const std::string& name) { enginetest::addStandInFrame(name); }
    static void addFrames(const char* format, int count) { enginetest::addStandInFrames(format, count); }
    static engine::SpriteFrame* frame(const char* name) { return engine::SpriteFrameCache::getInstance().spriteFrameByName(name); }

    // A kind made as the scene reader makes it: custom properties first, then the first frame.
    template <class T>
    T* make(std::initializer_list<std::pair<const char*, int>> properties = {}, const char* frameName = nullptr)
    {
        T* object = T::create();
        // Kinds that take no custom properties have no onAssignCustomProperty() to call, so the
        // loop is compiled for the others alone; properties given for such a kind are ignored
        // without a failure.
        if constexpr (std::is_base_of_v<engine::MemberVariableAssigner, T>) {
            for (const auto& [name, value] : properties) EXPECT_TRUE(object->onAssignCustomProperty(object, name, value)) << name;
        }
        if (frameName) object->setDisplayFrame(frame(frameName));
        return object;
    }

    template <class T>
    T* place(T* object, engine::Vec2 position, engine::Node* parent = nullptr)
    {
        // The position comes first because adding to a running parent makes the object enter at
        // once, and a mouse begins its patrol from where it stands then.
        object->setPosition(position);
        (parent ? parent : stage)->addChild(object);
        return object;
    }

    engine::Scene* stage = nullptr;
};

} // namespace gametest
