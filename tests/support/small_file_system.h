#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace testing_support {

// A file system of its own for one test, `bytes` large (a tmpfs mounted on a
// fresh folder), so that a disk that fills up is a real one. Mounting needs
// the right to mount (root in a container that allows it); where that is
// refused, Mounted() is false and Why() says why, for the test to skip.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(std::uint64_t bytes);
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  ~SmallFileSystem();

  bool Mounted() const { return mounted_; }
  const std::string& Why() const { return why_; }
  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  TempDir folder_;
  bool mounted_ = false;
  std::string why_;
};

}  // namespace testing_support
