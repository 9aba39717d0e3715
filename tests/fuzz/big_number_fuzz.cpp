// Any text read as a money value: no crash, no undefined behaviour, and the
// string form is a fixed point: the text the game writes for a parsed value
// reads back and is written the same way again, so a save that is loaded and
// saved again keeps its money.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/state/big_number.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  pellmire::BigNumber parsed;
  const bool ok = pellmire::BigNumber::TryParse(text, parsed);
  if (!ok) {
    FUZZ_REQUIRE(parsed.IsZero());
    return 0;
  }
  const std::string written = parsed.ToString();
  pellmire::BigNumber again;
  FUZZ_REQUIRE(pellmire::BigNumber::TryParse(written, again));
  FUZZ_REQUIRE(again.ToString() == written);
  return 0;
}
