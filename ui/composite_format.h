#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace pellmire {

// Fills numbered placeholders the way the string tables are written:
// "{0}", "{1}", ... take the arguments by number, "{0,5}" / "{0,-5}" pad to
// a width, "{{" and "}}" are literal braces; a format part ("{0:N2}") is
// accepted and ignored, the argument already being text. A placeholder with
// no argument is left as it stands and reported through `missing`.
std::string FormatComposite(std::string_view format, std::span<const std::string> args,
                            bool* missing = nullptr);

// The text of one argument: numbers in their plain decimal form (5, 2.5),
// flags as True / False, texts as they are, and anything with ToString() by it.
template <class T>
std::string FormatArgText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return fmt::format("{}", value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (requires {
                         { value.ToString() } -> std::convertible_to<std::string>;
                       }) {
    return value.ToString();
  } else {
    return fmt::format("{}", value);
  }
}

}  // namespace pellmire
