/*
 * Converts float and double to and from text through the C library, for standard libraries that do
 * not announce std::to_chars support. Results have the form of std::from_chars and std::to_chars:
 * a pointer to where the work stopped and an error code. Parsing and printing share one template
 * each, and the strto function passed in fixes the precision used.
 */
#include "engine/core/number_chars.h"

#if !defined(__cpp_lib_to_chars)

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace {

// std::from_chars takes neither leading space, a '+' nor a hexadecimal
// number, all of which strtod would.
bool TakesAsNumber(const char* first, const char* last) {
  if (first == last) return false;
  if (*first == '+' || *first == ' ' || *first == '\t' || *first == '\n') return false;
  for (const char* c = first; c != last; ++c) {
    if (*c == 'x' || *c == 'X') return false;
  }
  return true;
}

template <class T, class Strto>
std::from_chars_result Parse(const char* first, const char* last, T& value, Strto strto) {
  if (!TakesAsNumber(first, last)) return {first, std::errc::invalid_argument};
  const std::string text(first, last);  // strto* needs the end marked
  char* end = nullptr;
  // strto* sets errno on a range error but does not clear it on success, so an older ERANGE would
  // otherwise linger.
  errno = 0;
  const T parsed = strto(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  // Carries the stop over from the copy to the caller's text: "1.5abc" stops at first + 3.
  const char* const stop = first + (end - text.c_str());
  // ERANGE can also mean underflow, so only an infinite result is refused; value then stays
  // unchanged.
  if (errno == ERANGE && std::isinf(parsed)) return {stop, std::errc::result_out_of_range};
  value = parsed;
  return {stop, std::errc()};
}

template <class T, class Strto>
std::to_chars_result Print(char* first, char* last, T value, const char* format, int mostDigits,
                           Strto strto) {
  // The largest double in fixed form has 309 digits before the point, so sign, point and 17
  // decimals still fit.
  char text[400];
  // Tries more digits until the text reads back as the same value: 1.5 in fixed form gives "2",
  // then "1.5". NaN equals nothing, itself included, so it needs its own way out.
  for (int digits = 0; digits <= mostDigits; ++digits) {
    std::snprintf(text, sizeof text, format, digits, static_cast<double>(value));
    if (strto(text, nullptr) == value || std::isnan(value)) break;
  }
  const std::size_t length = std::strlen(text);
  if (length > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
  std::memcpy(first, text, length);
  return {first + length, std::errc()};
}

}  // namespace

std::from_chars_result ParseFloat(const char* first, const char* last, float& value) {
  return Parse(first, last, value, [](const char* t, char** e) { return std::strtof(t, e); });
}

std::from_chars_result ParseFloat(const char* first, const char* last, double& value) {
  return Parse(first, last, value, [](const char* t, char** e) { return std::strtod(t, e); });
}

std::to_chars_result PrintShortest(char* first, char* last, float value) {
  return Print(first, last, value, "%.*g", 9,
               [](const char* t, char** e) { return std::strtof(t, e); });
}

std::to_chars_result PrintFixed(char* first, char* last, double value) {
  return Print(first, last, value, "%.*f", 17,
               [](const char* t, char** e) { return std::strtod(t, e); });
}

}  // namespace engine

#endif
