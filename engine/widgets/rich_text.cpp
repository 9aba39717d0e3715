/*
 * Turns marked-up text into runs of uniform look. ParseRichText walks the string once and passes
 * the inside of each possible tag to ReadTag. Accepted tags change a stack of open tags, and the
 * look of the text that follows is rebuilt from that stack. Characters gather in a current span,
 * which has to be flushed before the stack changes. StripRichText joins the spans of the same
 * parse, so both agree on what counts as a tag.
 */
#include "engine/widgets/rich_text.h"
#include "engine/core/number_chars.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine {

namespace {

// Names must be lower case, because ParseRichColor lowers its input before comparing; rgb is
// packed as 0xRRGGBB.
struct NamedColor {
  std::string_view name;
  unsigned rgb;
};

// The colour names designers are used to from rich text elsewhere.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Takes off one pair of matching quotes, so 'red' in quotes becomes red. The length check keeps a
// lone quote from counting as both ends; mismatched quotes stay.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<float> ParseSize(std::string_view value) {
  value = Unquote(value);
  float size = 0;
  const auto [end, error] = engine::ParseFloat(value.data(), value.data() + value.size(), size);
  // The number must use up the whole value, so "12px" is refused. Writing the test as !(size > 0)
  // refuses NaN along with zero and negatives.
  if (error != std::errc() || end != value.data() + value.size() || !(size > 0)) {
    return std::nullopt;
  }
  return size;
}

enum class TagKind { Size, Color, Bold, Italic };

// An opening size or color tag carries its parsed value; a closing tag carries only its kind.
struct Tag {
  TagKind kind;
  bool closing = false;
  std::optional<float> size;
  std::optional<Color> color;
};

// The tag spelled between '<' and '>', or nothing when it is not one of ours.
std::optional<Tag> ReadTag(std::string_view inner) {
  Tag tag;
  if (!inner.empty() && inner.front() == '/') {
    tag.closing = true;
    inner.remove_prefix(1);
  }
  const std::size_t equals = inner.find('=');
  // Without '=', find gives npos and substr takes the whole inside as the name. Case is ignored,
  // but spaces are not trimmed, so "< b>" is no tag.
  const std::string name = Lower(inner.substr(0, equals));
  const std::string_view value =
      equals == std::string_view::npos ? std::string_view{} : inner.substr(equals + 1);
  if (tag.closing) {
    if (equals != std::string_view::npos) return std::nullopt;
    if (name == "size")
      tag.kind = TagKind::Size;
    else if (name == "color")
      tag.kind = TagKind::Color;
    else if (name == "b")
      tag.kind = TagKind::Bold;
    else if (name == "i")
      tag.kind = TagKind::Italic;
    else
      return std::nullopt;
    return tag;
  }
  // Size and color need a value while b and i must not have one, so "<b=1>" falls through to plain
  // text.
  if (name == "size" && equals != std::string_view::npos) {
    tag.kind = TagKind::Size;
    tag.size = ParseSize(value);
    if (!tag.size) return std::nullopt;
  } else if (name == "color" && equals != std::string_view::npos) {
    tag.kind = TagKind::Color;
    tag.color = ParseRichColor(Unquote(value));
    if (!tag.color) return std::nullopt;
  } else if (name == "b" && equals == std::string_view::npos) {
    tag.kind = TagKind::Bold;
  } else if (name == "i" && equals == std::string_view::npos) {
    tag.kind = TagKind::Italic;
  } else {
    return std::nullopt;
  }
  return tag;
}

}  // namespace

std::optional<Color> ParseRichColor(std::string_view value) {
  if (value.empty()) return std::nullopt;
  if (value.front() != '#') {
    const std::string name = Lower(value);
    for (const NamedColor& named : kNamedColors) {
      if (named.name == name) {
        return Color{static_cast<float>((named.rgb >> 16) & 0xff) / 255.0f,
                     static_cast<float>((named.rgb >> 8) & 0xff) / 255.0f,
                     static_cast<float>(named.rgb & 0xff) / 255.0f, 1};
      }
    }
    return std::nullopt;
  }
  const std::string_view hex = value.substr(1);
  std::array<int, 8> digits{};
  for (std::size_t i = 0; i < hex.size(); ++i) {
    // Stops at a ninth digit, before it could be written past the array.
    if (i >= digits.size()) return std::nullopt;
    digits[i] = HexDigit(hex[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  const auto byte = [&digits](std::size_t i) {
    return static_cast<float>(digits[i] * 16 + digits[i + 1]) / 255.0f;
  };
  switch (hex.size()) {
    case 3:
      // Multiplying by 17 doubles the digit: 8 becomes 136, which is 0x88, and f becomes 255.
      return Color{static_cast<float>(digits[0] * 17) / 255.0f,
                   static_cast<float>(digits[1] * 17) / 255.0f,
                   static_cast<float>(digits[2] * 17) / 255.0f, 1};
    case 6:
      return Color{byte(0), byte(2), byte(4), 1};
    case 8:
      return Color{byte(0), byte(2), byte(4), byte(6)};
    default:
      return std::nullopt;
  }
}

std::vector<RichSpan> ParseRichText(std::string_view text) {
  std::vector<RichSpan> spans;
  std::vector<Tag> open;
  RichSpan current;

  // Tags are applied in the order they were opened, so the innermost size or colour wins. Italic
  // sets nothing.
  const auto look = [&open] {
    RichSpan span;
    for (const Tag& tag : open) {
      if (tag.kind == TagKind::Size) span.size = tag.size;
      if (tag.kind == TagKind::Color) span.color = tag.color;
      if (tag.kind == TagKind::Bold) span.bold = true;
    }
    return span;
  };
  // Merges neighbours that look alike, so "a<i>b</i>c" ends up as one span "abc". The reset also
  // refills current after the move; callers that change the stack must call look() again
  // afterwards.
  const auto flush = [&] {
    if (current.text.empty()) return;
    if (!spans.empty() && spans.back().SameLook(current)) {
      spans.back().text += current.text;
    } else {
      spans.push_back(std::move(current));
    }
    current = look();
  };

  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i + 1);
      // A '<' inside the would-be tag means this one is plain text.
      const std::size_t nextOpen = text.find('<', i + 1);
      if (close != std::string_view::npos &&
          (nextOpen == std::string_view::npos || close < nextOpen)) {
        if (const std::optional<Tag> tag = ReadTag(text.substr(i + 1, close - i - 1))) {
          bool applied = true;
          if (tag->closing) {
            applied = false;
            // Closes the latest open tag of that kind even when it is not the innermost: in
            // "<b><size=20>x</b>y" the y keeps size 20 and loses only bold.
            for (std::size_t k = open.size(); k-- > 0;) {
              if (open[k].kind == tag->kind) {
                flush();
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                applied = true;
                break;
              }
            }
          } else {
            flush();
            open.push_back(*tag);
          }
          if (applied) {
            current = look();
            i = close + 1;
            continue;
          }
        }
      }
    }
    // Refused tags arrive here too: only their '<' is taken, and the scan resumes right after it.
    // Copying byte by byte keeps UTF-8 intact, since '<' and '>' never occur inside a multi-byte
    // sequence.
    current.text += text[i];
    ++i;
  }
  flush();
  return spans;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const RichSpan& span : ParseRichText(text))
    out += span.text;
  return out;
}

}  // namespace engine
