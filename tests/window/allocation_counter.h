#pragma once

namespace test {

// Counts the C++ heap allocations of the window test program while switched on.
void CountAllocations(bool on);
long Allocations();

}  // namespace test
