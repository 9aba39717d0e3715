// Any text offered as an exported save: no crash, no undefined behaviour; a
// line that is accepted holds values that are written back as the same line,
// and a line written from them reads back to the same values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/save/save_line.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const pellmire::ParsedSaveLine parsed = pellmire::ParseSaveLine(text);
  if (!parsed.values) {
    FUZZ_REQUIRE(!parsed.error.empty());
    return 0;
  }
  const std::string written = pellmire::FormatSaveLine(*parsed.values);
  const pellmire::ParsedSaveLine again = pellmire::ParseSaveLine(written);
  FUZZ_REQUIRE(again.values.has_value());
  FUZZ_REQUIRE(pellmire::FormatSaveLine(*again.values) == written);
  return 0;
}
