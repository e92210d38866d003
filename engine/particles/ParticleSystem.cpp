/*
 * Turns a particle file into a configuration and a pool, then ages, emits and moves particles as
 * update() runs. The live particles are the first count_ slots of pool_, in no fixed order, and
 * total_ caps them without exceeding the pool's size. A particle keeps its offset from the emitter
 * and the emitter's origin at birth, so finding its place means combining both with the emitter's
 * present place, through currentOrigin() and referenceToNodeLinear(). Random draws are taken only
 * at birth.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/PropertyList.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/AssetProblems.h"
#include "engine/base/PortableMath.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/particles/ParticleTexture.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Systems made without a seed still differ from each other, and a run replays exactly.
uint64_t nextDefaultSeed()
{
    // Counts up from 1, so a replay gets the same seeds only when systems are constructed in the
    // same order.
    static uint64_t systemsCreated = 0;
    return ++systemsCreated;
}

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

Vec2 unitVector(float degrees)
{
    const float radians = degreesToRadians(degrees);
    return {pmath::cos(radians), pmath::sin(radians)};
}

// Leaves scale and rotation, which is what a difference between two points needs; a shift would
// displace it.
AffineTransform withoutTranslation(AffineTransform t)
{
    t.tx = t.ty = 0;
    return t;
}

} // namespace

ParticleSystem::ParticleSystem() : random_(nextDefaultSeed()) {}

ParticleSystem* ParticleSystem::create() { return createAutoreleased<ParticleSystem>(); }

ParticleSystem* ParticleSystem::create(const std::string& plistFile)
{
    auto* system = new ParticleSystem();
    if (!system->init() || !system->initWithFile(plistFile)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

bool ParticleSystem::init() { return Node::init(); }

// Each step that can return false comes before the first member is written, so a failed reload
// cannot leave the system half changed.
bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    const FileUtils& files = FileUtils::getInstance();
    const std::string fullPath = files.fullPathForFilename(plistFile);
    if (fullPath.empty()) {
        logAssetProblem("particle file %s: not found", plistFile.c_str());
        return false;
    }
    const std::optional<std::string> text = files.readText(fullPath);
    if (!text) {
        logAssetProblem("particle file %s: cannot be read", plistFile.c_str());
        return false;
    }
    // The property-list reader names the file and the fault itself.
    const Dictionary* dictionary = PropertyList::readDictionaryFromString(*text, fullPath);
    if (!dictionary) return false;
    std::optional<ParticleConfig> config = ParticleConfig::fromDictionary(*dictionary, plistFile);
    if (!config) return false;

    // A missing image is logged there; the system still runs, and draws nothing.
    texture_ = loadParticleTexture(*config, fullPath, plistFile);
    config_ = std::move(*config);
    total_ = static_cast<std::size_t>(config_.maxParticles);
    // A reload may make the pool shorter than the old count_, so resetSystem() has to zero that
    // before anything indexes the pool again.
    pool_.assign(total_, Particle{});
    duration_ = config_.duration;
    emissionRate_ = config_.defaultEmissionRate();
    setPosition(config_.sourcePosition);
    resetSystem();
    return true;
}

// ---- running -------------------------------------------------------------------

void ParticleSystem::resetSystem()
{
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    // The slots keep their old data until emitParticle() reuses them. random_ is not reseeded, so
    // a reset carries on its sequence.
    count_ = 0;
}

void ParticleSystem::stopSystem()
{
    active_ = false;
    emitCounter_ = 0;
}

void ParticleSystem::setTotalParticles(std::size_t total)
{
    // The pool never shrinks here: with 100 slots and 70 alive, a total of 40 keeps the slots and
    // drops particles 40 to 69, not necessarily the youngest.
    total = std::min<std::size_t>(total, ParticleConfig::kMaxParticlesLimit);
    if (total > pool_.size()) pool_.resize(total);
    count_ = std::min(count_, total);
    total_ = total;
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt)
{
    // Age first: a particle born in this frame starts ageing in the next one.
    for (std::size_t i = 0; i < count_;) {
        Particle& particle = pool_[i];
        particle.timeToLive -= dt;
        if (particle.timeToLive <= 0) {
            // The last live particle fills the gap and i stays put so that it is aged too: with
            // three alive and slot 0 dead, slot 2 moves to 0 and slot 0 is checked again.
            particle = pool_[--count_];
            continue;
        }
        stepParticle(particle, dt);
        ++i;
    }

    if (active_) {
        if (emissionRate_ > 0) {
            const double interval = 1.0 / emissionRate_;
            // At 50 per second the interval is 0.02 s: frames of 1/60 s bank 0.0167, then 0.0333,
            // which emits one and carries 0.0133 over. Time that starts with a full pool is not
            // banked.
            if (count_ < total_) emitCounter_ += dt;
            const Vec2 origin = currentOrigin(nodeToWorldTransform());
            while (count_ < total_ && emitCounter_ >= interval) {
                emitParticle(origin);
                emitCounter_ -= interval;
            }
        }
        elapsed_ += dt;
        // Checked after emission, so the frame that reaches the limit still emits; a duration of 0
        // gives one update.
        if (duration_ >= 0 && elapsed_ >= duration_) stopSystem();
    }
    finishIfDone();
}

void ParticleSystem::finishIfDone()
{
    if (!autoRemoveOnFinish_ || !isFinished() || !getParent()) return;
    // Still inside our own update: live until the end of the frame.
    retain();
    removeFromParent();
    autorelease();
}

// Needs count_ < total_, which the loop in update() checks. Each vary() call takes one draw even
// at zero variance, so the order of these statements is part of what a seed replays.
void ParticleSystem::emitParticle(Vec2 origin)
{
    const ParticleConfig& c = config_;
    Particle& p = pool_[count_++];
    auto vary = [this](float base, float variance) { return base + variance * random_.signedUnit(); };

    p.origin = origin;
    p.timeToLive = std::max(0.0f, vary(c.lifespan, c.lifespanVariance));
    // Turns a change over the whole life into a rate: a 2 s life gives 0.5, so red going from 1 to
    // 0.2 changes by -0.4 a second. A life of 0 gets no change instead of a division by zero.
    const float perSecond = p.timeToLive > 0 ? 1.0f / p.timeToLive : 0.0f;
    const Vec2 birth(c.sourcePositionVariance.x * random_.signedUnit(), c.sourcePositionVariance.y * random_.signedUnit());

    const Color4F start{clamp01(vary(c.startColor.r, c.startColorVariance.r)), clamp01(vary(c.startColor.g, c.startColorVariance.g)),
                        clamp01(vary(c.startColor.b, c.startColorVariance.b)), clamp01(vary(c.startColor.a, c.startColorVariance.a))};
    const Color4F end{clamp01(vary(c.finishColor.r, c.finishColorVariance.r)), clamp01(vary(c.finishColor.g, c.finishColorVariance.g)),
                      clamp01(vary(c.finishColor.b, c.finishColorVariance.b)), clamp01(vary(c.finishColor.a, c.finishColorVariance.a))};
    p.color = start;
    p.deltaColor = {(end.r - start.r) * perSecond, (end.g - start.g) * perSecond, (end.b - start.b) * perSecond,
                    (end.a - start.a) * perSecond};

    p.size = std::max(0.0f, vary(c.startSize, c.startSizeVariance));
    // A negative finish size keeps the birth size and takes no draw.
    p.deltaSize = c.finishSize < 0 ? 0.0f : (std::max(0.0f, vary(c.finishSize, c.finishSizeVariance)) - p.size) * perSecond;
    p.rotation = vary(c.rotationStart, c.rotationStartVariance);
    p.deltaRotation = (vary(c.rotationEnd, c.rotationEndVariance) - p.rotation) * perSecond;

    const float angle = vary(c.angle, c.angleVariance);
    if (c.mode == EmitterMode::Gravity) {
        p.offset = birth;
        p.velocity = unitVector(angle) * vary(c.speed, c.speedVariance);
        p.radialAcceleration = vary(c.radialAcceleration, c.radialAccelerationVariance);
        p.tangentialAcceleration = vary(c.tangentialAcceleration, c.tangentialAccelerationVariance);
    } else {
        // Here the position variance moves the centre of the orbit. The offset is set at once
        // because the particle can be drawn before its first step.
        p.centre = birth;
        p.angle = angle;
        p.degreesPerSecond = vary(c.rotatePerSecond, c.rotatePerSecondVariance);
        p.radius = vary(c.startRadius, c.startRadiusVariance);
        p.deltaRadius = (vary(c.endRadius, c.endRadiusVariance) - p.radius) * perSecond;
        p.offset = p.centre + unitVector(p.angle) * p.radius;
    }
}

void ParticleSystem::stepParticle(Particle& p, float dt) const
{
    if (config_.mode == EmitterMode::Gravity) {
        // Radial pushes away from where the emitter was at birth; tangential turns counter-clockwise.
        const Vec2 radial = p.offset.normalized();
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 acceleration = config_.gravity + radial * p.radialAcceleration + tangential * p.tangentialAcceleration;
        // Exact for a constant acceleration, so plain gravity lands where the formula says.
        p.offset += p.velocity * dt + acceleration * (0.5f * dt * dt);
        // Comes after the offset, which needs the velocity from the start of the step: from rest
        // at -100, two steps of 0.5 s reach -12.5 and then -50.
        p.velocity += acceleration * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.offset = p.centre + unitVector(p.angle) * p.radius;
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    // Only the size is held in range here; draw() clamps the colour.
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

// ---- where particles are ---------------------------------------------------------

Vec2 ParticleSystem::currentOrigin(const AffineTransform& nodeToWorld) const
{
    // Grouped gives a zero origin at birth and later, so the correction in nodePosition()
    // vanishes.
    switch (positionType_) {
    case PositionType::Free: return nodeToWorld.apply(Vec2());
    case PositionType::Relative: return nodeToParentTransform().apply(Vec2());
    case PositionType::Grouped: break;
    }
    return {};
}

AffineTransform ParticleSystem::referenceToNodeLinear(const AffineTransform& nodeToWorld) const
{
    switch (positionType_) {
    case PositionType::Free: return withoutTranslation(nodeToWorld.inverted());
    case PositionType::Relative: return withoutTranslation(nodeToParentTransform().inverted());
    case PositionType::Grouped: break;
    }
    return AffineTransform::identity();
}

// For a Free emitter scaled by 2 that moved 10 right since the birth, the difference (-10, 0)
// becomes (-5, 0) in node axes, and the world transform doubles it back.
Vec2 ParticleSystem::nodePosition(const Particle& particle, Vec2 origin, const AffineTransform& referenceToNode)
{
    // Where the emitter has gone since the birth, undone: the particle stays in its reference space.
    return particle.offset + referenceToNode.apply(particle.origin - origin);
}

Vec2 ParticleSystem::getParticleWorldPosition(std::size_t index) const
{
    if (index >= count_) return {};
    const AffineTransform world = nodeToWorldTransform();
    return world.apply(nodePosition(pool_[index], currentOrigin(world), referenceToNodeLinear(world)));
}

BlendFunc ParticleSystem::getBlendFunc() const
{
    BlendFunc blend = config_.blend;
    const bool premultiplied = !texture_ || texture_->hasPremultipliedAlpha();
    // Premultiplied colours already carry their alpha; a second multiplication would turn
    // half-covered white from 0.5 into 0.25.
    if (premultiplied && blend.src == BlendFactor::SrcAlpha) blend.src = BlendFactor::One;
    return blend;
}

} // namespace engine
