// A save of many keys, some of them odd, loads into the report the game gave
// for it before the keys were read through one table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <variant>

#include "app/report/state_report.h"
#include "game/state/data_manager.h"
#include "tests/support/test_context.h"
#include "tests/support/writable_state.h"

namespace pellmire {
namespace {

struct SavedValue {
  const char* key;
  std::variant<int, float, const char*> value;
};

// Every key the store loads, with values a long game can leave behind and a
// few that only a damaged or hand-edited save holds.
const SavedValue kSavedGame[] = {
    {"money", "1.29K"},    {"money2", "3.5M"},
    {"gameLevel", 143},    {"bossLevel", 6},
    {"clickDamage", 12},   {"laserLevel", 4.0f},  // another type: the default
    {"showBallIndex", 4},  {"rateTip", 0},        // not above zero: off
    {"showTrail", 5},                             // above zero: on
    {"breakBBCount", 345}, {"breakBTotalCount", 98765},
    {"pusCount", 2},       {"puaddDur", 1},
    {"puaDEDx2", -1},      {"prestigeC", 2},
    {"reach101", -1},   // a claim was made: reached all the same
    {"goldCount", -3},  // negative: the cap
    {"cuGoldCount", 41},   {"skillPointCount", 7},
    {"doubleGold", 1},     {"ballCount1", 12},
    {"ballCount2", 3},     {"ballCount4", 5},
    {"ballCount5", 1},     {"ballCount6", 2},
    {"ballCount7", 9},  // the snow ball is never bought: not read
    {"pus0", 1},           {"pus1", -1},
    {"pus2", 0},           {"pus3", 1},
    {"speedLevel1", 4},    {"speedLevel2", 2},
    {"speedLevel4", 3},    {"speedLevel6", 2},
    {"powerLevel1", 9},    {"powerLevel3", 5},
    {"powerLevel5", 2},    {"rangeLevel2", 4},
    {"rangeLevel1", 7},  // only the plasma ball has a range
    {"ebLevel4", 3},       {"prestigeLevel0", 3},
    {"prestigeLevel1", 1}, {"prestigeLevel2", 2},
    {"prestigeLevel3", 2}, {"prestigeLevel4", 4},
    {"isGetSkill11", 1},   {"isGetSkill21", 1},
    {"isGetSkill43", 1},   {"isGetSkill44", 1},
    {"isGetSkill25", 1},   {"isGetSkill32", -1},
    {"isGetSkill16", 1},   {"isGetSkill42", "1"},  // another type: not owned
};

// The store's report of that save, as the game wrote it before.
nlohmann::json ExpectedState() {
  const std::filesystem::path file =
      std::filesystem::path(__FILE__).parent_path() / "data" / "saved_game_state.json";
  std::ifstream in(file);
  EXPECT_TRUE(in) << "cannot read " << file;
  return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

TEST(SavedGameLoad, ASaveOfManyKeysLoadsIntoTheSameReport) {
  testing_support::TestWorld world;
  for (const SavedValue& saved : kSavedGame) {
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, int>) {
            world.prefs->SetInt(saved.key, v);
          } else if constexpr (std::is_same_v<V, float>) {
            world.prefs->SetFloat(saved.key, v);
          } else {
            world.prefs->SetString(saved.key, v);
          }
        },
        saved.value);
  }
  DataManager& store = MutableStore();
  store.Init();
  const nlohmann::json report = BuildStateReport(store);
  const nlohmann::json expected = ExpectedState();
  ASSERT_TRUE(expected.is_object());
  // The differences as a patch from the expected report to the loaded one.
  const nlohmann::json differences = nlohmann::json::diff(expected, report);
  EXPECT_TRUE(differences.empty()) << differences.dump(2);
}

}  // namespace
}  // namespace pellmire
