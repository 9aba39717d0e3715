#pragma once

// The program's operator new, replaced by one that counts its calls while an
// AllocationCount lives. Include this in exactly one file of a test program
// (a second copy would define operator new twice).
#include <cstdlib>
#include <new>

#include "tests/support/count_allocations.h"

#if PELLMIRE_COUNTS_ALLOCATIONS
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
#endif  // PELLMIRE_COUNTS_ALLOCATIONS
