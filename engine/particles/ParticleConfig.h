#pragma once
// What a particle file says, checked and in engine terms. The files are the property lists that
// particle designers export (the usual keys: maxParticles, particleLifespan, emitterType, ...);
// docs/particle-format.md lists them with their defaults.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Dictionary;

enum class EmitterMode { Gravity, Radius };

struct ParticleConfig {
    // A hostile file must not make us allocate without bound.
    static constexpr int kMaxParticlesLimit = 10000;

    int maxParticles = 0;
    float duration = -1;          // seconds; negative: emits until stopped
    EmitterMode mode = EmitterMode::Gravity;

    float angle = 0, angleVariance = 0;               // degrees, counter-clockwise from +x
    float lifespan = 0, lifespanVariance = 0;         // seconds
    float startSize = 0, startSizeVariance = 0;       // design units
    float finishSize = -1, finishSizeVariance = 0;    // negative: the start size throughout
    float rotationStart = 0, rotationStartVariance = 0;  // degrees, clockwise
    float rotationEnd = 0, rotationEndVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F finishColor, finishColorVariance{0, 0, 0, 0};
    Vec2 sourcePosition, sourcePositionVariance;
    BlendFunc blend = BlendFunc::alphaNonPremultiplied();

    // Gravity mode: particles fly off and accelerate.
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    // Radius mode: particles circle the emitter, from the start radius to the end radius.
    float startRadius = 0, startRadiusVariance = 0;   // "maxRadius"
    float endRadius = 0, endRadiusVariance = 0;       // "minRadius"
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;  // degrees, counter-clockwise

    std::string textureFileName;
    // The image carried in the file (still compressed as it was stored), if any, and whether the
    // text of it was not base64 (reported only if the image is needed).
    std::vector<uint8_t> embeddedImage;
    bool embeddedImageUnreadable = false;
    // Set when the file says its image is stored upside down (yCoordFlipped = -1).
    bool textureFlipped = false;

    // The configuration of a particle file's root dictionary; nothing, after ONE log line naming
    // `fileName` and the first fault, when a required key is missing or a value is wrong.
    static std::optional<ParticleConfig> fromDictionary(const Dictionary& dictionary, const std::string& fileName);

    // Particles per second when the game sets no rate: enough to keep the pool full.
    float defaultEmissionRate() const { return lifespan > 0 ? static_cast<float>(maxParticles) / lifespan : 0; }
};

// The blend factor of an OpenGL blend enum number as particle files store it (0 ZERO, 1 ONE,
// 770 SRC_ALPHA, 771 ONE_MINUS_SRC_ALPHA, ...); nothing for other numbers.
std::optional<BlendFactor> blendFactorFromGlEnum(int value);

} // namespace engine
