// How many particles there are and for how long: the emission rate, the caps, lifespans, the
// duration, finishing and leaving the parent, and the system's own random numbers.
#include <cstdlib>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/particles/ParticleSystem.h"
#include "particles/ParticleTestSupport.h"

namespace {

using namespace engine;

// Counts living particles as the stage's clock runs, to pin down how rate, cap, lifespan and
// duration decide when they are born and die, and how seeds decide where they go. Systems are
// loaded and hung under the stage's node, since stepping the stage is what moves them on. Expected
// counts are rate times time, limited by the cap and by deaths.
class ParticleEmissionTest : public particlestest::ParticleTest {
protected:
    ParticleSystem* addSystem(const char* file)
    {
        ParticleSystem* system = ParticleSystem::create(file);
        if (system) node->addChild(system);
        return system;
    }
};

TEST_F(ParticleEmissionTest, EmissionFollowsTheRateUpToTheCap)
{
    // gravity.plist: maxParticles 20, particleLifespan 2, so 10 a second by default.
    struct Case {
        const char* what;
        float rate;         // 0: the file's default
        std::size_t total;  // 0: the file's maxParticles
        double seconds;
        std::size_t expected;
        std::size_t tolerance;
    };
    // A tolerance of 1 covers a birth or death falling on a frame's edge. After 5 s, 50 have been
    // born but those older than 2 s are dead, leaving 20. The capped cases are exact: 100 a second
    // overfills the pool, and nobody dies within 1 s.
    const Case cases[] = {
        {"default rate", 0, 0, 1.0, 10, 1},
        {"rate set by the game", 30, 0, 0.5, 15, 1},
        {"steady state keeps the pool full", 0, 0, 5.0, 20, 1},
        {"capped by maxParticles", 100, 0, 1.0, 20, 0},
        {"capped by setTotalParticles", 100, 5, 1.0, 5, 0},
    };
    for (const Case& c : cases) {
        ParticleSystem* system = addSystem("gravity.plist");
        ASSERT_NE(system, nullptr);
        // Read before the case overrides it: 20 particles / 2 s = 10.
        EXPECT_FLOAT_EQ(system->getEmissionRate(), 10.0f);
        if (c.rate > 0) system->setEmissionRate(c.rate);
        if (c.total > 0) system->setTotalParticles(c.total);
        runFor(c.seconds);
        EXPECT_NEAR(static_cast<double>(system->getParticleCount()), static_cast<double>(c.expected), static_cast<double>(c.tolerance)) << c.what;
        EXPECT_LE(system->getParticleCount(), system->getTotalParticles()) << c.what;
        system->removeFromParent();
    }
}

TEST_F(ParticleEmissionTest, ParticlesDieAtTheEndOfTheirLifespan)
{
    ParticleSystem* system = addSystem("gravity.plist");  // lifespan 2 s, no variance
    system->setTotalParticles(1);
    system->setEmissionRate(60);
    step();
    ASSERT_EQ(system->getParticleCount(), 1u);
    // Without this, a rate of 60 would replace the particle as soon as it died and the count would
    // not settle at 0.
    system->stopSystem();  // the one particle lives out its life

    runFor(1.9);
    EXPECT_EQ(system->getParticleCount(), 1u);
    runFor(0.2);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_TRUE(system->isFinished());
}

TEST_F(ParticleEmissionTest, TheDurationStopsEmissionAndAFinishedSystemMayLeaveItsParent)
{
    for (bool autoRemove : {false, true}) {
        // The reference keeps the system alive for the checks after it has left its parent.
        RefPtr<ParticleSystem> system = addSystem("gravity.plist");  // 10 a second, 2 s each
        system->setDuration(0.5f);
        system->setAutoRemoveOnFinish(autoRemove);

        runFor(0.55);
        EXPECT_FALSE(system->isActive());
        const std::size_t emitted = system->getParticleCount();
        EXPECT_NEAR(static_cast<double>(emitted), 5.0, 1.0);
        // Now at 1.55 s: even the oldest particle is younger than 2 s, so a changed count could
        // only mean a late birth.
        runFor(1.0);
        EXPECT_EQ(system->getParticleCount(), emitted) << "nothing more is emitted, nothing has died yet";

        // Now at 3.05 s: the last births, at about 0.5 s, were over by about 2.5 s.
        runFor(1.5);
        EXPECT_TRUE(system->isFinished());
        EXPECT_EQ(system->getParent() != nullptr, !autoRemove) << "autoRemove " << autoRemove;

        if (!autoRemove) {
            system->resetSystem();
            EXPECT_TRUE(system->isActive());
            runFor(0.3);
            EXPECT_GT(system->getParticleCount(), 0u) << "a reset system emits again";
            system->removeFromParent();
        }
    }
}

TEST_F(ParticleEmissionTest, ResetRemovesEveryParticleAndRestartsTheDuration)
{
    ParticleSystem* system = addSystem("gravity.plist");
    system->setDuration(1.0f);
    runFor(0.8);
    ASSERT_GT(system->getParticleCount(), 0u);
    system->resetSystem();
    EXPECT_EQ(system->getParticleCount(), 0u);
    // 1.6 s in all, past the 1 s duration, so a reset that kept the elapsed time would leave the
    // system inactive here.
    runFor(0.8);
    EXPECT_TRUE(system->isActive()) << "the duration counts from the reset";
}

std::vector<Vec2> positionsAfterSecond(ParticleSystem* system)
{
    std::vector<Vec2> positions;
    for (std::size_t i = 0; i < system->getParticleCount(); ++i) positions.push_back(system->getParticleWorldPosition(i));
    return positions;
}

TEST_F(ParticleEmissionTest, TheSameSeedReplaysTheSameParticles)
{
    ParticleSystem* first = addSystem("spread.plist");
    ParticleSystem* second = addSystem("spread.plist");
    ParticleSystem* other = addSystem("spread.plist");
    // Seeded before the first frame, so no particle is born from another sequence. All three then
    // run through the same frames and differ by seed alone.
    first->setRandomSeed(42);
    second->setRandomSeed(42);
    other->setRandomSeed(43);
    runFor(1.0);

    const std::vector<Vec2> positions = positionsAfterSecond(first);
    // Two empty lists would also compare equal, so enough particles must exist first.
    ASSERT_GT(positions.size(), 5u);
    EXPECT_EQ(positionsAfterSecond(second), positions);
    EXPECT_NE(positionsAfterSecond(other), positions);
}

TEST_F(ParticleEmissionTest, ParticlesNeverDrawFromTheGamesRandomSequence)
{
    // The level's deals come from lrand48: sparkles must not shift them.
    srand48(2024);
    const long expected = lrand48();
    // Seeding again puts the sequence back at its start. A single draw by the particles would make
    // the next lrand48 return a later value than the one noted.
    srand48(2024);
    ParticleSystem* system = addSystem("spread.plist");
    runFor(1.0);
    // Proves that particles were born, without which the check below would show nothing.
    ASSERT_GT(system->getParticleCount(), 0u);
    EXPECT_EQ(lrand48(), expected);
}

} // namespace
