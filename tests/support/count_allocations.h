#pragma once

// Counts the heap allocations made on this thread while a test asks for it,
// for the tests that hold a hot path to no heap allocation. The counting
// operator new is in count_allocations_new.h: a program has one operator
// new, so exactly one file of each test program includes that header.

// The address sanitizer brings its own operator new, and a replacement
// beside it meets memory of the other's making; there the tests that count
// are skipped (the plain build runs them).
#if defined(__SANITIZE_ADDRESS__)
#define PELLMIRE_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLMIRE_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef PELLMIRE_COUNTS_ALLOCATIONS
#define PELLMIRE_COUNTS_ALLOCATIONS 1
#endif

namespace testing_support {

inline constexpr bool kCountsAllocations = PELLMIRE_COUNTS_ALLOCATIONS != 0;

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
