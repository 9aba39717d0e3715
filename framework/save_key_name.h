#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pellmire {

// A save key's name with its indices filled in, held in place: building one
// allocates nothing, so a save on a busy path costs no allocation for its key.
class SaveKeyName {
 public:
  // Longer than any name of the table with two indices of ten digits and a sign.
  static constexpr std::size_t kCapacity = 48;

  // `pattern` with each "{0}" replaced by the first index in decimal and each
  // "{1}" by the second; a placeholder without an index stays as it is. A
  // result longer than kCapacity is cut there.
  SaveKeyName(std::string_view pattern, std::initializer_list<int> indices);

  std::string_view View() const { return {text_.data(), size_}; }
  operator std::string_view() const { return View(); }  // NOLINT(google-explicit-constructor)
  std::string ToString() const { return std::string(View()); }

 private:
  void Append(std::string_view part);
  void AppendNumber(int value);

  std::array<char, kCapacity> text_{};
  std::size_t size_ = 0;
};

}  // namespace pellmire
