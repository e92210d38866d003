#pragma once
// Counts heap allocations made by the whole process (operator new is replaced in alloc_counter.cpp),
// so benchmarks can report allocations per steady-state frame.
#include <cstdint>

namespace benchsupport {

uint64_t allocationCount();

} // namespace benchsupport
