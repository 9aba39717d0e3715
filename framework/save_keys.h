#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/prefs_store.h"
#include "framework/save_key.h"
#include "framework/save_key_name.h"
#include "framework/save_key_range.h"
#include "framework/save_key_table.h"

namespace pellmire {

// Reads and writes of the save, each through its row of kSaveKeyTable: the
// row's type, encoding and default are the only ones in the game. A key is
// named by SaveKey and its indices (enumeration numbers):
//
//   SaveKeys::Read<SaveKey::BallCount>(prefs, ToInt(BallType::BASIC))  // int
//   SaveKeys::Write<SaveKey::RateTip>(prefs, false)                     // stores -1
//
// Number and Switch keys read and write an int, Flag keys a bool, String keys
// text (read as std::string, written from a view). Building a key's name
// allocates nothing.
struct SaveKeys {
  static constexpr const SaveKeyRow& Row(SaveKey key) {
    return kSaveKeyTable[static_cast<std::size_t>(key)];
  }

  // The name of a key without indices (of one with indices: its pattern).
  static constexpr std::string_view Name(SaveKey key) { return Row(key).pattern; }
  // The name of a key for those indices.
  template <std::same_as<int>... Index>
  requires(sizeof...(Index) > 0) static SaveKeyName Name(SaveKey key, Index... index) {
    return SaveKeyName(Row(key).pattern, {index...});
  }

  template <SaveKey K>
  using ReadType = std::conditional_t<
      Row(K).value.type == SaveType::String, std::string,
      std::conditional_t<Row(K).value.encoding == SaveEncoding::Flag, bool, int>>;
  template <SaveKey K>
  using WriteType =
      std::conditional_t<std::is_same_v<ReadType<K>, std::string>, std::string_view, ReadType<K>>;

  // What the key reads as when the save does not hold it.
  template <SaveKey K>
  static constexpr WriteType<K> Default() {
    constexpr const SaveValue& value = Row(K).value;
    if constexpr (value.type == SaveType::String) {
      return value.text;
    } else if constexpr (value.encoding == SaveEncoding::Flag) {
      return value.number > 0;
    } else {
      return value.number;
    }
  }

  template <SaveKey K, std::same_as<int>... Index>
  static ReadType<K> Read(const engine::PrefsStore& prefs, Index... index) {
    constexpr const SaveKeyRow& row = Row(K);
    static_assert(sizeof...(Index) == row.IndexCount(), "one index per placeholder of the name");
    const auto name = NameOf<K>(index...);
    if constexpr (row.value.type == SaveType::String) {
      return prefs.GetString(name, row.value.text);
    } else if constexpr (row.value.encoding == SaveEncoding::Flag) {
      return prefs.GetInt(name, row.value.number) > 0;
    } else {
      const int stored = prefs.GetInt(name, row.value.number);
      if constexpr (row.range.negativeLoadsAsMax) {
        // A negative count loads as the cap; one above the cap is kept as it is.
        return stored < 0 ? row.range.max : stored;
      } else if constexpr (row.value.encoding == SaveEncoding::Switch) {
        return stored;  // any other number changes nothing: the service decides
      } else {
        return BringIntoRange(name, stored, row.range.min, row.range.max);
      }
    }
  }

  template <SaveKey K, std::same_as<int>... Index>
  static void Write(engine::PrefsStore& prefs, WriteType<K> value, Index... index) {
    constexpr const SaveKeyRow& row = Row(K);
    static_assert(sizeof...(Index) == row.IndexCount(), "one index per placeholder of the name");
    static_assert(row.write.when != SaveWrite::Never, "the table says nothing writes this key");
    const auto name = NameOf<K>(index...);
    if constexpr (row.value.type == SaveType::String) {
      prefs.SetString(name, value);
    } else if constexpr (row.value.encoding == SaveEncoding::Flag) {
      prefs.SetInt(name, value ? kSaveFlagOn : kSaveFlagOff);
    } else {
      prefs.SetInt(name, value);
    }
  }

 private:
  // A key without indices is named by the table itself; one with indices in place.
  template <SaveKey K, class... Index>
  static auto NameOf(Index... index) {
    if constexpr (sizeof...(Index) == 0) {
      return Row(K).pattern;
    } else {
      return SaveKeyName(Row(K).pattern, {index...});
    }
  }
};

}  // namespace pellmire
