/*
 * Answers typed reads from the map and passes each change on to the persist hooks. Every setter
 * goes through Put, which updates the map, then the write count, then calls the hook, so an
 * override sees the map already changed. Reads never insert a key.
 */
#include "engine/core/memory_prefs.h"

namespace engine {

int MemoryPrefs::GetInt(std::string_view key, int defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  // No conversion between types: a key stored as float 3 gives the default here, just as a missing
  // key does.
  const int* value = std::get_if<int>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

float MemoryPrefs::GetFloat(std::string_view key, float defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const float* value = std::get_if<float>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

std::string MemoryPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&found->second);
  return value != nullptr ? *value : std::string(defaultValue);
}

void MemoryPrefs::Put(std::string_view key, Value value) {
  auto found = values_.find(key);
  if (found == values_.end()) {
    // The string key is built only for a new entry; the look-up itself works on the view.
    found = values_.emplace(std::string(key), std::move(value)).first;
  } else {
    found->second = std::move(value);
  }
  ++writes_;
  // The argument may have been moved from by now, so the hook gets the stored value.
  Persist(key, found->second);
}

void MemoryPrefs::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  // Deleting an absent key neither counts as a write nor reaches the hook.
  if (found == values_.end()) return;
  values_.erase(found);
  ++writes_;
  PersistDelete(key);
}

void MemoryPrefs::DeleteAll() {
  values_.clear();
  // Counts as one write however many keys there were, even none.
  ++writes_;
  PersistDeleteAll();
}

}  // namespace engine
