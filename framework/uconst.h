#pragma once

#include <string_view>

namespace pellmire {

// The game's constants: event names and limits. The save keys have their own
// table (framework/save_key_table.h).
struct UConst {
  // Event names of the bus.
  static constexpr std::string_view Event_MoneyChange = "eventMoneyChange";
  static constexpr std::string_view Event_OnDefeatBrick = "eventOnDb";
  static constexpr std::string_view Event_OnPowerUpChange = "eventOnPUC";
  static constexpr std::string_view Event_LanguageChange = "language_change";
  static constexpr std::string_view Event_HYKBLogicFinish = "HYKB_LogicFinish";

  // Limits.
  static constexpr int Value_BeginOfflineTime = 600;
  static constexpr int Value_MaxOfflineTime = 18000;
  static constexpr int Value_MaxRangeLevel = 8;
  static constexpr int Value_MaxExtraBallLevel = 8;
  static constexpr int Value_SnowBallMaxSpeed = 20;
  static constexpr int Value_PrestigeDefaultMoney = 50;
  static constexpr int Value_DefaultMaxBallCount = 30;
  static constexpr int Value_DefaultLaserDamage = 50;
  static constexpr int Value_ADRewardBtnShowTime = 30;
  static constexpr float Value_LongPressDamageCd = 0.1f;
  static constexpr int Value_MaxInt = 999999999;
  // The damage each ball kind's achievement asks for; its saved progress
  // never reads above it.
  static constexpr int Value_AchievementBallDamageTarget = 100000000;

  // Resource folders.
  static constexpr std::string_view LumoGameIconPath = "UI/Art/ICON/";
};

}  // namespace pellmire
