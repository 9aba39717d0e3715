#pragma once

#include <charconv>
#include <system_error>

// Floating-point std::from_chars and std::to_chars where the standard library
// has them (libstdc++ on the desktop), and the same contract through the C
// library where it does not yet (the libc++ of the web build's Emscripten):
// no leading space or '+', no hexadecimal, the C locale, the whole result or
// an error. The printed forms are the shortest that read back to the same
// value.

namespace engine {

#if defined(__cpp_lib_to_chars)

template <class T>
std::from_chars_result ParseFloat(const char* first, const char* last, T& value) {
  return std::from_chars(first, last, value);
}

// The shortest text that reads back as `value`.
inline std::to_chars_result PrintShortest(char* first, char* last, float value) {
  return std::to_chars(first, last, value);
}

// The shortest fixed-point text (no exponent) that reads back as `value`.
inline std::to_chars_result PrintFixed(char* first, char* last, double value) {
  return std::to_chars(first, last, value, std::chars_format::fixed);
}

#else

std::from_chars_result ParseFloat(const char* first, const char* last, float& value);
std::from_chars_result ParseFloat(const char* first, const char* last, double& value);
std::to_chars_result PrintShortest(char* first, char* last, float value);
std::to_chars_result PrintFixed(char* first, char* last, double value);

#endif

}  // namespace engine
