/*
 * Fills numbered placeholders in one pass from left to right. FormatComposite copies plain text
 * byte by byte and hands each single '{' to ReadPlaceholder, which either parses a whole
 * placeholder or refuses it. A refused brace is copied as ordinary text, so a malformed string
 * still gives output. Inserted arguments are not scanned again, so braces inside them stay as they
 * are.
 */
#include "ui/composite_format.h"

#include <cstdlib>

namespace pellmire {

namespace {

// Skips UTF-8 continuation bytes (10xxxxxx), so padding goes by code points: a two-byte letter
// counts as 1.
std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads "{index[,width][:format]}" at format[at] == '{'. On success returns
// the position after the closing brace.
bool ReadPlaceholder(std::string_view format, std::size_t at, std::size_t& index, int& width,
                     std::size_t& next) {
  std::size_t i = at + 1;
  if (i >= format.size() || !IsDigit(format[i])) return false;
  index = 0;
  while (i < format.size() && IsDigit(format[i])) {
    index = index * 10 + static_cast<std::size_t>(format[i] - '0');
    // Checked after each digit, so a long run of digits is refused before the index can overflow;
    // the width below is bounded the same way.
    if (index > 1000000) return false;
    ++i;
  }
  while (i < format.size() && format[i] == ' ')
    ++i;
  width = 0;
  if (i < format.size() && format[i] == ',') {
    ++i;
    while (i < format.size() && format[i] == ' ')
      ++i;
    const bool left = i < format.size() && format[i] == '-';
    if (left) ++i;
    if (i >= format.size() || !IsDigit(format[i])) return false;
    while (i < format.size() && IsDigit(format[i])) {
      width = width * 10 + (format[i] - '0');
      if (width > 10000) return false;
      ++i;
    }
    if (left) width = -width;
    while (i < format.size() && format[i] == ' ')
      ++i;
  }
  if (i < format.size() && format[i] == ':') {
    while (i < format.size() && format[i] != '}')
      ++i;
  }
  if (i >= format.size() || format[i] != '}') return false;
  next = i + 1;
  return true;
}

}  // namespace

std::string FormatComposite(std::string_view format, std::span<const std::string> args,
                            bool* missing) {
  if (missing != nullptr) *missing = false;
  std::string out;
  out.reserve(format.size() + 16);
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    // Doubled braces are tested before placeholders, so "{{0}}" gives the text "{0}" and not an
    // argument.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out.push_back(c);
      i += 2;
      continue;
    }
    std::size_t index = 0;
    int width = 0;
    std::size_t next = 0;
    if (c != '{' || !ReadPlaceholder(format, i, index, width, next)) {
      out.push_back(c);
      ++i;
      continue;
    }
    if (index >= args.size()) {
      if (missing != nullptr) *missing = true;
      out.append(format.substr(i, next - i));
    } else {
      const std::string& arg = args[index];
      const std::size_t length = CodePoints(arg);
      const std::size_t pad = static_cast<std::size_t>(std::abs(width));
      // An argument longer than the width is not cut: with width 5, "abc" gets 2 spaces and
      // "abcdefg" none. The test also keeps the unsigned subtraction from wrapping.
      const std::size_t fill = pad > length ? pad - length : 0;
      if (width > 0) out.append(fill, ' ');
      out.append(arg);
      if (width < 0) out.append(fill, ' ');
    }
    i = next;
  }
  return out;
}

}  // namespace pellmire
