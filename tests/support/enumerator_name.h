#pragma once

#include <string_view>

namespace testing_support {

// The identifier of an enumerator as the compiler spells it ("Tap2" for
// SoundType::Tap2), read from the compiler's own function signature the way
// engine::TypeName reads a class's name. A test holds the game's own name
// tables against it instead of against a copy of them. "" for a value that
// names no enumerator.
template <auto Value>
constexpr std::string_view EnumeratorName() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr std::string_view marker = "Value = ";
  constexpr auto start = signature.find(marker) + marker.size();
  constexpr auto end = signature.find_first_of(";]", start);
  constexpr std::string_view spelled = signature.substr(start, end - start);
  // A value without an enumerator comes out as a cast, "(ns::Type)99".
  if constexpr (spelled.starts_with("(")) return {};
  return spelled.substr(spelled.rfind("::") + 2);
}

}  // namespace testing_support
