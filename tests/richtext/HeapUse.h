#pragma once
// Heap bytes this test program holds, counted by its own operator new and
// delete, so that a test can bound what a piece of work needs at its peak.

#include <cstddef>
#include <functional>

namespace solvane::test {

// The most heap bytes held at once while `work` ran, beyond those held when
// it started.
size_t PeakHeapGrowth(const std::function<void()>& work);

}  // namespace solvane::test
