#pragma once
// One live particle of a system's pool. Plain data: the pool is sized once and reused.
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

struct Particle {
    // Where the emitter was when it was born, in the reference space of the system's position
    // type (the world, the node's parent, or the node itself).
    Vec2 origin;
    // Where it is now, from that origin, along the node's own axes.
    Vec2 offset;
    float timeToLive = 0;

    Color4F color;
    Color4F deltaColor;   // per second
    float size = 0;
    float deltaSize = 0;
    float rotation = 0;   // degrees, clockwise
    float deltaRotation = 0;

    // Gravity mode.
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;

    // Radius mode: it circles `centre` (its birth offset) at `radius`.
    Vec2 centre;
    float angle = 0;      // degrees, counter-clockwise
    float degreesPerSecond = 0;
    float radius = 0;
    float deltaRadius = 0;
};

} // namespace engine
