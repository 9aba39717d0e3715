// Any script text: parsing never crashes; an error names a line of the
// text; the lines parsed are in time order and each reads back, from its own
// text, as the same action.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/script.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const pellmire::ScriptParse parse = pellmire::ParseScript(text);
  if (parse.error) {
    std::size_t lineCount = 1;
    for (const char c : text)
      lineCount += c == '\n' ? 1 : 0;
    FUZZ_REQUIRE(parse.error->lineNumber >= 1 &&
                 static_cast<std::size_t>(parse.error->lineNumber) <= lineCount);
    FUZZ_REQUIRE(!parse.error->message.empty());
    FUZZ_REQUIRE(parse.lines.empty());
    return 0;
  }
  double previous = 0;
  for (const pellmire::ScriptLine& line : parse.lines) {
    FUZZ_REQUIRE(line.at >= previous);
    previous = line.at;
    const pellmire::ScriptParse again = pellmire::ParseScript(pellmire::ScriptLineText(line));
    FUZZ_REQUIRE(!again.error && again.lines.size() == 1);
    const pellmire::ScriptLine& back = again.lines[0];
    FUZZ_REQUIRE(back.at == line.at && back.verb == line.verb && back.target == line.target &&
                 back.column == line.column && back.row == line.row && back.x == line.x &&
                 back.y == line.y);
  }
  return 0;
}
