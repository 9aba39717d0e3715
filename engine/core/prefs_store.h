#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The key-value preferences store the game saves into: ints, floats and strings
// by key, each read with a default. Reading a key stored as another type gives
// the default. Implementations: engine/prefs (SQLite file, in-memory).
class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Writes made between BeginBatch and the matching EndBatch reach the file
  // together, in one transaction, so a kill leaves all of them or none (a
  // claim resets a dozen keys that only make sense together). Batches nest;
  // the outermost EndBatch writes. Reads inside a batch see the new values.
  // A store in memory has nothing to gather.
  virtual void BeginBatch() {}
  virtual void EndBatch() {}

  // What the player must hear about the save file. NotWritten: the file stops
  // taking writes (the words are the reason; the store keeps what it could
  // not write and tries it again at the next write). MovedAside: the file
  // could not be read at open and a new one was started (the words say where
  // the old one went and which backup is newest). Each is told once; one from
  // before the hook was set is told when it is set. A store in memory has
  // nothing to tell.
  enum class SaveProblem { NotWritten, MovedAside };
  using NoticeHook = std::function<void(SaveProblem problem, const std::string& words)>;
  virtual void SetNoticeHook(NoticeHook /*hook*/) {}

  // Keeps a copy of the save as it is now among its backups, named for `now`
  // (SecondsSinceYear1 by the local clock), before something that cannot be
  // undone (a wipe). False, with `error` in words for the player, when no copy
  // could be made. A store in memory has no file to keep and nothing to lose.
  virtual bool KeepBackup(std::int64_t /*now*/, std::string& /*error*/) { return true; }
};

}  // namespace engine
