/*
 * Turns name and value pairs into one form body, escaping each part on its own so the joining "="
 * and "&" stay unambiguous.
 */
#include "engine/net/form_encoding.h"

namespace engine {

namespace {

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    // Where char is signed, byte 0xE9 would be negative and index outside kHex; as unsigned it
    // splits into 14 and 9, giving %E9.
    const auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string EncodeForm(const std::vector<FormField>& fields) {
  std::string out;
  for (const FormField& field : fields) {
    if (!out.empty()) out += '&';
    out += PercentEncode(field.name);
    out += '=';
    out += PercentEncode(field.value);
  }
  return out;
}

}  // namespace engine
