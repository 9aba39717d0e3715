// Reward offers through the whole headless program: a script presses an
// offer and its OK under each answer of the stand-in ad network, a letter is
// closed by a script line, and an hour of --autoplay takes every offer it
// sees; the report says what was offered and granted.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "app/save/save_line.h"
#include "game/state/big_number.h"
#include "shell/ads/ad_outcome.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadReport;
using testing_support::RunProgram;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

constexpr const char* kMoneyOffer = "AdRewardBtnCanvas/Root/MoneyOffer";
constexpr const char* kOk = "AdRewardCanvas/Root/Card/OKBtn";
constexpr const char* kCancel = "AdRewardCanvas/Root/Card/CancelBtn";
constexpr const char* kLetterButton = "UIRootCanvas/ThanksUI/Root/CardHolder/Card/GetRewardBtn";

// Level 50 with twelve basic balls of power 1: the money offer of its
// layout is worth 12 x 50 x 60 = 36000.
constexpr const char* kOfferWorth = "36K";

BigNumber Money(const nlohmann::json& report) {
  BigNumber money;
  EXPECT_TRUE(BigNumber::TryParse(report["state"]["moneyCount"].get<std::string>(), money));
  return money;
}

// One headless run from a save at level 50 with the script and the extra
// arguments given; its report.
nlohmann::json RunAtLevel50(const std::string& script, std::vector<std::string> extra) {
  const TempDir dir;
  WriteFileBytes(dir / "save.txt", FormatSaveLine({{"gameLevel", 50}, {"ballCount1", 12}}) + "\n");
  WriteFileBytes(dir / "session.txt", script);
  std::vector<std::string> args = {"--headless",    "--quiet",
                                   "--seed",        "4",
                                   "--data-dir",    (dir / "save").string(),
                                   "--import-save", (dir / "save.txt").string(),
                                   "--script",      (dir / "session.txt").string(),
                                   "--sim-seconds", "6",
                                   "--report",      (dir / "report.json").string()};
  args.insert(args.end(), extra.begin(), extra.end());
  EXPECT_EQ(RunProgram(args), 0);
  return ReadReport(dir / "report.json");
}

// The offer and its OK pressed, and 4 s later the dialog's Cancel: refused
// as hidden when the reward closed the dialog, taken when it was still open.
std::string AcceptAndLaterCancel() {
  return std::string("at 0.5 press ") + kMoneyOffer + "\nat 2.5 press " + kOk + "\nat 5 press " +
         kCancel + "\n";
}

struct RunOutcome {
  AdOutcome outcome;
  bool granted;
};

void PrintTo(const RunOutcome& c, std::ostream* os) {
  *os << AdOutcomeName(c.outcome);
}

class ScriptedOffer : public ::testing::TestWithParam<RunOutcome> {};

TEST_P(ScriptedOffer, TheReportShowsTheRewardOnlyWhenTheVideoWasWatched) {
  const RunOutcome c = GetParam();
  // The same run without the OK: what the balls earn on their own.
  const nlohmann::json unasked = RunAtLevel50(
      std::string("at 0.5 press ") + kMoneyOffer + "\nat 5 press " + kCancel + "\n", {});
  const nlohmann::json report =
      RunAtLevel50(AcceptAndLaterCancel(), {"--ad-script", std::string(AdOutcomeName(c.outcome))});
  ASSERT_TRUE(report.is_object());
  ASSERT_TRUE(unasked.is_object());
  const nlohmann::json& offers = report["offers"];
  EXPECT_EQ(offers["shown"]["Money"], 1);
  EXPECT_EQ(offers["accepted"], 1);
  // A network with no video asked at the press is asked once more when the
  // load that press started ends; then the request is given up.
  EXPECT_EQ(report["ads"]["outcomes"][std::string(AdOutcomeName(c.outcome))],
            c.outcome == AdOutcome::NotReady ? 2 : 1);
  EXPECT_EQ(offers["granted"]["Money"], c.granted ? 1 : 0);
  EXPECT_EQ(offers["granted"]["total"], c.granted ? 1 : 0);
  EXPECT_EQ(offers["amounts"]["money"], c.granted ? kOfferWorth : "0.00");
  // Still open at 5 s without a reward; closed by it otherwise.
  EXPECT_EQ(offers["cancelled"], c.granted ? 0 : 1);
  EXPECT_EQ(report["script"]["refused"].size(), c.granted ? 1U : 0U) << report["script"].dump();
  if (c.granted) {
    const double grew = (Money(report) - Money(unasked)).ToDouble();
    EXPECT_NEAR(grew, 36000, 100) << report["state"]["moneyCount"] << " against "
                                  << unasked["state"]["moneyCount"];
  } else {
    EXPECT_EQ(report["state"]["moneyCount"], unasked["state"]["moneyCount"]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ScriptedOffer,
    ::testing::Values(RunOutcome{AdOutcome::Grant, true}, RunOutcome{AdOutcome::Skip, false},
                      RunOutcome{AdOutcome::Fail, false}, RunOutcome{AdOutcome::NotReady, false},
                      RunOutcome{AdOutcome::Hang, false}, RunOutcome{AdOutcome::Double, true}),
    [](const ::testing::TestParamInfo<RunOutcome>& info) {
      return std::string(AdOutcomeName(info.param.outcome));
    });

TEST(ScriptedLetter, AScriptLineClosesTheLetterWhichGrantsWithoutUsingAnOutcome) {
  const TempDir dir;
  // The letter answers every request.
  WriteFileBytes(dir / "build.json", R"({"sdk": {"useThanks": true, "thankShowAdCount": 0,
      "TopOn": true}, "sdkData": {}})");
  const nlohmann::json report =
      RunAtLevel50(AcceptAndLaterCancel().substr(0, AcceptAndLaterCancel().find("at 5")) +
                       "at 3 press " + kLetterButton + "\n",
                   {"--ad-script", "skip", "--config", (dir / "build.json").string()});
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["ads"]["letters"], 1);
  EXPECT_EQ(report["offers"]["granted"]["Money"], 1);
  EXPECT_EQ(report["offers"]["amounts"]["money"], kOfferWorth);
  for (const std::string_view outcome : kAdOutcomeNames)
    EXPECT_EQ(report["ads"]["outcomes"][std::string(outcome)], 0) << outcome;
  EXPECT_TRUE(report["script"]["refused"].empty()) << report["script"].dump();
}

TEST(OffersReport, ARunThatWasOfferedNothingCountsNoOffer) {
  const TempDir dir;
  WriteFileBytes(dir / "save.txt", FormatSaveLine({{"gameLevel", 49}, {"ballCount1", 3}}) + "\n");
  ASSERT_EQ(RunProgram({"--headless", "--quiet", "--sim-seconds", "20", "--data-dir",
                        (dir / "save").string(), "--import-save", (dir / "save.txt").string(),
                        "--report", (dir / "report.json").string()}),
            0);
  const nlohmann::json report = ReadReport(dir / "report.json");
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["state"]["curLevel"], 49);
  EXPECT_EQ(report["offers"]["shown"]["total"], 0) << report["offers"].dump();
  EXPECT_EQ(report["offers"]["granted"]["total"], 0) << report["offers"].dump();
}

// ---- An hour of the simple player from a fresh save ----

nlohmann::json AutoplayHour(const std::string& adScript) {
  const TempDir dir;
  EXPECT_EQ(RunProgram({"--headless", "--quiet", "--autoplay", "--seed", "3", "--sim-seconds",
                        "3600", "--ad-script", adScript, "--data-dir", (dir / "save").string(),
                        "--report", (dir / "report.json").string()}),
            0);
  return ReadReport(dir / "report.json");
}

TEST(AutoplayOffers, AnHourTakesEveryOfferAndClosesEveryLetter) {
  const nlohmann::json report = AutoplayHour("grant");
  ASSERT_TRUE(report.is_object());
  const nlohmann::json& offers = report["offers"];
  EXPECT_GT(offers["accepted"].get<int>(), 20);
  // Every dialog the player watched paid once (the last may still be playing
  // when the hour ends); a Watch that found no ad ready (the claims' and the
  // power-up panel's videos take ads too) was pressed again.
  const int dialogs = report["autoplay"]["offersAccepted"].get<int>();
  EXPECT_LE(offers["granted"]["total"].get<int>(), dialogs);
  EXPECT_GE(offers["granted"]["total"].get<int>(), dialogs - 1);
  EXPECT_GE(offers["accepted"].get<int>(), dialogs);
  EXPECT_GT(offers["granted"]["Gold"].get<int>(), 0);
  EXPECT_GT(report["ads"]["letters"].get<int>(), 0);
  EXPECT_EQ(report["autoplay"]["lettersClosed"], report["ads"]["letters"]);
  // Skill points come from the offers and the boss fights won in this run
  // (spendable gold also comes from the claims, and goes on prestige
  // upgrades); those not left went on skills, 1, 2, 4 and 8 points down
  // each tree.
  EXPECT_GT(offers["amounts"]["gold"].get<int>(), 0);
  int spent = 0;
  for (const nlohmann::json& skill : report["state"]["skillDataList"]) {
    if (skill["isGet"].get<bool>()) spent += 1 << (skill["id"].get<int>() - 1);
  }
  EXPECT_GT(spent, 0);
  EXPECT_EQ(
      report["state"]["skillPointsCount"].get<int>() + spent,
      offers["amounts"]["skillPoints"].get<int>() + report["autoplay"]["bossFightsWon"].get<int>());
}

TEST(AutoplayOffers, WhenNoVideoIsEverWatchedNothingIsGrantedAndTheGameGoesOn) {
  // "skip" alone: its one entry answers every video of the run.
  const nlohmann::json report = AutoplayHour("skip");
  ASSERT_TRUE(report.is_object());
  const nlohmann::json& offers = report["offers"];
  EXPECT_GT(report["autoplay"]["offersAccepted"].get<int>(), 20);
  EXPECT_EQ(offers["granted"]["total"], 0);
  // Each dialog: OK, OK again when nothing came of it, then Cancel.
  EXPECT_EQ(report["autoplay"]["offersGivenUp"], report["autoplay"]["offersAccepted"]);
  EXPECT_EQ(offers["cancelled"], report["autoplay"]["offersGivenUp"]);
  EXPECT_GT(report["ads"]["outcomes"]["skip"].get<int>(), 20);
  EXPECT_EQ(report["ads"]["letters"], 0) << "skipped videos never earn a letter";
  EXPECT_EQ(offers["amounts"]["gold"], 0);
  EXPECT_EQ(report["state"]["skillPointsCount"], 0);
  EXPECT_EQ(report["autoplay"]["prestigeClaimsWithVideo"], 0);
  // The game goes on: levels are cleared, and claims start the run again.
  EXPECT_GT(report["field"]["levelsCompleted"].get<int>(), 60);
}

}  // namespace
}  // namespace pellmire
