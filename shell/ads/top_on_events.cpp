/*
 * Turns ad events into short texts for the debug log by using the enumerator's value as an index
 * into a fixed table.
 */
#include "shell/ads/top_on_events.h"

#include <array>
#include <cstddef>

namespace pellmire {

std::string_view EventName(RewardVideoEvent event) {
  // The names must stand in the enum's order: Reward has value 2 and gives "reward". An event
  // inserted in the enum needs its name at the same place, or the later names shift.
  static constexpr std::array<std::string_view, 19> kNames{
      "loaded",           "load failed",       "reward",         "closed",
      "play start",       "play end",          "click",          "play failed",
      "again play start", "again play failed", "again play end", "again click",
      "again reward",     "source attempt",    "source filled",  "source load failed",
      "bidding attempt",  "bidding filled",    "bidding failed"};
  return kNames[static_cast<std::size_t>(event)];
}

std::string_view EventName(InterEvent event) {
  // The order differs from the rewarded table: value 1 is Click here.
  static constexpr std::array<std::string_view, 15> kNames{
      "loaded",          "click",          "close",         "show",
      "load failed",     "show failed",    "video start",   "video end",
      "video failed",    "source attempt", "source filled", "source load failed",
      "bidding attempt", "bidding filled", "bidding failed"};
  return kNames[static_cast<std::size_t>(event)];
}

}  // namespace pellmire
