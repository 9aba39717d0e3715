// A save damaged or edited by hand: every key at an extreme, or of the wrong
// kind, and a minute of play. The game must neither hang, crash nor overflow
// (the sanitizer run checks the last two), and what it loaded lies in range.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "app/report/state_report.h"
#include "app/scene_assembly.h"
#include "framework/save_keys.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "tests/support/test_context.h"
#include "ui/localization_config.h"

namespace pellmire {
namespace {

// Every name a row gives for the numbers its placeholders take.
std::vector<std::string> NamesOf(const SaveKeyRow& row) {
  std::vector<std::string> names;
  const SaveIndex& a = row.indices[0];
  const SaveIndex& b = row.indices[1];
  if (row.IndexCount() == 0) names.emplace_back(row.pattern);
  for (int i = a.first; row.IndexCount() >= 1 && i <= a.last; ++i) {
    if (row.IndexCount() == 1) {
      names.push_back(SaveKeyName(row.pattern, {i}).ToString());
    } else {
      for (int j = b.first; j <= b.last; ++j)
        names.push_back(SaveKeyName(row.pattern, {i, j}).ToString());
    }
  }
  return names;
}

struct Extreme {
  const char* name;
  int number;        // what Int keys hold
  std::string text;  // what String keys hold
  bool asFloat;      // Int keys stored as floats of this number instead
  float floatValue;
};

void PrintTo(const Extreme& e, std::ostream* os) {
  *os << e.name;
}

const Extreme kExtremes[] = {
    {"int max", INT_MAX, "2147483647", false, 0},
    {"int min", INT_MIN, "-2147483648", false, 0},
    {"minus one", -1, "-1", false, 0},
    {"zero", 0, "0", false, 0},
    {"nan", 7, "nan", true, std::numeric_limits<float>::quiet_NaN()},
    {"huge", 7, "1e300", true, 1e30f},
    {"text for a number", 7, "lots of money", false, 0},
    {"a megabyte", 7, std::string(1 << 20, '9'), false, 0},
};

class ExtremeSave : public ::testing::TestWithParam<Extreme> {};

// One case per extreme, so that the runner spreads them over its jobs.
TEST_P(ExtremeSave, EveryKeyAtAnExtremeLoadsInRangeAndPlaysAMinute) {
  const Extreme& e = GetParam();
  {
    testing_support::TestWorld world;
    LocalizationConfig::Of(world.ctx).commandLineLanguage = LanguageId::English;
    for (const SaveKeyRow& row : kSaveKeyTable) {
      for (const std::string& name : NamesOf(row)) {
        if (row.value.type == SaveType::String) {
          world.prefs->SetString(name, e.text);
        } else if (e.asFloat) {
          world.prefs->SetFloat(name, e.floatValue);
        } else if (e.text == "lots of money") {
          world.prefs->SetString(name, e.text);
        } else {
          world.prefs->SetInt(name, e.number);
        }
      }
    }
    world.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    world.ctx.LoadScene(kGameSceneName);
    world.Advance(60);

    const DataManager& store = DataManager::Instance();
    EXPECT_GE(store.curLevel, 1);
    EXPECT_LE(store.curLevel, 10100000);  // the highest level loads; a minute clears some
    for (const auto& [kind, count] : store.ballCountDic)
      EXPECT_GE(count, 0) << Name(kind);
    EXPECT_GE(store.totalBallCount, 0);
    EXPECT_LE(store.totalBallCount, store.ballMaxCount);
    EXPECT_FALSE(store.Money() < BigNumber()) << store.Money().ToString();
    EXPECT_FALSE(store.BlackBricks() < BigNumber());
    EXPECT_GE(store.RunGold(), 0);
    EXPECT_GE(store.prestigeCount, 0);
    for (const PrestigeData& pd : store.prestigeDataList) {
      EXPECT_GE(pd.curLevel, 0) << Name(pd.pType);
      EXPECT_LE(pd.curLevel, pd.maxLevel) << Name(pd.pType);
    }
    for (const TempBallData& ball : store.tempBallDataList) {
      EXPECT_GE(ball.speedLevel, 1) << Name(ball.ballType);
      EXPECT_LE(ball.speedLevel, store.BallMaxSpeedLevel(ball.ballType)) << Name(ball.ballType);
      EXPECT_LE(ball.powerLevel, store.BallMaxPowerLevel(ball.ballType)) << Name(ball.ballType);
      EXPECT_GT(ball.finalSpeed, 0) << Name(ball.ballType);
    }
    const GamePlayManager& field = GamePlayManager::Instance();
    EXPECT_LE(static_cast<int>(field.ballList.size()), store.ballMaxCount);
    EXPECT_EQ(field.CountEscapedBalls(), 0);
    // The report of such a game is still a report.
    EXPECT_TRUE(BuildStateReport(store).is_object());
  }
}

INSTANTIATE_TEST_SUITE_P(Extremes, ExtremeSave, ::testing::ValuesIn(kExtremes),
                         [](const ::testing::TestParamInfo<Extreme>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.name))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace
}  // namespace pellmire
