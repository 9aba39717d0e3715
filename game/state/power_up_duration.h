#pragma once

#include "game/state/power_up_data.h"

namespace pellmire {

// How long a timed power-up runs, in whole seconds: 30, doubled by the
// PowerUpsTime2x skill, then 60 more with the bonus bought for the run. So
// 30, 60, 90 or 120. The field counts a power-up down from this and the
// power-up panel prints it, so both read it here.
inline constexpr int kPowerUpAddedSeconds = 60;

constexpr int PowerUpDuration(bool powerUpTimex2, bool powerUpAddDur) {
  int duration = PowerUpData::kBaseDuration;
  if (powerUpTimex2) duration *= 2;
  if (powerUpAddDur) duration += kPowerUpAddedSeconds;
  return duration;
}

}  // namespace pellmire
