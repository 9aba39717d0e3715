/*
 * Builds keys by filling numbered placeholders in a format: "ball{0}_{1}" with 3 and 12 gives
 * "ball3_12".
 */
#include "framework/uconst.h"

namespace pellmire {

namespace {
void ReplaceAll(std::string& text, std::string_view placeholder, int value) {
  const std::string number = std::to_string(value);
  // The search resumes behind the inserted number, so a placeholder that occurs several times is
  // filled everywhere in one pass.
  for (auto at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + number.size())) {
    text.replace(at, placeholder.size(), number);
  }
}
}  // namespace

std::string UConst::Key(std::string_view format, int first) {
  std::string key(format);
  ReplaceAll(key, "{0}", first);
  return key;
}

std::string UConst::Key(std::string_view format, int first, int second) {
  std::string key(format);
  ReplaceAll(key, "{0}", first);
  ReplaceAll(key, "{1}", second);
  return key;
}

}  // namespace pellmire
