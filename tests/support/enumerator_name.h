#pragma once

#include <string_view>

#include "engine/core/type_name.h"

namespace testing_support {

// The identifier of an enumerator as the compiler spells it ("Tap2" for
// SoundType::Tap2), read from the compiler's own function signature the way
// engine::TypeName reads a class's name. A test holds the game's own name
// tables against it instead of against a copy of them. "" for a value that
// names no enumerator.
template <auto Value>
constexpr std::string_view EnumeratorName() {
  constexpr std::string_view spelled = engine::SignatureArgument(__PRETTY_FUNCTION__, "Value = ");
  // A value without an enumerator comes out as a cast, "(ns::Type)99".
  if constexpr (spelled.starts_with("(")) return {};
  return spelled.substr(spelled.rfind("::") + 2);
}

}  // namespace testing_support
