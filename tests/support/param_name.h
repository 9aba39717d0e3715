#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace testing_support {

// A GoogleTest case name for any text, the same in every build: letters and
// digits as they are, every other byte as _XX, and "Empty" for no text.
inline std::string ParamName(std::string_view text) {
  if (text.empty()) return "Empty";
  std::string name;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain) {
      name += c;
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "_%02X", static_cast<unsigned char>(c));
      name += hex;
    }
  }
  return name;
}

}  // namespace testing_support
