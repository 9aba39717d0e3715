#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/sqlite_prefs.h"

namespace pellmire {

// A whole save as one line of text, to move it between devices or keep it
// anywhere text goes:
//
//   pellmire-save 1 i:gameLevel=57 s:money=12.5K f:puaddDur=1.5 sha256:<64 hex>
//
// The header and the format version, then one entry per key in key order,
// its type (i, f, s), its key and its value, then the SHA-256 of everything
// before " sha256:". Keys and string values are percent-escaped (every byte
// but letters, digits and "-._~" is %XX), so any bytes round-trip; floats are
// written in the shortest form that reads back to the same float.
using SaveValues = engine::SqlitePrefs::ValueMap;

inline constexpr std::string_view kSaveLineHeader = "pellmire-save";
inline constexpr int kSaveLineVersion = 1;

std::string FormatSaveLine(const SaveValues& values);

struct ParsedSaveLine {
  std::optional<SaveValues> values;  // empty: refused
  std::string error;                 // why, in words for the player
};
// Reads a line that FormatSaveLine wrote (one line break after it is fine);
// anything else, a damaged line included, is refused with the reason.
ParsedSaveLine ParseSaveLine(std::string_view line);

// The lowercase hex SHA-256 of `text` (OpenSSL's libcrypto).
std::string Sha256Hex(std::string_view text);

}  // namespace pellmire
