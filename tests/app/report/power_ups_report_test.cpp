// The report's power-ups, read from the assembled game scene while one runs
// and after it ended.
#include "app/report/power_ups_report.h"

#include <gtest/gtest.h>

#include "tests/app/panel_fixture.h"

namespace pellmire {
namespace {

using PowerUpsReportTest = PanelTest;

TEST_F(PowerUpsReportTest, ShowsTheRunningPowerUpItsSecondsLeftAndItsUse) {
  Prefs().SetInt("pusCount", 2);
  Start();
  Field().UsePowerUps(PowerUpType::ClickFrenzy);
  world.Advance(2.5);
  nlohmann::json report = BuildPowerUpsReport(Field());
  EXPECT_EQ(report["ClickFrenzy"]["running"], true);
  EXPECT_EQ(report["ClickFrenzy"]["remainingSeconds"], 27);  // 30, counted at 0, 1 and 2 s
  EXPECT_EQ(report["ClickFrenzy"]["usesThisRun"], 1);
  EXPECT_EQ(report["CashedUp"]["running"], false);
  EXPECT_EQ(report["CashedUp"]["usesThisRun"], 0);
  EXPECT_EQ(report["countdownArmed"], true);

  world.Advance(30);
  report = BuildPowerUpsReport(Field());
  EXPECT_EQ(report["ClickFrenzy"]["running"], false);
  EXPECT_EQ(report["ClickFrenzy"]["remainingSeconds"], 0);
  EXPECT_EQ(report["ClickFrenzy"]["usesThisRun"], 1);
  EXPECT_EQ(report["countdownArmed"], false);
}

}  // namespace
}  // namespace pellmire
