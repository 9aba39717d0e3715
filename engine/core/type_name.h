#pragma once

#include <string>
#include <string_view>

namespace engine {

// The fully qualified name of a type ("pellmire::DataManager"), taken from the
// compiler's own function signature so that no class has to spell it out.
template <class T>
constexpr std::string_view TypeName() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr std::string_view marker = "T = ";
  constexpr auto start = signature.find(marker) + marker.size();
  constexpr auto end = signature.find_first_of(";]", start);
  return signature.substr(start, end - start);
}

}  // namespace engine
