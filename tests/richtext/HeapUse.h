#pragma once
// Heap bytes this test program holds, counted by its own operator new and
// delete, so that a test can bound what a piece of work needs at its peak
// and what it leaves held.

#include <cstddef>
#include <functional>

namespace solvane::test {

// Bytes beyond those held when the work started.
struct THeapUse {
  size_t Peak = 0;  // the most held at once while it ran
  size_t Held = 0;  // still held when it was done
};

THeapUse MeasureHeap(const std::function<void()>& work);

}  // namespace solvane::test
