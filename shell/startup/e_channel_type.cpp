/*
 * Converts between channel values and their names through one table that is indexed by the enum's
 * value, so the table must keep the enum's order.
 */
#include "shell/startup/e_channel_type.h"

#include <array>

namespace pellmire {

namespace {

constexpr std::array<std::string_view, 13> kNames = {
    "GooglePlay", "AppleStore", "HYKB",   "CoolApk", "Game4399",  "WDJ",  "TapTap",
    "Game7723",   "CCZS",       "TapIO", "MoMoYu",  "DYOffical", "None",
};

}  // namespace

std::string_view ChannelName(EChannelType channel) {
  const auto index = static_cast<std::size_t>(channel);
  // A value past the table reads as "None" instead of indexing out of range.
  return index < kNames.size() ? kNames[index] : "None";
}

EChannelType ChannelFromReport(std::string_view reported) {
  // Tested before the lookup, which would find this name.
  if (reported == "AppleStore") return EChannelType::None;
  const std::optional<EChannelType> channel = ChannelFromSetting(reported);
  return channel.value_or(EChannelType::None);
}

std::optional<EChannelType> ChannelFromSetting(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<EChannelType>(i);
  }
  return std::nullopt;
}

}  // namespace pellmire
