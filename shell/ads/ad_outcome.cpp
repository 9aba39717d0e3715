/*
 * Converts between ad outcomes and their script names. The parser walks the text comma by comma,
 * matches each entry against the name table and stops at the first problem, so a result holds
 * either the full list or an error and no outcomes.
 */
#include "shell/ads/ad_outcome.h"

namespace pellmire {

// Names are found by position, so the table must keep the order of the enumerators.
std::string_view AdOutcomeName(AdOutcome outcome) {
  return kAdOutcomeNames[static_cast<std::size_t>(outcome)];
}

namespace {

std::string Expected() {
  std::string names;
  for (const std::string_view name : kAdOutcomeNames) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  return "expected outcomes separated by commas, each one of " + names + " (e.g. grant,skip)";
}

// A bad entry is quoted back only when it is short and printable.
std::string Quoted(std::string_view entry) {
  constexpr std::size_t kLongest = 20;
  for (const char c : entry) {
    // Bytes of non-ASCII text fail this test whether char is signed or not: they are either
    // negative or above '~'.
    if (c < ' ' || c > '~') return "an entry with unprintable characters";
  }
  if (entry.size() > kLongest) return "\"" + std::string(entry.substr(0, kLongest)) + "...\"";
  return "\"" + std::string(entry) + "\"";
}

}  // namespace

AdScriptParse ParseAdScript(std::string_view text) {
  AdScriptParse parse;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // A trailing comma leaves one more, empty entry: "grant," is refused because entry 2 is empty.
    // Empty text fails the same way at entry 1.
    const std::string_view entry = text.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    const std::string position = std::to_string(parse.outcomes.size() + 1);
    if (entry.empty()) {
      parse.error = "entry " + position + " is empty; " + Expected();
      break;
    }
    bool known = false;
    for (std::size_t i = 0; i < kAdOutcomeCount; ++i) {
      if (entry == kAdOutcomeNames[i]) {
        parse.outcomes.push_back(static_cast<AdOutcome>(i));
        known = true;
        break;
      }
    }
    if (!known) {
      parse.error = "entry " + position + " is " + Quoted(entry) + "; " + Expected();
      break;
    }
    // Tested after the entry is added, so exactly kMaxAdScriptLength outcomes pass and one more is
    // refused.
    if (parse.outcomes.size() > kMaxAdScriptLength) {
      parse.error = "more than " + std::to_string(kMaxAdScriptLength) + " outcomes";
      break;
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Entries read before the bad one are dropped, so half a script is not handed back.
  if (!parse.Ok()) parse.outcomes.clear();
  return parse;
}

}  // namespace pellmire
