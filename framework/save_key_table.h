#pragma once

#include <array>
#include <cstddef>

#include "framework/save_key.h"
#include "framework/uconst.h"

namespace pellmire {

// Every key the game reads or writes in the preferences, in the order of
// SaveKey. A row gives the name (with "{0}" and "{1}" where an enumeration's
// number goes), the stored type, encoding and default, when it is written, the
// range a loaded value belongs in, what it holds, and which numbers each
// placeholder takes. The names are those of every save made so far: a changed
// name would lose the player's progress.
inline constexpr std::array kSaveKeyTable = [] {
  using namespace save_cells;
  constexpr int kCap = UConst::Value_MaxInt;
  // Far past any level play reaches, and low enough that a brick's hit
  // points (about level^3 / 100000 in 64 bits) never overflow.
  constexpr int kMaxLevel = 10000000;
  constexpr SaveIndex kShopKinds{1, 6, "BallType BASIC to POISON"};
  return std::array<SaveKeyRow, kSaveKeyCount>{{
      // key, name, value (type, encoding, default), written, range, holds[, indices]
      // --- Currencies
      {SaveKey::Money, "money", Text(SaveEncoding::BigNumber, "20"), EverySeconds(5.0f), Any(),
       "the money the player holds"},
      {SaveKey::BlackBricks, "money2", Text(SaveEncoding::BigNumber, "0"), EveryNth(50), Any(),
       "the black bricks the player holds, paid for boss fights"},
      {SaveKey::GoldCount, "goldCount", Number(0), AtOnce(), CappedCount(kCap),
       "the gold of this run, paid out by the next claim"},
      {SaveKey::CanUseGoldCount, "cuGoldCount", Number(0), AtOnce(), CappedCount(kCap),
       "the gold the prestige upgrades are bought with"},
      {SaveKey::SkillPointCount, "skillPointCount", Number(0), AtOnce(), CappedCount(kCap),
       "the points the skills are bought with"},
      {SaveKey::DoubleGold, "doubleGold", Flag(kSaveFlagOff), AtOnce(), Any(),
       "gold levels pay double; written back when the store starts"},

      // --- Progress
      {SaveKey::GameLevel, "gameLevel", Number(1), AtOnce(), Between(1, kMaxLevel),
       "the level the field plays"},
      {SaveKey::BossLevel, "bossLevel", Number(1), AtOnce(), Between(1, kMaxLevel),
       "the next boss to fight"},
      {SaveKey::ClickDamage, "clickDamage", Number(1), AtOnce(), Between(1, kMaxLevel),
       "the damage of a tap on a brick"},
      {SaveKey::LaserLevel, "laserLevel", Number(1), AtOnce(), Between(1, kMaxLevel),
       "the laser upgrade; each level is 50 damage"},
      {SaveKey::ShowBallIndex, "showBallIndex", Number(0), AtOnce(), Between(0, 6),
       "how many ball kinds the main panel offers beyond the first"},
      {SaveKey::Reach101, "reach101", Flag(kSaveFlagOff), AtOnce(), Any(),
       "level 101 was reached once, so every system button shows"},
      {SaveKey::PrestigeCount, "prestigeC", Number(0), AtOnce(), From(0), "the claims made"},
      {SaveKey::BreakBlackBrickCount, "breakBBCount", Number(0), OnLeave(), From(0),
       "black bricks broken in all runs; the achievements write it"},
      {SaveKey::BreakBrickTotalCount, "breakBTotalCount", Number(0), OnLeave(), From(0),
       "bricks broken in all runs; the achievements write it"},

      // --- Options and prompts
      {SaveKey::RateTip, "rateTip", Flag(kSaveFlagOn), AtOnce(), Any(),
       "the rate prompt is still to come at level 120"},
      {SaveKey::ShowTrail, "showTrail", Flag(kSaveFlagOff), AtOnce(), Any(),
       "balls draw their trails"},

      // --- Power-ups
      {SaveKey::PowerUpsCount, "pusCount", Number(0), AtOnce(), From(0),
       "the power-up charges to spend"},
      {SaveKey::PowerUpAddDur, "puaddDur", Flag(kSaveFlagOff), AtOnce(), Any(),
       "the bought 60 s more of every power-up, until the claim"},
      {SaveKey::DemonCoreDamageX2, "puaDEDx2", Flag(kSaveFlagOff), AtOnce(), Any(),
       "the bought double demon-core damage, until the claim"},
      {SaveKey::PowerUpState, "pus{0}", Number(kSaveFlagOff), AtOnce(), Between(-1, 1),
       "1: the power-up was used in this run, -1: not; loaded as the number",
       Index(0, 4, "PowerUpType CashedUp to GoldX2")},

      // --- Balls
      {SaveKey::BallCount, "ballCount{0}", Number(0), AtOnce(), UpTo(0, SaveLimit::BallMaxCount),
       "the balls of the kind the player owns", Index(kShopKinds)},
      {SaveKey::SpeedLevel, "speedLevel{0}", Number(1), AtOnce(),
       UpTo(1, SaveLimit::BallMaxSpeedLevel), "the kind's speed upgrade", Index(kShopKinds)},
      {SaveKey::PowerLevel, "powerLevel{0}", Number(1), AtOnce(),
       UpTo(1, SaveLimit::BallMaxPowerLevel), "the kind's power upgrade", Index(kShopKinds)},
      {SaveKey::RangeLevel, "rangeLevel{0}", Number(1), AtOnce(),
       Between(1, UConst::Value_MaxRangeLevel), "the plasma ball's splash range upgrade",
       Index(2, 2, "BallType PLASMA")},
      {SaveKey::ExtraBallLevel, "ebLevel{0}", Number(1), AtOnce(),
       Between(1, UConst::Value_MaxExtraBallLevel), "the scatter ball's extra-ball upgrade",
       Index(4, 4, "BallType SCATTER")},

      // --- Prestige and skills
      {SaveKey::PrestigeLevel, "prestigeLevel{0}", Number(0), AtOnce(),
       UpTo(0, SaveLimit::PrestigeMaxLevel), "the permanent upgrade's level",
       Index(0, 4, "PrestigeType LevelCompleteReward to MaxNumberOfBalls")},
      // Both placeholders take one digit, so no two pairs give the same name.
      {SaveKey::IsGetSkill, "isGetSkill{0}{1}", Flag(kSaveFlagOff), AtOnce(), Any(),
       "the skill is owned; never lost",
       Indices({1, 4, "skill 1 to 4 in its tree"}, {1, 6, "tree 1 to 6, a kind each"})},

      // --- Achievements
      {SaveKey::AcBallDamage, "acBallDamage{0}", Number(0), OnLeave(),
       CappedCount(UConst::Value_AchievementBallDamageTarget),
       "damage dealt by the kind, up to the achievement's target", Index(kShopKinds)},
      {SaveKey::AcPowerUpUse, "acPUUse{0}", Flag(kSaveFlagOff), AtOnce(), Any(),
       "the power-up was ever used, for the achievement; never lost",
       Index(0, 4, "PowerUpType CashedUp to GoldX2")},
      {SaveKey::AcEachBallCount, "acEachBallCount", Number(0), AtOnce(), From(0),
       "10 once every kind had 10 balls at the same time"},

      // --- Outside the store
      {SaveKey::OfflineStartTime, "offlineStartTime", Text(SaveEncoding::Seconds, ""), OnLeave(),
       Any(),
       "when the player left, for the offline earnings; a check that owes nothing stores the "
       "current time, and taking the pay stores it with the money (scene controller)"},
      {SaveKey::SystemLanguage, "systemLanguage", Text(SaveEncoding::Name, ""), AtOnce(), Any(),
       "the language of the texts (string tables)"},
      {SaveKey::Sound, "SoundLumo", Switch(kSaveSwitchOn), AtOnce(),
       Between(kSaveSwitchOn, kSaveSwitchOff), "sound effects on or off (sound service)"},
      {SaveKey::Music, "MusicKey", Switch(kSaveSwitchOn), AtOnce(),
       Between(kSaveSwitchOn, kSaveSwitchOff), "the music on or off (sound service)"},
  }};
}();

// Checked when the table compiles: the rows are in the order of SaveKey and
// each keeps the rules of framework/save_key.h.
inline constexpr bool kSaveKeyTableHolds = [] {
  for (std::size_t i = 0; i < kSaveKeyTable.size(); ++i) {
    const SaveKeyRow& row = kSaveKeyTable[i];
    if (static_cast<std::size_t>(row.key) != i) return false;
    if (!save_rules::TypeFitsEncoding(row) || !save_rules::IndicesFitName(row) ||
        !save_rules::NameIsUnambiguous(row) || !save_rules::DefaultInRange(row)) {
      return false;
    }
  }
  return true;
}();
static_assert(kSaveKeyTableHolds, "a row of kSaveKeyTable is out of order or breaks a rule");

}  // namespace pellmire
