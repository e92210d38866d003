/*
 * Replaces the global operator new and delete with malloc and free, and counts requests while a
 * flag is set. Starting zeroes the count before setting the flag; stopping clears the flag and
 * returns the count.
 */
#include "skeleton/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
bool gCounting = false;
std::size_t gAllocations = 0;
} // namespace

#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size)
{
    if (gCounting) ++gAllocations;
    // malloc(0) may return null, which would pass for a failure, so zero bytes are requested as
    // one.
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#endif

namespace skeletontest {

bool canCountAllocations()
{
#ifdef __SANITIZE_ADDRESS__
    return false;
#else
    return true;
#endif
}

void startCountingAllocations()
{
    gAllocations = 0;
    gCounting = true;
}

std::size_t stopCountingAllocations()
{
    gCounting = false;
    return gAllocations;
}

} // namespace skeletontest
