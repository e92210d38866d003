#pragma once
// Asking the memory for an object a few steps before a walk reaches it. The frame's walks (actions,
// updates, drawing) go over every node of the scene, one object after another through pointers:
// with thousands of nodes they are no longer in the caches, and each object would otherwise be
// waited for in turn.
#include <cstddef>

namespace engine {

constexpr std::size_t kCacheLine = 64;

// The cache lines of `bytes` bytes from `object` (a hint: never faults, whatever the address).
inline void prefetchBytes(const void* object, std::size_t bytes)
{
    const char* start = static_cast<const char*>(object);
    for (std::size_t offset = 0; offset < bytes; offset += kCacheLine) __builtin_prefetch(start + offset);
}

} // namespace engine
