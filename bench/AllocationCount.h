#pragma once
// Counts the heap allocations of the benchmark program, so that a benchmark can report how many
// its work makes (the program's operator new is replaced to count them).

#include <cstdint>

namespace benchsupport {

// Allocations made by the program so far.
std::uint64_t AllocationCount();

}  // namespace benchsupport
