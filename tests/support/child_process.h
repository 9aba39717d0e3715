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
  // Descriptors of this process the child gets as its standard output or
  // error instead of the file (a pipe's write end); -1: the file.
  int stdoutFd = -1;
  int stderrFd = -1;
  // SIGINT and SIGTERM start blocked, as a launcher may hand them down: a
  // signal sent before the program can honour it waits instead of killing.
  bool stopSignalsBlocked = false;
  // Run as a plain user: when the tests run as root, the child becomes the
  // user nobody, so that a folder's modes bind it as they bind a player.
  bool asPlainUser = false;
  // With a limit: the child starts with SIGXFSZ ignored, so a write past the
  // limit fails; false leaves the signal as a shell's `ulimit -f` does, where
  // it kills a program that does not ignore it itself.
  bool fileSizeSignalIgnored = true;
};

// The user id a child started with asPlainUser runs as.
unsigned PlainUserId();

// Starts `program` with `args` (without argv[0]) in a new process.
pid_t StartChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const ChildOptions& options = {});

// Waits for the child; its exit code, or 128 + the signal that ended it.
int WaitForChild(pid_t child);

// Waits up to `seconds` for `text` to appear in `file` (a child's output);
// false when it did not.
bool WaitForText(const std::filesystem::path& file, const std::string& text, double seconds);

}  // namespace testing_support
