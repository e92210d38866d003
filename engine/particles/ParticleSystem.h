#pragma once
// A node that emits and draws particles as a particle file describes them (property lists in the
// particle designers' keys; docs/particle-format.md). Particles live in a pool sized when the file
// is read, step with the frame time through the node's update, and draw as one textured quad
// each. Randomness comes from the system's own generator, never from the game's draws.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// Where particles live once emitted.
enum class PositionType {
    Free,      // in the world: moving the emitter (or anything above it) leaves them where they are
    Relative,  // in the emitter's parent: they follow the parent, not the emitter's own moves
    Grouped,   // in the emitter: they move with it
};

class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1;

    // A system of the particle file (found through the search paths), active at once; null after
    // ONE log line when the file is missing or malformed.
    static ParticleSystem* create(const std::string& plistFile);
    // A system with no file yet: it emits nothing until initWithFile succeeds (scene files).
    static ParticleSystem* create();

    bool init() override;
    // Reads the file and restarts the system with it; false (logged once) leaves it unchanged.
    // The file's source position becomes the node's position.
    bool initWithFile(const std::string& plistFile);

    // ---- running ----------------------------------------------------------
    // Starts emitting afresh: the clock of the duration restarts and every particle goes.
    void resetSystem();
    // Stops emitting; the particles in flight live out their lives.
    void stopSystem();
    bool isActive() const { return active_; }
    // True once the system has stopped and its last particle has died.
    bool isFinished() const { return !active_ && count_ == 0; }
    std::size_t getParticleCount() const { return count_; }
    // When set, the system leaves its parent once it has finished.
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    // ---- tuning -----------------------------------------------------------
    // Seconds of emission after a reset; kDurationInfinity (any negative) for ever.
    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    // Particles per second; by default maxParticles / particleLifespan.
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond > 0 ? perSecond : 0; }
    float getEmissionRate() const { return emissionRate_; }
    // The most particles alive at once. Raising it above the pool grows the pool here, never
    // during a frame; lowering it drops the particles beyond the new limit.
    void setTotalParticles(std::size_t total);
    std::size_t getTotalParticles() const { return total_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    // Replays the same particles for the same seed (tests; effects that must look alike).
    void setRandomSeed(uint64_t seed) { random_.reseed(seed); }

    const ParticleConfig& getConfig() const { return config_; }
    Texture2D* getTexture() const { return texture_.get(); }
    // The blend the quads are drawn with: the file's, with a source factor of SRC_ALPHA taken as
    // ONE because textures and vertex colours are premultiplied.
    BlendFunc getBlendFunc() const;
    // Where particle `index` (0 .. count - 1) would be drawn now, in world design units.
    Vec2 getParticleWorldPosition(std::size_t index) const;

    // ---- node -------------------------------------------------------------
    // Steps with the frame from the moment it is on the stage.
    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world, uint8_t displayedOpacity) override;

    ParticleSystem();

private:
    void emitParticle(Vec2 origin);
    void stepParticle(Particle& particle, float dt) const;
    // The emitter's place now in the reference space of the position type.
    Vec2 currentOrigin(const AffineTransform& nodeToWorld) const;
    // Turns vectors of the reference space into the node's own axes.
    AffineTransform referenceToNodeLinear(const AffineTransform& nodeToWorld) const;
    // A particle in node space, given the emitter's place now and referenceToNodeLinear.
    static Vec2 nodePosition(const Particle& particle, Vec2 origin, const AffineTransform& referenceToNode);
    void finishIfDone();

    ParticleConfig config_;
    RefPtr<Texture2D> texture_;
    std::vector<Particle> pool_;
    std::size_t count_ = 0;
    std::size_t total_ = 0;
    ParticleRandom random_;
    PositionType positionType_ = PositionType::Free;
    float duration_ = kDurationInfinity;
    float emissionRate_ = 0;
    double emitCounter_ = 0;
    double elapsed_ = 0;
    bool active_ = false;
    bool autoRemoveOnFinish_ = false;
};

} // namespace engine
