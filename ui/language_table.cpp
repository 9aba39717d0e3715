/*
 * Parses a string table in one pass: the view of the text shrinks line by line, Trim cleans both
 * sides of the "=", and LineBreaks rewrites the escapes before the pair enters the map.
 */
#include "ui/language_table.h"

namespace pellmire {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kWhiteSpace);
  return text.substr(first, last - first + 1);
}

std::string LineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash before another character, or as the last one, is copied unchanged.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out.push_back('\n');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace

LanguageTable ParseLanguageTable(std::string_view text) {
  LanguageTable table;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);

    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, equals));
    if (key.empty()) continue;
    // Trimmed before the escapes are converted, so a line break written as an escape at the text's
    // end is kept.
    std::string value = LineBreaks(Trim(line.substr(equals + 1)));
    // emplace leaves the first entry in place; a key on three lines is listed twice in
    // duplicateKeys.
    if (!table.entries.emplace(std::string(key), std::move(value)).second) {
      table.duplicateKeys.emplace_back(key);
    }
  }
  return table;
}

}  // namespace pellmire
