#include "app/save/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "app/save/save_files.h"
#include "engine/prefs/sqlite_prefs.h"

namespace pellmire {

namespace {

namespace fs = std::filesystem;

// The process id the holder wrote, or "" when it has not written it yet.
std::string ReadHolder(int fd) {
  char text[32] = {};
  const ssize_t got = pread(fd, text, sizeof text - 1, 0);
  std::string holder(text, got > 0 ? static_cast<std::size_t>(got) : 0);
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' '))
    holder.pop_back();
  return holder;
}

}  // namespace

SaveLockResult TakeSaveLock(const fs::path& dataDir, SaveUse use) {
  SaveLockResult result;
  const bool readOnly = use == SaveUse::ReadOnly;
  if (!readOnly && !engine::SqlitePrefs::EnsureDataFolder(dataDir, result.error)) return result;
  // The lock sits beside the save file itself: a second folder whose
  // prefs.sqlite3 links to this save takes the same lock.
  const fs::path path = RealSaveFolder(dataDir) / SaveLock::kFileName;
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  const bool writable = fd >= 0;
  if (fd < 0 && readOnly && (errno == EACCES || errno == EROFS || errno == ENOENT)) {
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
      result.lock.emplace(SaveLock(-1));
      return result;
    }
  }
  if (fd < 0) {
    result.error = "cannot use the save folder " + dataDir.string() + ": cannot open " +
                   path.string() + ": " + std::strerror(errno);
    return result;
  }
  // flock, not fcntl: its lock belongs to the open file, so a second open in
  // the same process is refused as well, and closing another descriptor of
  // the file does not drop it.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    const std::string holder = ReadHolder(fd);
    close(fd);
    if (error == EWOULDBLOCK) {
      result.error =
          "the save folder " + dataDir.string() + " is in use by another game (" +
          (holder.empty() ? std::string("process id not known yet") : "process id " + holder) +
          "); close that one first";
    } else {
      result.error =
          "cannot lock the save folder " + dataDir.string() + ": " + std::strerror(error);
    }
    return result;
  }
  const std::string pid = std::to_string(getpid()) + "\n";
  if (!writable || ftruncate(fd, 0) != 0 ||
      pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
    // The lock holds all the same; only the refusal message of another game
    // will lack the process id.
  }
  result.lock.emplace(SaveLock(fd));
  return result;
}

SaveLock::~SaveLock() {
  if (fd_ >= 0) close(fd_);  // closing the last descriptor lets go of the lock
}

}  // namespace pellmire
