#pragma once

#include <string>
#include <string_view>

namespace pellmire {

// The game's constants: event names, save-key formats and limits. A key
// format takes the enumeration's number in decimal in place of {0} (and {1}).
struct UConst {
  // Event names of the bus.
  static constexpr std::string_view Event_MoneyChange = "eventMoneyChange";
  static constexpr std::string_view Event_OnDefeatBrick = "eventOnDb";
  static constexpr std::string_view Event_OnPowerUpChange = "eventOnPUC";
  static constexpr std::string_view Event_LanguageChange = "language_change";
  static constexpr std::string_view Event_HYKBLogicFinish = "HYKB_LogicFinish";

  // Save keys of the store.
  static constexpr std::string_view Key_Money = "money";
  static constexpr std::string_view Key_BlackBricks = "money2";
  static constexpr std::string_view Key_GameLevel = "gameLevel";
  static constexpr std::string_view Key_BossLevel = "bossLevel";
  static constexpr std::string_view Key_ClickDamage = "clickDamage";
  static constexpr std::string_view Key_LaserLevel = "laserLevel";
  static constexpr std::string_view Key_ShowBallIndex = "showBallIndex";
  static constexpr std::string_view Key_RateTip = "rateTip";
  static constexpr std::string_view Key_ShowTrail = "showTrail";
  static constexpr std::string_view Key_BreakBlackBrickCount = "breakBBCount";
  static constexpr std::string_view Key_BreakBrickTotalCount = "breakBTotalCount";
  static constexpr std::string_view Key_PowerUpsCount = "pusCount";
  static constexpr std::string_view Key_PowerUpAddDur = "puaddDur";
  static constexpr std::string_view Key_DemonCoreDamageX2 = "puaDEDx2";
  static constexpr std::string_view Key_PrestigeCount = "prestigeC";
  static constexpr std::string_view Key_Reach101 = "reach101";
  static constexpr std::string_view Key_GoldCount = "goldCount";
  static constexpr std::string_view Key_CanUseGoldCount = "cuGoldCount";
  static constexpr std::string_view Key_SkillPointCount = "skillPointCount";
  static constexpr std::string_view Key_DoubleGold = "doubleGold";
  static constexpr std::string_view Key_BallCount = "ballCount{0}";
  static constexpr std::string_view Key_PowerUpState = "pus{0}";
  static constexpr std::string_view Key_SpeedLevel = "speedLevel{0}";
  static constexpr std::string_view Key_PowerLevel = "powerLevel{0}";
  static constexpr std::string_view Key_RangeLevel = "rangeLevel{0}";
  static constexpr std::string_view Key_ExtraBallLevel = "ebLevel{0}";
  static constexpr std::string_view Key_OfflineStartTime = "offlineStartTime";
  static constexpr std::string_view Key_PrestigeLevel = "prestigeLevel{0}";
  static constexpr std::string_view Key_IsGetSkill = "isGetSkill{0}{1}";
  static constexpr std::string_view Key_AchievementBallDamage = "acBallDamage{0}";
  static constexpr std::string_view Key_AchievementPowerUpUse = "acPUUse{0}";
  static constexpr std::string_view Key_AchievementEachBallCount = "acEachBallCount";
  static constexpr std::string_view Key_SystemLanguage = "systemLanguage";
  static constexpr std::string_view Key_Sound = "SoundLumo";
  static constexpr std::string_view Key_Music = "MusicKey";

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

  // Resource folders.
  static constexpr std::string_view LumoGameIconPath = "UI/Art/ICON/";

  // "ballCount{0}" with 1 -> "ballCount1"; "isGetSkill{0}{1}" with 2, 3 -> "isGetSkill23".
  static std::string Key(std::string_view format, int first);
  static std::string Key(std::string_view format, int first, int second);
};

}  // namespace pellmire
