#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

// Runs the whole program in this process with the given arguments, as the
// command line would (the program's name comes first); its exit code.
inline int RunProgram(std::vector<std::string> args) {
  args.insert(args.begin(), "pellmire");
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  return pellmire::RunApp(static_cast<int>(args.size()), argv.data());
}

// The report a run wrote to `file`; a discarded value (not an object) when
// the file is missing or is not JSON, so that a test asserts on it.
inline nlohmann::json ReadReport(const std::filesystem::path& file) {
  return nlohmann::json::parse(ReadFileBytes(file), nullptr, /*allow_exceptions=*/false);
}

}  // namespace testing_support
