#pragma once

#include <cstdio>
#include <cstdlib>

// A property the input broke: say which, and abort, so that libFuzzer keeps
// the input as a crash and the run stops there. A macro for the line and the
// words of the property (clang 14 has no std::source_location).
#define FUZZ_REQUIRE(property)                                                               \
  do {                                                                                       \
    if (!(property)) {                                                                       \
      std::fprintf(stderr, "broken property at %s:%d: %s\n", __FILE__, __LINE__, #property); \
      std::abort();                                                                          \
    }                                                                                        \
  } while (false)
