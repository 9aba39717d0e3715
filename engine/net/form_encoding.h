#pragma once

#include <string>
#include <vector>

namespace engine {

struct FormField {
  std::string name;
  std::string value;
};

// application/x-www-form-urlencoded, fields in the given order; every byte
// outside A-Z a-z 0-9 - . _ ~ is percent-encoded (space as %20, UTF-8 bytes
// as %XX uppercase). Encoding more than the form rules ask keeps a "&", "="
// or "+" inside a value from ever being read as structure by the far side.
std::string EncodeForm(const std::vector<FormField>& fields);

// One name or value encoded as above.
std::string PercentEncode(const std::string& text);

}  // namespace engine
