#pragma once

#include <optional>
#include <string_view>

namespace pellmire {

// The distribution channel a build belongs to.
enum class EChannelType {
  GooglePlay,
  AppleStore,
  HYKB,
  CoolApk,
  Game4399,
  WDJ,
  TapTap,
  Game7723,
  CCZS,
  TapIO,
  MoMoYu,
  DYOffical,
  None,
};

std::string_view ChannelName(EChannelType channel);

// The channel a phone reports: an exact, case-sensitive match of one of the
// store names; any other text, "AppleStore" included, is None (a phone never
// reports the Apple store).
EChannelType ChannelFromReport(std::string_view reported);

// The channel a build setting names: any value name, "AppleStore" included;
// nothing for a name that is none of them.
std::optional<EChannelType> ChannelFromSetting(std::string_view name);

}  // namespace pellmire
