#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pellmire {

// One game per save: an OS lock (flock) on prefs.lock beside the save file
// (beside the file a linked prefs.sqlite3 leads to), held from start to exit. The OS lets go of it
// when the process ends in any way, a crash or a kill included, so a stale lock file never blocks a
// start. The file holds the holder's process id as text, for the message of the game that is
// refused.
//
// A start that only reads the save (an export) may find the folder
// read-only: it then takes the lock through a read-only open of the lock
// file, and needs none when there is no lock file (every game makes one
// before it touches the save, so no game can be running there).
enum class SaveUse { Write, ReadOnly };
class SaveLock;
struct SaveLockResult;
SaveLockResult TakeSaveLock(const std::filesystem::path& dataDir, SaveUse use = SaveUse::Write);

class SaveLock {
 public:
  static constexpr const char* kFileName = "prefs.lock";

  SaveLock(SaveLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  SaveLock& operator=(SaveLock&&) = delete;
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  ~SaveLock();

 private:
  friend SaveLockResult TakeSaveLock(const std::filesystem::path& dataDir, SaveUse use);
  explicit SaveLock(int fd) : fd_(fd) {}
  int fd_;
};

struct SaveLockResult {
  std::optional<SaveLock> lock;  // empty: the folder is another game's, or unusable
  std::string error;             // why, in words for the player
};

}  // namespace pellmire
