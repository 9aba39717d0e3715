#pragma once

// Replaces the program's operator new with one that counts its calls on this
// thread while a test asks for it, for the tests that hold a hot path to no
// heap allocation. A program has one operator new: include this header in one
// test file of a test program, never in a header or a second file.
#include <cstdlib>
#include <new>

namespace testing_support {

inline thread_local bool countAllocations = false;
inline thread_local long allocations = 0;

// Counts the allocations made while it lives.
class AllocationCount {
 public:
  AllocationCount() {
    allocations = 0;
    countAllocations = true;
  }
  ~AllocationCount() { countAllocations = false; }
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;
  long Count() const { return allocations; }
};

}  // namespace testing_support

// Replacing the global operator new with malloc makes GCC warn that free
// meets memory "from new" wherever it inlines the pair; they do match here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  if (testing_support::countAllocations) ++testing_support::allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
