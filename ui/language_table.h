#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pellmire {

using LanguageDic = std::map<std::string, std::string, std::less<>>;

struct LanguageTable {
  LanguageDic entries;
  std::vector<std::string> duplicateKeys;  // keys met again after their first line
};

// Reads a string table: one "key = text" entry per line. A line is split at
// its first "="; key and text are trimmed of white space at both ends (a
// carriage return included); a line without "=" (or with an empty key) is
// skipped; in the text every backslash followed by n becomes a line break. A
// key that occurs twice keeps its first text. A UTF-8 byte-order mark at the
// start is ignored.
LanguageTable ParseLanguageTable(std::string_view text);

}  // namespace pellmire
