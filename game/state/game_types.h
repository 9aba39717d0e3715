/*
 * Turns enumeration values into the two forms that keys are built from: a number for save keys and
 * a spelling for text keys. ToInt gives a value's position in its declaration, and each Name
 * overload uses that same position to index a table written by hand. Declarations, name tables and
 * the kAll lists must therefore change together. A value inserted in the middle renumbers those
 * after it, so existing saves would be read under the wrong keys. Nothing here holds mutable
 * state.
 */
#pragma once

#include <array>
#include <string_view>

namespace pellmire {

// The game's enumerations that the store and its records use. The numbers are
// part of the save format: a key built from an enumeration holds its number
// ("ballCount1" for BASIC), and a text built from one holds its name exactly as
// written here ("BASIC_n", "puN_CashedUp", "pDBallSpeed").

enum class BallType { None, BASIC, PLASMA, SNIPER, SCATTER, CANNON, POISON, SnowBall };

enum class BrickType { None, Normal, Black, Gold, Boss };

enum class PowerUpType { CashedUp, ClickFrenzy, DemonCore, SnowBall, GoldX2 };

// There is no None: LevelCompleteReward is 0 and MaxNumberOfBalls 4, so the levels are saved under
// prestigeLevel0 to prestigeLevel4. PrestigeData switches on these values for value, price and
// side effects, and a new upgrade needs its case in each switch.
enum class PrestigeType {
  LevelCompleteReward,
  BallSpeed,
  BallPower,
  UnlockVausLaser,
  MaxNumberOfBalls
};

enum class PrestigeAdType { None, Money10X, MoreGold, KeepABall };

// None stands last, as 14, so a zeroed SkillType is AlwaysDamageBlackBricks and reads as a real
// skill. An empty record has to name None itself, as SkillData's member default does.
enum class SkillType {
  AlwaysDamageBlackBricks,
  RetainBlackBricksAfterPrestige,
  Retain2BallAfterClaim,
  BasicBallsPowerMultiplies,
  SplashDamage4x,
  BossBricksLoseLaserProtection,
  OfflineCash10x,
  SpeedLimit,
  ExtraBallDamage2x,
  PowerUpsTime2x,
  LasersAlwaysDamageBlackBrick,
  HoldClickDamage,
  PoisonedBricksTakeDamageOverTime,
  PoisonedBricksInfectNearbyBricks,
  None
};

enum class GuideType { None, ClickBrick, PowerUp, Achievement, Prestige, Boss };

enum class AchievementType {
  BallDamage,
  PowerUps,
  PrestigeTimes,
  EachBallHaveCount,
  BreakBlackBricksCount,
  BreakBricksCount,
  ReachLevel,
  UnlockLasersCount
};

enum class UpgradeBtnType { None, PowerUp, SpeedUp, RangeUp, ExtraBallUp, ClickX, LASERS };

// What a reward offer gives for a watched video.
enum class AdRewardType { None, SkillPoint, Gold, Money };

// The number of an enumeration value, as keys hold it.
template <class E>
constexpr int ToInt(E value) {
  // A scoped enumeration does not convert to int by itself, hence the cast. CANNON has five values
  // before it in BallType and gives 5, so its count is saved as ballCount5.
  return static_cast<int>(value);
}

// Every value in order, for loops over a whole enumeration.
inline constexpr std::array<PowerUpType, 5> kAllPowerUpTypes = {
    PowerUpType::CashedUp, PowerUpType::ClickFrenzy, PowerUpType::DemonCore, PowerUpType::SnowBall,
    PowerUpType::GoldX2};
// The size is written by hand. If it were raised for a sixth type but the entry forgotten, the
// spare place would be filled with value 0, a second LevelCompleteReward, and a loop would visit
// that upgrade twice.
inline constexpr std::array<PrestigeType, 5> kAllPrestigeTypes = {
    PrestigeType::LevelCompleteReward, PrestigeType::BallSpeed, PrestigeType::BallPower,
    PrestigeType::UnlockVausLaser, PrestigeType::MaxNumberOfBalls};
// The six kinds a player can buy, in catalogue order.
inline constexpr std::array<BallType, 6> kShopBallTypes = {BallType::BASIC,  BallType::PLASMA,
                                                           BallType::SNIPER, BallType::SCATTER,
                                                           BallType::CANNON, BallType::POISON};
// One of the six, not None nor the snow ball (the power-up's ball, which has
// no shop row, no count and no achievement of its own).
constexpr bool IsShopBallType(BallType kind) {
  // Searching the list instead of comparing numbers keeps this in step with kShopBallTypes: a kind
  // added there passes here at once.
  for (const BallType shop : kShopBallTypes) {
    if (shop == kind) return true;
  }
  return false;
}

// Each value's name exactly as written in the enumeration; "" for a number
// outside it.
constexpr std::string_view Name(BallType value) {
  // The strings are literals, so the returned view stays valid after this local table is gone.
  // Entry i must be the name of value i; a missing string would still compile and leave an empty
  // view at the end.
  constexpr std::array<std::string_view, 8> names = {"None",    "BASIC",  "PLASMA", "SNIPER",
                                                     "SCATTER", "CANNON", "POISON", "SnowBall"};
  // The unsigned cast lets one comparison cover both ends: -1 turns into a huge index and fails
  // the size test just as 8 does.
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

constexpr std::string_view Name(BrickType value) {
  constexpr std::array<std::string_view, 5> names = {"None", "Normal", "Black", "Gold", "Boss"};
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

constexpr std::string_view Name(PowerUpType value) {
  constexpr std::array<std::string_view, 5> names = {"CashedUp", "ClickFrenzy", "DemonCore",
                                                     "SnowBall", "GoldX2"};
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

// PrestigeData puts "pD" in front of this name to look up the row text, so a changed spelling here
// needs the same change in the text keys.
constexpr std::string_view Name(PrestigeType value) {
  constexpr std::array<std::string_view, 5> names = {
      "LevelCompleteReward", "BallSpeed", "BallPower", "UnlockVausLaser", "MaxNumberOfBalls"};
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

constexpr std::string_view Name(PrestigeAdType value) {
  constexpr std::array<std::string_view, 4> names = {"None", "Money10X", "MoreGold", "KeepABall"};
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

constexpr std::string_view Name(SkillType value) {
  // "None" comes last to match its number 14; at the front, as in BallType's table, it would shift
  // each skill's name by one.
  constexpr std::array<std::string_view, 15> names = {"AlwaysDamageBlackBricks",
                                                      "RetainBlackBricksAfterPrestige",
                                                      "Retain2BallAfterClaim",
                                                      "BasicBallsPowerMultiplies",
                                                      "SplashDamage4x",
                                                      "BossBricksLoseLaserProtection",
                                                      "OfflineCash10x",
                                                      "SpeedLimit",
                                                      "ExtraBallDamage2x",
                                                      "PowerUpsTime2x",
                                                      "LasersAlwaysDamageBlackBrick",
                                                      "HoldClickDamage",
                                                      "PoisonedBricksTakeDamageOverTime",
                                                      "PoisonedBricksInfectNearbyBricks",
                                                      "None"};
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

constexpr std::string_view Name(GuideType value) {
  constexpr std::array<std::string_view, 6> names = {"None",        "ClickBrick", "PowerUp",
                                                     "Achievement", "Prestige",   "Boss"};
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

constexpr std::string_view Name(AchievementType value) {
  constexpr std::array<std::string_view, 8> names = {"BallDamage",
                                                     "PowerUps",
                                                     "PrestigeTimes",
                                                     "EachBallHaveCount",
                                                     "BreakBlackBricksCount",
                                                     "BreakBricksCount",
                                                     "ReachLevel",
                                                     "UnlockLasersCount"};
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

constexpr std::string_view Name(UpgradeBtnType value) {
  constexpr std::array<std::string_view, 7> names = {"None",        "PowerUp", "SpeedUp", "RangeUp",
                                                     "ExtraBallUp", "ClickX",  "LASERS"};
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

constexpr std::string_view Name(AdRewardType value) {
  constexpr std::array<std::string_view, 4> names = {"None", "SkillPoint", "Gold", "Money"};
  // With four names, 3 gives "Money" and 4 already gives the empty view.
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

}  // namespace pellmire
