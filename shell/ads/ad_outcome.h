#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pellmire {

// What the stand-in ad network plays for one rewarded request.
enum class AdOutcome {
  Grant,     // the video plays to its end and earns the reward
  Skip,      // the player closes it early: no reward
  Fail,      // the show fails
  NotReady,  // the network says no ad is ready; the load it starts is ready 2 s later
  Hang,      // the show never answers
  Double,    // the reward event arrives twice
};

inline constexpr std::size_t kAdOutcomeCount = 6;
inline constexpr std::array<std::string_view, kAdOutcomeCount> kAdOutcomeNames{
    "grant", "skip", "fail", "notready", "hang", "double"};

std::string_view AdOutcomeName(AdOutcome outcome);

// The result of reading an --ad-script: the outcomes in order, or what is wrong.
struct AdScriptParse {
  std::vector<AdOutcome> outcomes;
  std::string error;  // empty when the script is good
  bool Ok() const { return error.empty(); }
};

// "grant,skip,fail,notready,hang,double" -> the outcomes in that order. Names
// are exact and lower case, separated by single commas, at least one, and at
// most kMaxAdScriptLength of them; anything else is refused with a message
// naming the first bad entry.
inline constexpr std::size_t kMaxAdScriptLength = 10000;
AdScriptParse ParseAdScript(std::string_view text);

}  // namespace pellmire
