#pragma once
// Bytes the process holds on the heap and the most it has held, counted by replacing the global
// operator new and delete. Include it in one source of a benchmark program only: the replacement
// is the program's own.
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace orvo::bench {

inline std::atomic<long long> heapBytes{0};
inline std::atomic<long long> peakBytes{0};

inline void CountAllocation(long long bytes) {
  const long long now = heapBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  long long peak = peakBytes.load(std::memory_order_relaxed);
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}

}  // namespace orvo::bench

// The replacement pair hands malloc's blocks out through operator new and back to free, which
// the compiler cannot tell from a mismatched pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  orvo::bench::CountAllocation(static_cast<long long>(malloc_usable_size(block)));
  return block;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept {
  if (block == nullptr) return;
  orvo::bench::heapBytes.fetch_sub(static_cast<long long>(malloc_usable_size(block)), std::memory_order_relaxed);
  std::free(block);
}
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }
#pragma GCC diagnostic pop
