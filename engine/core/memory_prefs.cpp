/*
 * Keeps typed preferences in one map, where the type a value was stored with decides whether a
 * read finds it. Reads do not convert: a key set as int 3 and read with GetFloat gives the
 * caller's default and one warning. Changes update the map first, then the write count, and call
 * the persist hook last, so a store built on this class sees the map already in its new state.
 */
#include "engine/core/memory_prefs.h"

#include "engine/core/log.h"

namespace engine {

void MemoryPrefs::WarnOfOtherType(std::string_view key, std::string_view wanted) const {
  if (typeWarned_.contains(key)) return;
  typeWarned_.emplace(key);
  spdlog::warn("the save holds {} as another type than the {} the game reads; the default is used",
               key, wanted);
}

int MemoryPrefs::GetInt(std::string_view key, int defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&found->second);
  if (value == nullptr) WarnOfOtherType(key, "number");
  return value != nullptr ? *value : defaultValue;
}

float MemoryPrefs::GetFloat(std::string_view key, float defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const float* value = std::get_if<float>(&found->second);
  if (value == nullptr) WarnOfOtherType(key, "fraction");
  return value != nullptr ? *value : defaultValue;
}

std::string MemoryPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&found->second);
  if (value == nullptr) WarnOfOtherType(key, "text");
  return value != nullptr ? *value : std::string(defaultValue);
}

void MemoryPrefs::Put(std::string_view key, Value value) {
  auto found = values_.find(key);
  if (found == values_.end()) {
    found = values_.emplace(std::string(key), std::move(value)).first;
  } else {
    found->second = std::move(value);
  }
  ++writes_;
  // Passes the stored value because the parameter has been moved from by now.
  Persist(key, found->second);
}

void MemoryPrefs::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  // Deleting an absent key counts no write and persists nothing, while DeleteAll counts one write
  // even on an empty map.
  if (found == values_.end()) return;
  values_.erase(found);
  ++writes_;
  PersistDelete(key);
}

void MemoryPrefs::DeleteAll() {
  values_.clear();
  ++writes_;
  PersistDeleteAll();
}

}  // namespace engine
