#pragma once

#include <string>
#include <vector>

#include "app/app.h"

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

}  // namespace testing_support
