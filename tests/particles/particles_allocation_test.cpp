// Particles live in a pool sized when the file is read: a running system allocates nothing per
// frame, however many particles are born and die.
#include <cstdlib>
#include <new>

#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "particles/ParticleTestSupport.h"

namespace {
std::size_t gAllocations = 0;
}

// Counts every allocation of this test program. Every plain form is replaced, so that memory
// always goes back the way it came (the sanitizer checks that).
namespace {
void* countedAllocation(std::size_t size) noexcept
{
    ++gAllocations;
    return std::malloc(size ? size : 1);
}

// Never inlined: where GCC 12 (with the sanitizer) sees this free() inlined beside an object
// made by operator new, it takes the pair for mismatched, not knowing that our new uses malloc.
[[gnu::noinline]] void countedRelease(void* memory) noexcept { std::free(memory); }
} // namespace

void* operator new(std::size_t size)
{
    if (void* memory = countedAllocation(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    if (void* memory = countedAllocation(size)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return countedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return countedAllocation(size); }
void operator delete(void* memory) noexcept { countedRelease(memory); }
void operator delete[](void* memory) noexcept { countedRelease(memory); }
void operator delete(void* memory, std::size_t) noexcept { countedRelease(memory); }
void operator delete[](void* memory, std::size_t) noexcept { countedRelease(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { countedRelease(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { countedRelease(memory); }

namespace {

using namespace engine;

class ParticleAllocationTest : public particlestest::ParticleTest {
protected:
    std::size_t allocationsOver(int frames)
    {
        const std::size_t before = gAllocations;
        step(frames);
        return gAllocations - before;
    }

    NullRenderer counting{true};  // draws every frame, keeps nothing
};

TEST_F(ParticleAllocationTest, ASystemInSteadyStateAllocatesNothingPerFrame)
{
    Director::getInstance().setRenderer(&counting);
    step(10);
    const std::size_t withoutParticles = allocationsOver(60);

    ParticleSystem* system = ParticleSystem::create("spread.plist");  // 30 at most, 0.5 to 1.5 s each
    ASSERT_NE(system, nullptr);
    node->addChild(system);
    step(180);  // warm: the pool is full and particles die and are born every frame
    ASSERT_GT(system->getParticleCount(), 10u);

    EXPECT_EQ(allocationsOver(120), 2 * withoutParticles);
    EXPECT_GT(counting.quads, 10u) << "the particles were drawn";
}

} // namespace
