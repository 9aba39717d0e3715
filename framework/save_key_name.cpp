/*
 * Builds a key's name in one pass over the pattern, copying plain characters and writing indices
 * as decimal digits into the fixed buffer.
 */
#include "framework/save_key_name.h"

#include <charconv>

namespace pellmire {

SaveKeyName::SaveKeyName(std::string_view pattern, std::initializer_list<int> indices) {
  std::size_t at = 0;
  while (at < pattern.size()) {
    const bool placeholder = at + 2 < pattern.size() && pattern[at] == '{' &&
                             pattern[at + 2] == '}' &&
                             (pattern[at + 1] == '0' || pattern[at + 1] == '1');
    const std::size_t which = placeholder ? static_cast<std::size_t>(pattern[at + 1] - '0') : 0;
    // For "ballCount{0}" with index 3, the placeholder starts at 9: "3" is appended and three
    // characters are skipped, giving "ballCount3".
    if (placeholder && which < indices.size()) {
      AppendNumber(*(indices.begin() + which));
      at += 3;
    } else {
      Append(pattern.substr(at, 1));
      ++at;
    }
  }
}

void SaveKeyName::Append(std::string_view part) {
  for (const char c : part) {
    if (size_ == kCapacity) return;
    text_[size_++] = c;
  }
}

void SaveKeyName::AppendNumber(int value) {
  // The longest int, -2147483648, takes 11 characters, and to_chars adds no terminator.
  std::array<char, 12> digits{};
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc()) return;
  Append({digits.data(), static_cast<std::size_t>(end - digits.data())});
}

}  // namespace pellmire
