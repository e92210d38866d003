#pragma once
// The common interface of everything the claw can catch. The level's objects form one chain, in
// the order they entered the stage, through their successor links (set only by the level state).
#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

class LevelObject : public engine::Sprite {
public:
    // How heavy the object is to reel in.
    virtual float getWeight() = 0;
    // The money paid when it is brought up.
    virtual float getValue() = 0;
    // The catch sound.
    virtual void playSound() = 0;
    // The collision outline in world space and its number of points.
    virtual engine::Vec2* getCollisionPolygon() = 0;
    virtual int getNumberOfPolygonPoint() = 0;

    virtual LevelObject* getSuccessor() const { return successor_; }
    virtual void setSuccessor(LevelObject* successor) { successor_ = successor; }

private:
    LevelObject* successor_ = nullptr;  // not owned: the level's object list keeps every object alive
};
