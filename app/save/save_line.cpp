/*
 * Converts save values to a single line of text and back. The line holds a header, a format
 * version, one TYPE:KEY=VALUE entry per value and a SHA-256 of all that precedes it, separated by
 * spaces. Parsing checks the digest first, then the version, then the entries, and one bad entry
 * refuses the whole line. Writer and parser share the escaping rule, so a change to one needs the
 * same change in the other.
 */
#include "app/save/save_line.h"

#include <charconv>
#include <cstdio>
#include <system_error>
#include <type_traits>

#include "engine/core/number_chars.h"
#include "engine/net/digests.h"

namespace pellmire {

namespace {

constexpr std::string_view kDigestTag = " sha256:";
constexpr std::size_t kDigestHexLength = 64;

// The characters written without escaping. Space, '=', ':' and '%' must stay out of this set,
// because the line's structure depends on them.
bool KeptAsIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    // Where char is signed, a byte such as 0xC3 would be negative, and the shift below would index
    // outside kHex. As unsigned it becomes "%C3".
    const auto byte = static_cast<unsigned char>(c);
    if (KeptAsIs(byte)) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xF]);
    }
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // lowercase is not what FormatSaveLine writes
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (KeptAsIs(byte)) {
      out.push_back(text[i]);
      continue;
    }
    // Two digits must follow the '%': "%2" has size 2, so 0 + 2 >= 2 refuses it, while "%20"
    // passes.
    if (text[i] != '%' || i + 2 >= text.size()) return std::nullopt;
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    const auto decoded = static_cast<unsigned char>(high * 16 + low);
    // "%41" is refused because it decodes to 'A', which the writer leaves bare.
    if (KeptAsIs(decoded)) return std::nullopt;  // one spelling per value
    out.push_back(static_cast<char>(decoded));
    i += 2;
  }
  return out;
}

// The whole text must be the number: "12x" stops before the end and is refused, as is 2147483648
// for a 32-bit int.
template <class T>
std::optional<T> ReadNumber(std::string_view text) {
  T value{};
  const auto [end, ec] = [&] {
    if constexpr (std::is_floating_point_v<T>) {
      return engine::ParseFloat(text.data(), text.data() + text.size(), value);
    } else {
      return std::from_chars(text.data(), text.data() + text.size(), value);
    }
  }();
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string NumberText(float value) {
  char text[32];
  const auto [end, ec] = engine::PrintShortest(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("nan");
}

ParsedSaveLine Refuse(std::string why) {
  return {std::nullopt, std::move(why)};
}

}  // namespace

std::string Sha256Hex(std::string_view text) {
  // The qualifier matters: without it this function would call itself.
  return engine::Sha256Hex(text);
}

std::string FormatSaveLine(const SaveValues& values) {
  std::string line(kSaveLineHeader);
  line += " " + std::to_string(kSaveLineVersion);
  for (const auto& [key, value] : values) {
    line += ' ';
    // The type letter keeps the stored type, as the same digits could be an int, a float or a
    // string. An int 7 under "best score" becomes "i:best%20score=7".
    if (const int* i = std::get_if<int>(&value)) {
      line += "i:";
      AppendEscaped(line, key);
      line += "=" + std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&value)) {
      line += "f:";
      AppendEscaped(line, key);
      line += "=" + NumberText(*f);
    } else {
      line += "s:";
      AppendEscaped(line, key);
      line += '=';
      AppendEscaped(line, std::get<std::string>(value));
    }
  }
  // Taken before the tag is added, so it covers the header, the version and the entries, the same
  // range ParseSaveLine hashes.
  const std::string digest = Sha256Hex(line);
  line += kDigestTag;
  line += digest;
  return line;
}

ParsedSaveLine ParseSaveLine(std::string_view line) {
  // Strips one line ending, "\n" or "\r\n"; the '\n' has to go first to expose the '\r'.
  if (line.ends_with('\n')) line.remove_suffix(1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (!line.starts_with(std::string(kSaveLineHeader) + " ")) {
    return Refuse("it is not a Pellmire save line (it does not start with \"" +
                  std::string(kSaveLineHeader) + " \")");
  }
  const std::size_t tag = line.rfind(kDigestTag);
  if (tag == std::string_view::npos || line.size() - tag - kDigestTag.size() != kDigestHexLength) {
    return Refuse("the line is cut short: its SHA-256 at the end is missing");
  }
  const std::string_view body = line.substr(0, tag);
  if (Sha256Hex(body) != line.substr(tag + kDigestTag.size())) {
    return Refuse("the line is damaged: its SHA-256 does not match its contents");
  }

  std::string_view rest = body.substr(kSaveLineHeader.size() + 1);
  const std::size_t versionEnd = rest.find(' ');
  const auto version = ReadNumber<int>(rest.substr(0, versionEnd));
  if (!version) return Refuse("the line has no format version");
  if (*version != kSaveLineVersion) {
    return Refuse("the line is in save format " + std::to_string(*version) +
                  ", and this game reads format " + std::to_string(kSaveLineVersion));
  }
  // A save without entries ends at its version: rest becomes empty, the loop is skipped and an
  // empty set of values is returned.
  rest = versionEnd == std::string_view::npos ? std::string_view() : rest.substr(versionEnd + 1);

  SaveValues values;
  while (!rest.empty()) {
    const std::size_t end = rest.find(' ');
    const std::string_view entry = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // Without this test a trailing space would go unnoticed, since the loop ends once rest is
    // empty.
    if (end != std::string_view::npos && rest.empty()) return Refuse("the line ends in a space");
    const std::size_t equals = entry.find('=');
    if (entry.size() < 3 || entry[1] != ':' || equals == std::string_view::npos) {
      return Refuse("an entry is not TYPE:KEY=VALUE: " + std::string(entry));
    }
    // The first '=' splits the entry, because one inside a key is written as %3D. In
    // "s:a%20b=x%3Dy" it is at index 7, so the key is the 5 characters from index 2, "a b", and
    // the value is "x=y".
    const auto key = Unescape(entry.substr(2, equals - 2));
    const std::string_view text = entry.substr(equals + 1);
    if (!key) return Refuse("an entry has a badly escaped key: " + std::string(entry));
    engine::MemoryPrefs::Value value;
    if (entry[0] == 'i') {
      const auto number = ReadNumber<int>(text);
      if (!number) return Refuse("the value of " + *key + " is not a whole number");
      value = *number;
    } else if (entry[0] == 'f') {
      const auto number = ReadNumber<float>(text);
      if (!number) return Refuse("the value of " + *key + " is not a number");
      value = *number;
    } else if (entry[0] == 's') {
      auto unescaped = Unescape(text);
      if (!unescaped) return Refuse("the value of " + *key + " is badly escaped");
      value = std::move(*unescaped);
    } else {
      return Refuse("an entry has an unknown type: " + std::string(entry));
    }
    // emplace leaves an existing key alone and returns false, so a repeated key refuses the line
    // instead of one value silently winning.
    if (!values.emplace(*key, std::move(value)).second) {
      return Refuse("the key " + *key + " comes twice");
    }
  }
  return {std::move(values), {}};
}

}  // namespace pellmire
