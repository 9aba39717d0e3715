#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a compiler's function signature names for one template argument:
// the text after `marker` ("T = ") up to the next ";" or "]", as GCC and
// Clang print __PRETTY_FUNCTION__.
constexpr std::string_view SignatureArgument(std::string_view signature, std::string_view marker) {
  const auto start = signature.find(marker) + marker.size();
  const auto end = signature.find_first_of(";]", start);
  return signature.substr(start, end - start);
}

// The fully qualified name of a type ("pellmire::DataManager"), taken from the
// compiler's own function signature so that no class has to spell it out.
template <class T>
constexpr std::string_view TypeName() {
  return SignatureArgument(__PRETTY_FUNCTION__, "T = ");
}

}  // namespace engine
