#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/state/power_up_data.h"

namespace pellmire {

// How long a timed power-up runs and how the power-up panel writes it, by
// the two things that lengthen it: the PowerUpsTime2x skill doubles the 30 s
// and the bonus bought for the run adds 60 more. The field counts a power-up
// down from `seconds`; the panel fills `figure` with the base duration ({0})
// and the bonus ({1}), leaving the player to read the sum as what makes it.
inline constexpr int kPowerUpAddedSeconds = 60;

struct PowerUpDurationRule {
  bool powerUpTimex2;
  bool powerUpAddDur;
  int seconds;
  std::string_view figure;
};

inline constexpr std::array<PowerUpDurationRule, 4> kPowerUpDurationRules = {{
    {false, false, PowerUpData::kBaseDuration, "{0}"},
    {true, false, PowerUpData::kBaseDuration * 2, "{0}X2"},
    {false, true, PowerUpData::kBaseDuration + kPowerUpAddedSeconds, "{0}+{1}"},
    {true, true, PowerUpData::kBaseDuration * 2 + kPowerUpAddedSeconds, "{0}X2+{1}"},
}};

constexpr const PowerUpDurationRule& PowerUpDurationRuleFor(bool powerUpTimex2,
                                                            bool powerUpAddDur) {
  return kPowerUpDurationRules[(powerUpTimex2 ? 1 : 0) + (powerUpAddDur ? 2 : 0)];
}

constexpr int PowerUpDuration(bool powerUpTimex2, bool powerUpAddDur) {
  return PowerUpDurationRuleFor(powerUpTimex2, powerUpAddDur).seconds;
}

// The rows are in the order PowerUpDurationRuleFor reads them.
static_assert([] {
  for (std::size_t i = 0; i < kPowerUpDurationRules.size(); ++i) {
    const PowerUpDurationRule& rule = kPowerUpDurationRules[i];
    if ((rule.powerUpTimex2 ? 1u : 0u) + (rule.powerUpAddDur ? 2u : 0u) != i) return false;
  }
  return true;
}());

}  // namespace pellmire
