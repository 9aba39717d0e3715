#include "tests/support/small_file_system.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace testing_support {

SmallFileSystem::SmallFileSystem(std::uint64_t bytes) {
  const std::string size = "size=" + std::to_string(bytes);
  if (mount("tmpfs", folder_.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0) {
    mounted_ = true;
  } else {
    why_ = "cannot mount a " + std::to_string(bytes) + "-byte tmpfs here: " + std::strerror(errno);
  }
}

SmallFileSystem::~SmallFileSystem() {
  // Detached, so that a file a child left open does not keep it mounted.
  if (mounted_) umount2(folder_.Path().c_str(), MNT_DETACH);
}

}  // namespace testing_support
