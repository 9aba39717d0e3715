#include "app/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pellmire {

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

std::optional<std::string> ReadInputFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string& error) {
  // Not blocking: a named pipe with no writer must not hold the start.
  const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.fd < 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (fstat(file.fd, &info) != 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? "it is a folder, not a plain file"
                                  : "it is not a plain file (a device or a pipe)";
    return std::nullopt;
  }
  const auto tooLarge = [maxBytes] {
    return "it is larger than " + std::to_string(maxBytes) + " bytes";
  };
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    error = tooLarge();
    return std::nullopt;
  }
  std::string text(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t got = 0;
  for (;;) {
    // One byte past the bound tells a file that grew while it was read.
    if (text.size() < got + 1) text.resize(std::min(maxBytes + 1, got + (std::size_t{1} << 16)));
    if (got == text.size()) break;
    const ssize_t read = ::read(file.fd, text.data() + got, text.size() - got);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) {
      error = std::strerror(errno);
      return std::nullopt;
    }
    if (read == 0) break;
    got += static_cast<std::size_t>(read);
  }
  if (got > maxBytes) {
    error = tooLarge();
    return std::nullopt;
  }
  text.resize(got);
  return text;
}

}  // namespace pellmire
