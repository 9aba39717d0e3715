/*
 * Decides whether an address may be sent and turns a request into text for the debug log, keeping
 * no state and leaving the request unchanged.
 */
#include "engine/net/http_rules.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace engine {

bool IsHttps(const std::string& url) {
  static constexpr std::string_view kScheme = "https://";
  // A bare scheme with nothing after it is refused; the check also keeps std::equal from reading
  // past the end of url.
  if (url.size() <= kScheme.size()) return false;
  return std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
    return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
  });
}

std::string PathOf(const std::string& url) {
  const auto hostStart = url.find("://");
  if (hostStart == std::string::npos) return "(no scheme)";
  const auto pathStart = url.find('/', hostStart + 3);
  if (pathStart == std::string::npos) return "/";
  // With no query or fragment the length is npos minus pathStart, which substr cuts to the end;
  // "/a?x=1" gives "/a".
  return url.substr(pathStart, url.find_first_of("?#", pathStart) - pathStart);
}

std::string MaskedForm(const HttpRequest& request) {
  std::vector<FormField> shown = request.form;
  for (FormField& field : shown) {
    const bool secret = std::find(request.secretFields.begin(), request.secretFields.end(),
                                  field.name) != request.secretFields.end();
    if (secret) field.value = "***";
  }
  // Encoded, so a masked value cannot hide behind a look-alike "***".
  std::string text = EncodeForm(shown);
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace engine
