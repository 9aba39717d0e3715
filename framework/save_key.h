#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>

namespace pellmire {

// Every key the game saves, one row each in kSaveKeyTable
// (framework/save_key_table.h), in the same order.
enum class SaveKey {
  // Currencies
  Money,
  BlackBricks,
  GoldCount,
  CanUseGoldCount,
  SkillPointCount,
  DoubleGold,
  // Progress
  GameLevel,
  BossLevel,
  ClickDamage,
  LaserLevel,
  ShowBallIndex,
  Reach101,
  PrestigeCount,
  BreakBlackBrickCount,
  BreakBrickTotalCount,
  // Options and prompts
  RateTip,
  ShowTrail,
  // Power-ups
  PowerUpsCount,
  PowerUpAddDur,
  DemonCoreDamageX2,
  PowerUpState,
  // Balls
  BallCount,
  SpeedLevel,
  PowerLevel,
  RangeLevel,
  ExtraBallLevel,
  // Prestige and skills
  PrestigeLevel,
  IsGetSkill,
  // Achievements
  AcBallDamage,
  AcPowerUpUse,
  AcEachBallCount,
  // Outside the store
  OfflineStartTime,
  SystemLanguage,
  Sound,
  Music,
};
// The number of keys: the table has a row for each.
inline constexpr std::size_t kSaveKeyCount = static_cast<std::size_t>(SaveKey::Music) + 1;

// How the preferences hold the value.
enum class SaveType { Int, String };

// What the stored value means and how the game reads it back.
enum class SaveEncoding {
  Number,     // an int, read as it is
  Flag,       // 1 on, -1 off; read back as "above zero", so 0 is off and 5 is on
  BigNumber,  // a BigNumber's save form ("1.29K"); a text that does not read loads as zero
  Seconds,    // whole seconds since year 1, in decimal; any other text is no time
  Name,       // a name as the game spells it ("ChineseTraditional"); empty: none chosen yet
  Switch,     // 1 on, 2 off; any other number changes nothing
};

inline constexpr int kSaveFlagOn = 1;
inline constexpr int kSaveFlagOff = -1;
inline constexpr int kSaveSwitchOn = 1;
inline constexpr int kSaveSwitchOff = 2;

// Type, encoding and the default a key reads as when the save does not hold
// it (or holds it as another type).
struct SaveValue {
  SaveType type = SaveType::Int;
  SaveEncoding encoding = SaveEncoding::Number;
  int number = 0;         // the default of an Int key, in its stored form
  std::string_view text;  // the default of a String key
};

// When the game writes the key.
enum class SaveWrite {
  AtOnce,        // by the operation that changes it
  EverySeconds,  // at most once per `seconds` of game clock, and when the app is left
  EveryNth,      // on the 2nd change, then every (countdown + 2)nd, and when the app is left
  OnLeave,       // when the app is paused, loses focus or quits
  Never,         // loaded only: nothing in the game writes it
};

struct SaveThrottle {
  SaveWrite when = SaveWrite::AtOnce;
  float seconds = 0;  // EverySeconds: more than this since the last write
  int countdown = 0;  // EveryNth: changes skipped after a write, counting down past zero
};

// What bounds a value from above when no fixed number does.
enum class SaveLimit {
  Fixed,              // the range's own max
  BallMaxCount,       // the store's ballMaxCount (30, more with the prestige upgrade)
  BallMaxSpeedLevel,  // the kind's top speed level (two more with the speed-limit skill)
  BallMaxPowerLevel,  // the kind's top power level
  PrestigeMaxLevel,   // the upgrade's top level
};

// What a loaded value must lie in. A number outside [min, max] loads as the
// nearer end (logged once); a count with `negativeLoadsAsMax` loads a negative
// as max and keeps a value above it; a limit that depends on the game's state
// (`top`) is applied by the store once everything is loaded.
struct SaveRange {
  int min = std::numeric_limits<int>::min();
  int max = std::numeric_limits<int>::max();
  SaveLimit top = SaveLimit::Fixed;
  bool negativeLoadsAsMax = false;
};

// The numbers one placeholder of a key stands for: the enumerations' numbers
// the game puts there, first to last.
struct SaveIndex {
  int first = 0;
  int last = -1;           // below first: the placeholder is not used
  std::string_view names;  // what the numbers are, for people
};

// One row of the table.
struct SaveKeyRow {
  SaveKey key;
  std::string_view pattern;  // the name, "{0}" and "{1}" where the indices go
  SaveValue value;
  SaveThrottle write;
  SaveRange range;
  std::string_view holds;  // what the value is, for people
  std::array<SaveIndex, 2> indices{};

  // How many indices the name takes: one for "{0}", two once "{1}" appears.
  constexpr int IndexCount() const {
    int count = 0;
    for (std::size_t i = 0; i + 2 < pattern.size(); ++i) {
      if (pattern[i] != '{' || pattern[i + 2] != '}') continue;
      if (pattern[i + 1] == '0' && count < 1) count = 1;
      if (pattern[i + 1] == '1') count = 2;
    }
    return count;
  }
};

// What every row must satisfy; the table is checked against it when it compiles.
namespace save_rules {

constexpr bool IsTextEncoding(SaveEncoding encoding) {
  return encoding == SaveEncoding::BigNumber || encoding == SaveEncoding::Seconds ||
         encoding == SaveEncoding::Name;
}

// String keys hold texts, Int keys numbers.
constexpr bool TypeFitsEncoding(const SaveKeyRow& row) {
  return (row.value.type == SaveType::String) == IsTextEncoding(row.value.encoding);
}

// Each placeholder of the name has its numbers, and no unused one has any.
constexpr bool IndicesFitName(const SaveKeyRow& row) {
  for (std::size_t i = 0; i < row.indices.size(); ++i) {
    const bool used = static_cast<int>(i) < row.IndexCount();
    if (used != (row.indices[i].last >= row.indices[i].first)) return false;
  }
  return true;
}

// A placeholder that a digit, a sign or another placeholder follows takes
// single digits only: "isGetSkill{0}{1}" with 1 and 11 would read as 11 and 1.
constexpr bool NameIsUnambiguous(const SaveKeyRow& row) {
  const std::string_view p = row.pattern;
  for (std::size_t i = 0; i + 3 < p.size(); ++i) {
    if (p[i] != '{' || p[i + 2] != '}') continue;
    const char next = p[i + 3];
    if (next != '{' && next != '-' && (next < '0' || next > '9')) continue;
    const SaveIndex& index = row.indices[p[i + 1] == '1' ? 1 : 0];
    if (index.first < 0 || index.last > 9) return false;
  }
  return true;
}

// A fresh install reads a value of the range.
constexpr bool DefaultInRange(const SaveKeyRow& row) {
  if (row.value.type != SaveType::Int) return true;
  const int fallback = row.value.number;
  if (row.value.encoding == SaveEncoding::Flag) {
    return fallback == kSaveFlagOn || fallback == kSaveFlagOff;
  }
  return fallback >= row.range.min &&
         (row.range.top != SaveLimit::Fixed || fallback <= row.range.max);
}

}  // namespace save_rules

// Shorthands for the table's cells.
namespace save_cells {

constexpr SaveValue Number(int fallback) {
  return {SaveType::Int, SaveEncoding::Number, fallback, {}};
}
constexpr SaveValue Flag(int fallback) {
  return {SaveType::Int, SaveEncoding::Flag, fallback, {}};
}
constexpr SaveValue Switch(int fallback) {
  return {SaveType::Int, SaveEncoding::Switch, fallback, {}};
}
constexpr SaveValue Text(SaveEncoding encoding, std::string_view fallback) {
  return {SaveType::String, encoding, 0, fallback};
}

constexpr SaveThrottle AtOnce() {
  return {SaveWrite::AtOnce, 0, 0};
}
constexpr SaveThrottle EverySeconds(float seconds) {
  return {SaveWrite::EverySeconds, seconds, 0};
}
constexpr SaveThrottle EveryNth(int countdown) {
  return {SaveWrite::EveryNth, 0, countdown};
}
constexpr SaveThrottle OnLeave() {
  return {SaveWrite::OnLeave, 0, 0};
}
constexpr SaveThrottle Never() {
  return {SaveWrite::Never, 0, 0};
}

constexpr SaveRange Any() {
  return {};
}
constexpr SaveRange From(int min) {
  return {min, std::numeric_limits<int>::max(), SaveLimit::Fixed, false};
}
constexpr SaveRange Between(int min, int max) {
  return {min, max, SaveLimit::Fixed, false};
}
constexpr SaveRange UpTo(int min, SaveLimit top) {
  return {min, std::numeric_limits<int>::max(), top, false};
}
// 0 to max, and a stored negative loads as max.
constexpr SaveRange CappedCount(int max) {
  return {0, max, SaveLimit::Fixed, true};
}

constexpr std::array<SaveIndex, 2> Index(int first, int last, std::string_view names) {
  return {SaveIndex{first, last, names}, SaveIndex{}};
}
constexpr std::array<SaveIndex, 2> Index(SaveIndex only) {
  return {only, SaveIndex{}};
}
constexpr std::array<SaveIndex, 2> Indices(SaveIndex first, SaveIndex second) {
  return {first, second};
}

}  // namespace save_cells

}  // namespace pellmire
