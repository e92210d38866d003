// Where particles go: gravity mode, radius mode, and what moving the emitter or its parent does
// to particles already emitted, for each position type.
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "particles/ParticleTestSupport.h"

namespace {

using namespace engine;

class ParticleMotionTest : public particlestest::ParticleTest {
protected:
    // A system of `file` on the stage whose one particle is born in the next frame and ages from
    // the frame after; `at` replaces the file's source position.
    ParticleSystem* systemWithOneParticle(const char* file, const Vec2* at = nullptr)
    {
        ParticleSystem* system = ParticleSystem::create(file);
        if (!system) return nullptr;
        if (at) system->setPosition(*at);
        node->addChild(system);
        system->setTotalParticles(1);
        system->setEmissionRate(60);
        step();
        return system;
    }

    // The centre of the only quad drawn in the last frame.
    Vec2 drawnCentre() const
    {
        EXPECT_EQ(drawn.quads.size(), 1u);
        return drawn.quads.empty() ? Vec2() : drawn.quads.front().centre();
    }
};

TEST_F(ParticleMotionTest, GravityModeFliesAtItsSpeedAndFallsWithGravity)
{
    // gravity.plist: emitted at (100, 200) along +x at 60 units/s, gravity (0, -100).
    ParticleSystem* system = systemWithOneParticle("gravity.plist");
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(system->getParticleCount(), 1u);
    EXPECT_TRUE(system->getParticleWorldPosition(0).fuzzyEquals({100, 200}, 1e-3f));

    for (double t : {0.5, 1.0, 1.5}) {
        step(30);
        const Vec2 expected(100 + 60 * static_cast<float>(t), 200 - 50 * static_cast<float>(t * t));
        EXPECT_TRUE(system->getParticleWorldPosition(0).fuzzyEquals(expected, 0.05f))
            << "t " << t << ": " << system->getParticleWorldPosition(0).x << ", " << system->getParticleWorldPosition(0).y;
        EXPECT_TRUE(drawnCentre().fuzzyEquals(expected, 0.05f)) << "t " << t;
    }
}

TEST_F(ParticleMotionTest, RadiusModeCirclesTheEmitterFromTheStartToTheEndRadius)
{
    // radius.plist: starts at angle 0 and radius 40, a quarter turn a second, to radius 20 in 4 s.
    const Vec2 emitter(200, 150);
    ParticleSystem* system = systemWithOneParticle("radius.plist", &emitter);
    ASSERT_NE(system, nullptr);
    struct Case {
        int frames;  // from the previous case
        Vec2 offset; // from the emitter
    };
    const Case cases[] = {{0, {40, 0}}, {60, {0, 35}}, {60, {-30, 0}}, {60, {0, -25}}};
    for (const Case& c : cases) {
        step(c.frames);
        const Vec2 offset = system->getParticleWorldPosition(0) - emitter;
        EXPECT_TRUE(offset.fuzzyEquals(c.offset, 0.05f)) << "expected " << c.offset.x << ", " << c.offset.y << "; got "
                                                         << offset.x << ", " << offset.y;
    }
}

TEST_F(ParticleMotionTest, PositionTypesDecideWhoseMovesParticlesFollow)
{
    struct Case {
        PositionType type;
        const char* name;
        Vec2 expected;  // after the emitter moves by (30, 0) and its parent by (0, 50)
    };
    const Case cases[] = {
        {PositionType::Free, "free", {60, 80}},
        {PositionType::Relative, "relative", {60, 130}},
        {PositionType::Grouped, "grouped", {90, 130}},
    };
    for (const Case& c : cases) {
        node->setPosition(50, 60);
        ParticleSystem* system = ParticleSystem::create("still.plist");  // particles that do not move
        ASSERT_NE(system, nullptr);
        system->setPosition(10, 20);
        system->setPositionType(c.type);
        node->addChild(system);
        system->setTotalParticles(1);
        system->setEmissionRate(60);
        step();
        ASSERT_TRUE(system->getParticleWorldPosition(0).fuzzyEquals({60, 80}, 1e-3f)) << c.name;

        system->setPosition(40, 20);
        node->setPosition(50, 110);
        step();
        const Vec2 where = system->getParticleWorldPosition(0);
        EXPECT_TRUE(where.fuzzyEquals(c.expected, 1e-3f)) << c.name << ": " << where.x << ", " << where.y;
        EXPECT_TRUE(drawnCentre().fuzzyEquals(c.expected, 1e-3f)) << c.name;
        system->removeFromParent();
    }
}

} // namespace
