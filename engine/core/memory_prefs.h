#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/prefs_store.h"

namespace engine {

// Preferences kept in a map. Tests use it as it is; the SQLite store keeps
// one as its read cache and writes every change through to the file.
class MemoryPrefs : public PrefsStore {
 public:
  using Value = std::variant<int, float, std::string>;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

  void SetInt(std::string_view key, int value) override { Put(key, value); }
  void SetFloat(std::string_view key, float value) override { Put(key, value); }
  void SetString(std::string_view key, std::string_view value) override {
    Put(key, std::string(value));
  }

  bool HasKey(std::string_view key) const override { return values_.contains(key); }
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  const std::map<std::string, Value, std::less<>>& Values() const { return values_; }
  // How many values were written since the store was made (tests count saves).
  std::size_t WriteCount() const { return writes_; }

 protected:
  // Called after the map has taken the value; the file store writes it through.
  virtual void Persist(std::string_view /*key*/, const Value& /*value*/) {}
  virtual void PersistDelete(std::string_view /*key*/) {}
  virtual void PersistDeleteAll() {}
  // Loading fills the map without counting or persisting.
  void Load(std::string key, Value value) {
    values_.insert_or_assign(std::move(key), std::move(value));
  }
  void UnloadAll() { values_.clear(); }

 private:
  void Put(std::string_view key, Value value);
  // A key read as another type than it holds loads its default; the log
  // says so once per key, naming it, so a damaged or hand-edited value does
  // not pass unseen.
  void WarnOfOtherType(std::string_view key, std::string_view wanted) const;

  std::map<std::string, Value, std::less<>> values_;
  std::size_t writes_ = 0;
  mutable std::set<std::string, std::less<>> typeWarned_;
};

}  // namespace engine
