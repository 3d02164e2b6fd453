/*
 * Replaces the global operator new and delete so that each block they hand out adds its size to
 * `held` and can raise `peak`. MeasureHeap lowers `peak` to the present level, runs the work and
 * reports the differences. Both counters are shared by the whole program, so measurements must not
 * nest or overlap, and other threads' blocks count too.
 */
#include "HeapUse.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace solvane::test {

namespace {

std::atomic<size_t> held{0};
std::atomic<size_t> peak{0};

void* Allocate(size_t size, size_t alignment) {
  // operator new may not return null for zero bytes, hence the 1. aligned_alloc gets a multiple of
  // the alignment: 40 bytes at 32 become 64.
  void* block = alignment <= alignof(std::max_align_t)
                    ? std::malloc(size == 0 ? 1 : size)
                    : std::aligned_alloc(alignment, (std::max(size, alignment) + alignment - 1) /
                                                        alignment * alignment);
  if (block == nullptr) return nullptr;
  // The usable size is counted, not the requested one, because Release can ask the block for the
  // same figure again.
  size_t now = held += malloc_usable_size(block);
  // A failed exchange reloads `seen`, so the loop ends once another thread has stored a higher
  // peak.
  for (size_t seen = peak; now > seen && !peak.compare_exchange_weak(seen, now);) {
  }
  return block;
}

void* AllocateOrThrow(size_t size, size_t alignment) {
  void* block = Allocate(size, alignment);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void Release(void* block) {
  if (block == nullptr) return;
  held -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

THeapUse MeasureHeap(const std::function<void()>& work) {
  size_t start = held;
  peak = start;
  work();
  size_t now = held;
  // The sizes are unsigned: work that frees more than it allocates would wrap round, so it reports
  // 0.
  return {peak - start, now > start ? now - start : 0};
}

}  // namespace solvane::test

using solvane::test::Allocate;
using solvane::test::AllocateOrThrow;
using solvane::test::Release;

constexpr size_t kPlain = alignof(std::max_align_t);

void* operator new(size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new[](size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kPlain); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kPlain); }
void* operator new(size_t size, std::align_val_t align) {
  return AllocateOrThrow(size, static_cast<size_t>(align));
}
void* operator new[](size_t size, std::align_val_t align) {
  return AllocateOrThrow(size, static_cast<size_t>(align));
}
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, size_t) noexcept { Release(block); }
void operator delete[](void* block, size_t) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, size_t, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, size_t, std::align_val_t) noexcept { Release(block); }
