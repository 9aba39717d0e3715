// The autoplayer travels through the early game by pressing the panels' buttons.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/auto_player.h"
#include "game/state/prestige_data.h"
#include "shell/ads/ad_outcome.h"
#include "shell/ads/ad_settings.h"
#include "tests/app/panel_fixture.h"
#include "ui/ad_reward_panel.h"
#include "ui/panel_notice.h"
#include "ui/power_up_panel.h"
#include "ui/prestige_panel.h"

namespace pellmire {
namespace {

using AutoPlayerTest = PanelTest;

TEST_F(AutoPlayerTest, FromAFreshSaveItBuysBallsAndUpgradesAndClimbsLevels) {
  Start();
  AutoPlayer& player = world.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
  world.Advance(600);
  EXPECT_GT(player.buying.taps, 0);
  EXPECT_GE(player.buying.ballsBought, 5);
  EXPECT_GE(player.buying.upgradesBought, 1);
  EXPECT_EQ(Store().totalBallCount, static_cast<int>(Field().ballList.size()));
  EXPECT_EQ(Store().totalBallCount, player.buying.ballsBought - player.buying.ballsRemoved);
  EXPECT_GT(Store().curLevel, 10);
  EXPECT_GT(Store().showBallIndex, 1);  // it went beyond the first kind
  // It presses only what it can pay for, and leaves the upgrades panel closed.
  EXPECT_EQ(Refusals(), 0);
  EXPECT_FALSE(upgrades->IsShow());
}

TEST_F(AutoPlayerTest, TheSameSeedPlaysTheSameGame) {
  Start();
  world.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
  world.Advance(120);
  const int level = Store().curLevel;
  const std::string money = Store().Money().ToString();

  testing_support::TestWorld other;
  LocalizationConfig::Of(other.ctx).commandLineLanguage = LanguageId::English;
  other.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
  other.ctx.LoadScene(kGameSceneName);
  other.Advance(0.2);
  other.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
  other.Advance(120);
  EXPECT_EQ(DataManager::Instance().curLevel, level);
  EXPECT_EQ(DataManager::Instance().Money().ToString(), money);
}

}  // namespace
}  // namespace pellmire

namespace pellmire {
namespace {

TEST_F(AutoPlayerTest, WithTheFieldFullItMakesRoomForAKindItHasNoneOf) {
  Prefs().SetInt("ballCount1", 20);
  Prefs().SetInt("ballCount2", 10);
  Prefs().SetInt("showBallIndex", 3);
  Start();
  SetMoney(1e6);
  AutoPlayer& player = world.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
  world.Advance(0.3);
  EXPECT_EQ(player.buying.ballsRemoved, 1);
  EXPECT_EQ(Store().GetBallCount(BallType::BASIC), 19);
  EXPECT_EQ(Store().GetBallCount(BallType::SNIPER), 1);
  EXPECT_EQ(Store().totalBallCount, 30);
  EXPECT_EQ(Refusals(), 0);
}

}  // namespace
}  // namespace pellmire

namespace pellmire {
namespace {

// With charges in stock it opens the power-up panel as a player would, takes
// both video offers one look at a time, and starts power-ups until the
// charges are gone; the panel is left closed.
TEST_F(AutoPlayerTest, ItTakesThePowerUpOffersAndUsesItsCharges) {
  Prefs().SetInt("gameLevel", 7);
  Prefs().SetInt("pusCount", 3);
  AdSettings::Of(world.ctx).build.TopOn = true;
  Start();
  AutoPlayer& player = world.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
  world.Advance(75);
  // The first press finds no video loaded yet and is pressed again later.
  EXPECT_GE(player.powerUps.powerUpOffersTaken, 2);
  EXPECT_TRUE(Store().PowerUps().AddedDuration());
  EXPECT_TRUE(Store().PowerUps().DemonCoreX2());
  EXPECT_EQ(player.powerUps.powerUpsUsed, 3);
  EXPECT_EQ(Store().PowerUps().Charges(), 0);
  int used = 0;
  for (const PowerUpType put : kAllPowerUpTypes)
    used += Store().GetPowerUpState(put) > 0 ? 1 : 0;
  EXPECT_EQ(used, 3);
  EXPECT_FALSE(world.ctx.FindObjectOfType<PowerUpPanel>()->IsShow());
  EXPECT_EQ(player.Report()["powerUpsUsed"], 3);
  EXPECT_EQ(player.Report()["powerUpOffersTaken"], player.powerUps.powerUpOffersTaken);
}

// Without an ad to be had the offers never pay; the charges are used anyway.
TEST_F(AutoPlayerTest, AnOfferThatNeverPaysDoesNotKeepTheChargesIdle) {
  Prefs().SetInt("gameLevel", 7);
  Prefs().SetInt("pusCount", 2);
  Start();
  AutoPlayer& player = world.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
  world.Advance(45);
  EXPECT_FALSE(Store().PowerUps().AddedDuration());
  EXPECT_EQ(player.powerUps.powerUpsUsed, 2);
  EXPECT_EQ(Store().PowerUps().Charges(), 0);
}

}  // namespace
}  // namespace pellmire

namespace pellmire {
namespace {

// A run one level short of the first claim it would make: five gold bricks
// broken, twenty balls on the field.
void NearAClaim(engine::MemoryPrefs& prefs) {
  prefs.SetInt("gameLevel", 99);
  prefs.SetInt("goldCount", 5);
  prefs.SetInt("ballCount1", 20);
  prefs.SetInt("powerLevel1", 40);
}

int PrestigeLevels(const DataManager& store) {
  int levels = 0;
  for (const PrestigeData& pd : store.prestigeDataList)
    levels += pd.curLevel;
  return levels;
}

// Whatever the ad network answers, the claim is made once: with the video's
// benefit when the video pays, else plain once the dialog has waited; then the
// gold goes on the cheapest prestige rows it can pay for.
TEST_F(AutoPlayerTest, ItClaimsAtLevel100WithTheVideoOrPlainAndSpendsTheGold) {
  struct Case {
    const char* name;
    AdOutcome answer;
    bool video;
  };
  const Case cases[] = {
      {"grant", AdOutcome::Grant, true},         {"double", AdOutcome::Double, true},
      {"skip", AdOutcome::Skip, false},          {"fail", AdOutcome::Fail, false},
      {"not ready", AdOutcome::NotReady, false}, {"hang", AdOutcome::Hang, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld other;
    LocalizationConfig::Of(other.ctx).commandLineLanguage = LanguageId::English;
    NearAClaim(*other.prefs);
    AdSettings& ads = AdSettings::Of(other.ctx);
    ads.build.TopOn = true;  // every request is a video
    // The power-up offers take videos too: every video answers alike.
    ads.script = std::vector<AdOutcome>(200, c.answer);
    other.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    other.ctx.LoadScene(kGameSceneName);
    other.Advance(0.2);
    AutoPlayer& player =
        other.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
    const int refusals = PanelNotice::Instance().refusalCount;
    other.Advance(300);
    const DataManager& store = DataManager::Instance();
    ASSERT_EQ(store.prestigeCount, 1);
    EXPECT_EQ(player.prestige.prestigeClaims, 1);
    EXPECT_EQ(player.prestige.prestigeClaimsWithVideo, c.video ? 1 : 0);
    EXPECT_GE(player.prestige.prestigeGoldClaimed, 5);
    EXPECT_GE(player.prestige.prestigeUpgradesBought, 1);
    EXPECT_EQ(PrestigeLevels(store), player.prestige.prestigeUpgradesBought);
    // The gold offers above level 100 pay spendable gold besides the claim.
    const int offerGold = other.ctx.FindObjectOfType<AdRewardPanel>()->counts.goldGiven;
    EXPECT_EQ(store.SpendableGold() + 5 * player.prestige.prestigeUpgradesBought,
              player.prestige.prestigeGoldClaimed + offerGold)
        << "the first level of every row costs 5";
    EXPECT_LT(store.SpendableGold(), 5) << "gold left for a row it could pay for";
    EXPECT_FALSE(other.ctx.FindObjectOfType<PrestigePanel>()->IsShow());
    EXPECT_EQ(PanelNotice::Instance().refusalCount, refusals);
    EXPECT_EQ(player.Report()["prestigeClaims"], 1);
    EXPECT_EQ(player.Report()["prestigeUpgradesBought"], player.prestige.prestigeUpgradesBought);
  }
}

// Too little gold, a level not far enough, gold that buys no prestige level,
// or a run whose rate is not measured yet: no claim yet.
TEST_F(AutoPlayerTest, ItLeavesTheClaimUntilItIsWorthIt) {
  struct Case {
    int level;
    int gold;
    int owned;
    double seconds;
    bool claims;
  };
  // The field of these saves earns no gold: once a window of samples is
  // taken, the run has slowed down.
  constexpr double kWindow =
      PrestigeStrategy::kClaimWindowSeconds + 2 * PrestigeStrategy::kGoldSampleSeconds;
  const Case cases[] = {
      {60, 9, 0, kWindow, false},   // below level 100
      {150, 4, 0, kWindow, false},  // too little gold
      {150, 6, 7, kWindow, false},  // less than the gold it owns, and no row costs 7 or less
      {150, 6, 3, kWindow, false},  // with the 3 it owns, 9 buys no row (each costs 10)
      {150, 5, 0, 5, false},        // the run's rate is not measured yet
      {150, 7, 3, kWindow, true},   // 10 buys a row
      {150, 5, 0, kWindow, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", gold " + std::to_string(c.gold) +
                 ", owned " + std::to_string(c.owned) + ", " + std::to_string(c.seconds) + " s");
    testing_support::TestWorld other;
    LocalizationConfig::Of(other.ctx).commandLineLanguage = LanguageId::English;
    other.prefs->SetInt("gameLevel", c.level);
    other.prefs->SetInt("goldCount", c.gold);
    other.prefs->SetInt("cuGoldCount", c.owned);
    for (int type = 0; type < 5; ++type)
      other.prefs->SetInt("prestigeLevel" + std::to_string(type), 1);  // every row costs 10 or more
    other.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    other.ctx.LoadScene(kGameSceneName);
    other.Advance(0.2);
    AutoPlayer& player =
        other.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
    other.Advance(c.seconds);
    EXPECT_EQ(DataManager::Instance().prestigeCount, c.claims ? 1 : 0);
    EXPECT_EQ(player.prestige.prestigeClaims, c.claims ? 1 : 0);
  }
}

}  // namespace
}  // namespace pellmire

namespace pellmire {
namespace {

// Before a window of samples is taken the slow-down cannot be measured: a
// claim then comes only because it at least doubles the gold held in
// prestige, the levels' prices (the speed row's double each time) and the
// spendable gold together.
TEST_F(AutoPlayerTest, ItClaimsWhenTheClaimAtLeastDoublesTheGoldHeldInPrestige) {
  struct Case {
    const char* name;
    std::array<int, 5> levels;  // the prestige rows' levels, by type
    int gold;
    int owned;
    bool claims;
  };
  const Case cases[] = {
      {"a level of each row (30 gold), as much", {1, 1, 1, 1, 1}, 30, 0, true},
      {"a level of each row (30 gold), one less", {1, 1, 1, 1, 1}, 29, 0, false},
      {"30 gold of levels and 10 spendable, one less", {1, 1, 1, 1, 1}, 39, 10, false},
      {"30 gold of levels and 10 spendable, as much", {1, 1, 1, 1, 1}, 40, 10, true},
      {"three speed levels (5 + 10 + 20), as much", {0, 3, 0, 0, 0}, 35, 0, true},
      {"three speed levels (5 + 10 + 20), one less", {0, 3, 0, 0, 0}, 34, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld other;
    LocalizationConfig::Of(other.ctx).commandLineLanguage = LanguageId::English;
    other.prefs->SetInt("gameLevel", 150);
    other.prefs->SetInt("goldCount", c.gold);
    other.prefs->SetInt("cuGoldCount", c.owned);
    for (int type = 0; type < 5; ++type)
      other.prefs->SetInt("prestigeLevel" + std::to_string(type), c.levels[type]);
    other.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    other.ctx.LoadScene(kGameSceneName);
    other.Advance(0.2);
    AutoPlayer& player =
        other.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
    other.Advance(PrestigeStrategy::kGoldSampleSeconds);
    EXPECT_EQ(DataManager::Instance().prestigeCount, c.claims ? 1 : 0);
    EXPECT_EQ(player.prestige.prestigeClaims, c.claims ? 1 : 0);
  }
}

}  // namespace
}  // namespace pellmire
