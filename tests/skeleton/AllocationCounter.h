#pragma once
// Counts the program's allocations while switched on: the skeleton suite replaces the global
// operator new to check that steady frames allocate nothing. Under AddressSanitizer, which owns
// operator new itself, nothing is replaced and counting is unavailable.
#include <cstddef>

namespace skeletontest {

bool canCountAllocations();
void startCountingAllocations();
// The number of allocations since the start; counting stops.
std::size_t stopCountingAllocations();

} // namespace skeletontest
