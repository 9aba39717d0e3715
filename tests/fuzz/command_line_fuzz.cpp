// Any command line: one argument per line of the input. Parsing never
// crashes, and a command line that lets the game run holds only values the
// game can run with.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// --help and every rejected option would print a page per input.
std::ostringstream& Sink() {
  static std::ostringstream sink;
  return sink;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::cout.rdbuf(Sink().rdbuf());
  std::cerr.rdbuf(Sink().rdbuf());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> arguments{"pellmire"};
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    arguments.emplace_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);

  pellmire::AppOptions options;
  const auto exitCode =
      pellmire::ParseOptions(static_cast<int>(arguments.size()), argv.data(), options);
  Sink().str(std::string());
  if (exitCode) return 0;
  FUZZ_REQUIRE(!options.simSeconds ||
               (std::isfinite(*options.simSeconds) && *options.simSeconds >= 0 &&
                *options.simSeconds <= pellmire::kMaxSimSeconds));
  FUZZ_REQUIRE(!options.dataDir.empty());
  FUZZ_REQUIRE(options.window.width >= 16 && options.window.width <= 16384);
  FUZZ_REQUIRE(options.window.height >= 16 && options.window.height <= 16384);
  return 0;
}
