// Any bytes read as a string table: no crash, and every entry keeps the rules
// of the format: a key is trimmed, not empty and holds no "=" or line break,
// and no text keeps a backslash-n.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/fuzz_check.h"
#include "ui/language_table.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const pellmire::LanguageTable table = pellmire::ParseLanguageTable(text);
  for (const auto& [key, value] : table.entries) {
    FUZZ_REQUIRE(!key.empty());
    FUZZ_REQUIRE(key.find_first_of("=\n") == std::string_view::npos);
    FUZZ_REQUIRE(kWhiteSpace.find(key.front()) == std::string_view::npos);
    FUZZ_REQUIRE(kWhiteSpace.find(key.back()) == std::string_view::npos);
    // Every backslash-n became a line break; none can be left over.
    FUZZ_REQUIRE(value.find("\\n") == std::string::npos);
  }
  for (const auto& key : table.duplicateKeys) {
    FUZZ_REQUIRE(table.entries.contains(key));
  }
  return 0;
}
