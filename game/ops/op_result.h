#pragma once

#include <string_view>

namespace pellmire::ops {

// What an operation did: done, or refused with the string-table key of the
// tip the panel shows (empty when the press has nothing to tell, such as a
// sold-out row pressed again). A refused operation changed nothing.
struct OpResult {
  bool done = false;
  std::string_view reason;

  static OpResult Done() { return {true, {}}; }
  static OpResult Refused(std::string_view reasonKey = {}) { return {false, reasonKey}; }
};

// The tips a refusal names, so that the panels and the tests share one spelling.
namespace reason {
inline constexpr std::string_view kNoMoney = "noMoneyTip";
inline constexpr std::string_view kNoGold = "noGoldTip";
inline constexpr std::string_view kNoBlackBricks = "noBBTip";
inline constexpr std::string_view kMaxBallCount = "maxBallCountTip";
inline constexpr std::string_view kMaxLevel = "maxLevelTip";
inline constexpr std::string_view kSkillBeforeNotLearnt = "skillTip1";
inline constexpr std::string_view kNoSkillPoints = "skillTip2";
inline constexpr std::string_view kBossFightOn = "bossFightOnTip";
inline constexpr std::string_view kClaimInBoss = "claimInBossTip";
}  // namespace reason

}  // namespace pellmire::ops
