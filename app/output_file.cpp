#include "app/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "app/save/save_files.h"

namespace pellmire {

namespace fs = std::filesystem;

namespace {

// The file behind an open descriptor is one of the save's: the same file as
// one of them, or (by the name the kernel keeps for it) in the backups.
bool OpenedASaveFile(int fd, const fs::path& dataDir) {
  if (dataDir.empty()) return false;
  struct stat opened {};
  if (fstat(fd, &opened) != 0) return false;
  for (const fs::path& saveFile : SaveFilePaths(dataDir)) {
    struct stat save {};
    if (stat(saveFile.c_str(), &save) == 0 && save.st_dev == opened.st_dev &&
        save.st_ino == opened.st_ino) {
      return true;
    }
  }
  std::error_code ec;
  const fs::path name = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
  return !ec && name.is_absolute() && IsASaveFile(name, dataDir);
}

struct Opened {
  int fd = -1;
  bool made = false;  // the file did not exist before
  fs::path madeAt;
};

Opened OpenChecked(const fs::path& path, const fs::path& dataDir, std::string& error) {
  Opened result;
  if (IsASaveFile(path, dataDir)) {
    error = OverSaveReason(path, dataDir);
    return result;
  }
  // Not blocking: a named pipe with nobody reading is refused, not waited on.
  constexpr int kFlags = O_WRONLY | O_CLOEXEC | O_NONBLOCK;
  int fd = open(path.c_str(), kFlags);
  if (fd < 0 && errno == ENOENT) {
    // Missing, or a link to nothing yet: made where the links end, and only
    // there (a link that appears meanwhile is refused, not followed).
    result.madeAt = RealTarget(path);
    fd = open(result.madeAt.c_str(), kFlags | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
    result.made = fd >= 0;
  }
  if (fd < 0) {
    error = std::strerror(errno);
    return result;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (OpenedASaveFile(fd, dataDir)) {
    close(fd);
    if (result.made) unlink(result.madeAt.c_str());
    error = OverSaveReason(path, dataDir);
    return Opened{};
  }
  result.fd = fd;
  return result;
}

}  // namespace

OutputFilePtr OpenOutputFile(const fs::path& path, const fs::path& dataDir, std::string& error) {
  const Opened opened = OpenChecked(path, dataDir, error);
  if (opened.fd < 0) return nullptr;
  struct stat file {};
  // Only a plain file is emptied: /dev/stdout or a pipe takes the bytes as they come.
  if (fstat(opened.fd, &file) == 0 && S_ISREG(file.st_mode) && ftruncate(opened.fd, 0) != 0) {
    error = std::strerror(errno);
    close(opened.fd);
    return nullptr;
  }
  std::FILE* stream = fdopen(opened.fd, "wb");
  if (stream == nullptr) {
    error = std::strerror(errno);
    close(opened.fd);
    return nullptr;
  }
  return OutputFilePtr(stream);
}

bool CanWriteOutputFile(const fs::path& path, const fs::path& dataDir, std::string& error) {
  const Opened opened = OpenChecked(path, dataDir, error);
  if (opened.fd < 0) return false;
  close(opened.fd);
  if (opened.made) unlink(opened.madeAt.c_str());
  return true;
}

bool CloseOutputFile(OutputFilePtr file, std::string& error) {
  errno = 0;
  const bool flushed = std::fflush(file.get()) == 0 && std::ferror(file.get()) == 0;
  int why = errno;
  const bool closed = std::fclose(file.release()) == 0;
  if (why == 0) why = errno;
  if (flushed && closed) return true;
  error = why != 0 ? std::strerror(why) : "the file was not written to the end";
  return false;
}

}  // namespace pellmire
