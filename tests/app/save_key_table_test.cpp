// The table of save keys against the game that reads it: every name is one a
// save of today holds, no two rows or indices give the same name, the whole
// game reads every row (and nothing outside the table) when it loads a save,
// and each read falls back to the default the rules give.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/scene_assembly.h"
#include "engine/core/context.h"
#include "engine/core/memory_prefs.h"
#include "framework/save_keys.h"
#include "framework/sound_manager.h"
#include "game/state/data_manager.h"
#include "ui/localization_config.h"

namespace pellmire {
namespace {

using Fallback = std::variant<int, std::string>;

// Preferences that remember which keys were read, as which type and with which
// default, and which were written.
class RecordingPrefs : public engine::MemoryPrefs {
 public:
  struct Read {
    SaveType type;
    Fallback fallback;
  };

  int GetInt(std::string_view key, int defaultValue) const override {
    reads.insert_or_assign(std::string(key), Read{SaveType::Int, defaultValue});
    return MemoryPrefs::GetInt(key, defaultValue);
  }
  float GetFloat(std::string_view key, float defaultValue) const override {
    floatReads.insert(std::string(key));
    return MemoryPrefs::GetFloat(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    reads.insert_or_assign(std::string(key), Read{SaveType::String, std::string(defaultValue)});
    return MemoryPrefs::GetString(key, defaultValue);
  }

  mutable std::map<std::string, Read> reads;
  mutable std::set<std::string> floatReads;
};

// Every name a row gives for the numbers its placeholders take.
std::vector<std::string> NamesOf(const SaveKeyRow& row) {
  std::vector<std::string> names;
  const SaveIndex& first = row.indices[0];
  const SaveIndex& second = row.indices[1];
  switch (row.IndexCount()) {
    case 0:
      names.emplace_back(row.pattern);
      break;
    case 1:
      for (int i = first.first; i <= first.last; ++i)
        names.push_back(SaveKeyName(row.pattern, {i}).ToString());
      break;
    default:
      for (int i = first.first; i <= first.last; ++i) {
        for (int j = second.first; j <= second.last; ++j)
          names.push_back(SaveKeyName(row.pattern, {i, j}).ToString());
      }
      break;
  }
  return names;
}

// Every name of the table, with the row it comes from.
std::map<std::string, SaveKey> AllNames() {
  std::map<std::string, SaveKey> all;
  for (const SaveKeyRow& row : kSaveKeyTable) {
    for (const std::string& name : NamesOf(row)) {
      const auto [at, added] = all.emplace(name, row.key);
      EXPECT_TRUE(added) << "\"" << name << "\" comes from row " << row.pattern << " and row "
                         << SaveKeys::Row(at->second).pattern;
    }
  }
  return all;
}

// The keys as today's saves hold them, and what each reads as when absent,
// written out here rather than taken from the table.
struct TodaysKey {
  SaveKey key;
  std::string_view pattern;
  Fallback fallback;
};
const TodaysKey kTodaysKeys[] = {
    {SaveKey::Money, "money", "20"},
    {SaveKey::BlackBricks, "money2", "0"},
    {SaveKey::GoldCount, "goldCount", 0},
    {SaveKey::CanUseGoldCount, "cuGoldCount", 0},
    {SaveKey::SkillPointCount, "skillPointCount", 0},
    {SaveKey::DoubleGold, "doubleGold", -1},
    {SaveKey::GameLevel, "gameLevel", 1},
    {SaveKey::BossLevel, "bossLevel", 1},
    {SaveKey::ClickDamage, "clickDamage", 1},
    {SaveKey::LaserLevel, "laserLevel", 1},
    {SaveKey::ShowBallIndex, "showBallIndex", 0},
    {SaveKey::Reach101, "reach101", -1},
    {SaveKey::PrestigeCount, "prestigeC", 0},
    {SaveKey::BreakBlackBrickCount, "breakBBCount", 0},
    {SaveKey::BreakBrickTotalCount, "breakBTotalCount", 0},
    {SaveKey::RateTip, "rateTip", 1},
    {SaveKey::ShowTrail, "showTrail", -1},
    {SaveKey::PowerUpsCount, "pusCount", 0},
    {SaveKey::PowerUpAddDur, "puaddDur", -1},
    {SaveKey::DemonCoreDamageX2, "puaDEDx2", -1},
    {SaveKey::PowerUpState, "pus{0}", -1},
    {SaveKey::BallCount, "ballCount{0}", 0},
    {SaveKey::SpeedLevel, "speedLevel{0}", 1},
    {SaveKey::PowerLevel, "powerLevel{0}", 1},
    {SaveKey::RangeLevel, "rangeLevel{0}", 1},
    {SaveKey::ExtraBallLevel, "ebLevel{0}", 1},
    {SaveKey::PrestigeLevel, "prestigeLevel{0}", 0},
    {SaveKey::IsGetSkill, "isGetSkill{0}{1}", -1},
    {SaveKey::AcBallDamage, "acBallDamage{0}", 0},
    {SaveKey::AcPowerUpUse, "acPUUse{0}", -1},
    {SaveKey::AcEachBallCount, "acEachBallCount", 0},
    {SaveKey::OfflineStartTime, "offlineStartTime", ""},
    {SaveKey::SystemLanguage, "systemLanguage", ""},
    {SaveKey::Sound, "SoundLumo", 1},
    {SaveKey::Music, "MusicKey", 1},
};

const TodaysKey* TodayOf(SaveKey key) {
  for (const TodaysKey& today : kTodaysKeys) {
    if (today.key == key) return &today;
  }
  return nullptr;
}

std::string Describe(const Fallback& value) {
  return std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                            : "\"" + std::get<std::string>(value) + "\"";
}

// The whole game on a save of a player past level 1: the scene starts (store,
// string tables, scene controller), a sound is wanted, and the app goes to the
// background and comes back.
class SaveKeyTable : public ::testing::Test {
 protected:
  SaveKeyTable() : ctx_(7) {
    auto store = std::make_unique<RecordingPrefs>();
    prefs_ = store.get();
    ctx_.SetPrefs(std::move(store));
  }

  RecordingPrefs& LoadTheGame() {
    prefs_->SetInt("gameLevel", 30);  // past level 1: coming back reads the time away
    ctx_.RegisterScene(kGameSceneName, AssembleGameScene);
    ctx_.LoadScene(kGameSceneName);
    for (int frame = 0; frame < 10; ++frame)
      ctx_.Frame(engine::GameTime::kFixedStep);
    SoundManager::Instance().PlayAudio(SoundType::Click);
    ctx_.SendApplicationFocus(false);
    ctx_.SendApplicationFocus(true);
    return *prefs_;
  }

  engine::Context ctx_;
  RecordingPrefs* prefs_ = nullptr;
};

TEST_F(SaveKeyTable, EveryRowKeepsTheNameOfTodaysSavesAndNoTwoNamesMeet) {
  std::set<std::string_view> patterns;
  for (const SaveKeyRow& row : kSaveKeyTable) {
    EXPECT_TRUE(patterns.insert(row.pattern).second) << row.pattern << " stands twice";
    const TodaysKey* today = TodayOf(row.key);
    ASSERT_NE(today, nullptr) << row.pattern << " is not a key of today's saves";
    EXPECT_EQ(row.pattern, today->pattern);
  }
  EXPECT_EQ(patterns.size(), std::size(kTodaysKeys)) << "a key of today's saves has no row";
  // Every name of every row for every index the game reaches is told apart
  // (AllNames fails on a name that two rows or two index pairs give).
  EXPECT_FALSE(AllNames().empty());
}

TEST_F(SaveKeyTable, LoadingASaveReadsEveryRowForEveryIndexAndNothingElse) {
  const RecordingPrefs& prefs = LoadTheGame();
  const std::map<std::string, SaveKey> all = AllNames();
  for (const auto& [name, key] : all) {
    EXPECT_TRUE(prefs.reads.contains(name)) << "nothing reads \"" << name << "\"";
  }
  for (const auto& [name, read] : prefs.reads) {
    EXPECT_TRUE(all.contains(name)) << "\"" << name << "\" is read but has no row";
  }
  EXPECT_TRUE(prefs.floatReads.empty()) << "no key of the game is a float";
  for (const auto& [name, value] : prefs.Values()) {
    EXPECT_TRUE(all.contains(name)) << "\"" << name << "\" is written but has no row";
  }
}

TEST_F(SaveKeyTable, EachReadFallsBackToTheDefaultOfTodaysSaves) {
  const RecordingPrefs& prefs = LoadTheGame();
  for (const SaveKeyRow& row : kSaveKeyTable) {
    const TodaysKey* today = TodayOf(row.key);
    ASSERT_NE(today, nullptr) << row.pattern;
    for (const std::string& name : NamesOf(row)) {
      const auto read = prefs.reads.find(name);
      if (read == prefs.reads.end()) continue;  // the test above names it
      EXPECT_EQ(read->second.type, row.value.type) << name;
      EXPECT_EQ(read->second.fallback, today->fallback)
          << name << " reads as " << Describe(read->second.fallback) << " when absent, not "
          << Describe(today->fallback);
    }
  }
}

}  // namespace
}  // namespace pellmire
