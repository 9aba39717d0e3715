#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// How a child program is started: its standard output and error go to one
// file, and it may be kept from growing any file past a size (a full disk).
struct ChildOptions {
  std::filesystem::path outputFile;  // empty: /dev/null
  std::uint64_t fileSizeLimit = 0;   // bytes; 0 = no limit
  // With a limit: the child starts with SIGXFSZ ignored, so a write past the
  // limit fails; false leaves the signal as a shell's `ulimit -f` does, where
  // it kills a program that does not ignore it itself.
  bool fileSizeSignalIgnored = true;
};

// Starts `program` with `args` (without argv[0]) in a new process.
pid_t StartChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const ChildOptions& options = {});

// Waits for the child; its exit code, or 128 + the signal that ended it.
int WaitForChild(pid_t child);

}  // namespace testing_support
