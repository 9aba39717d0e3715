// The autoplayer after a lost fight, in the assembled scene: it does not buy
// the same fight again with the same estimate, only once the balls' power
// has grown enough to take what the lost fight left of the boss.
#include <gtest/gtest.h>

#include "app/auto_player.h"
#include "game/state/big_number.h"
#include "tests/app/panel_fixture.h"
#include "ui/boss_brick_ui.h"

namespace pellmire {
namespace {

class AutoplayLostFightTest : public PanelTest {
 protected:
  // Three plasma balls of that power before that boss, black bricks for many
  // fights and no money, so that the power stays where it is until the test
  // gives some.
  void StartBefore(int bossLevel, int powerLevel) {
    Prefs().SetInt("reach101", 1);
    Prefs().SetInt("gameLevel", 31);  // an odd level: no reward offer takes its hands
    Prefs().SetInt("bossLevel", bossLevel);
    Prefs().SetString("money2", "100000");
    Prefs().SetInt("showBallIndex", 2);
    Prefs().SetInt("ballCount2", 3);
    Prefs().SetInt("powerLevel2", powerLevel);
    Prefs().SetString("money", "0");
    Start();
    player = &world.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
  }
  // Advances in the player's steps until `done` or `seconds` have passed;
  // the power the balls had when the last fight was bought is kept.
  template <typename Done>
  void AdvanceUntil(double seconds, Done done) {
    for (double t = 0; t < seconds && !done(); t += AutoPlayer::kThinkSeconds) {
      const int bought = player->bosses.bossFightsBought;
      world.Advance(AutoPlayer::kThinkSeconds);
      if (player->bosses.bossFightsBought != bought) powerAtPurchase = Field().AllBallTotalPower();
    }
  }

  AutoPlayer* player = nullptr;
  BigNumber powerAtPurchase;
};

// Boss level 3 (the dinosaur) ends its fight at 300 s and shields itself:
// balls whose power would take its hit points in under 120 s at one hit a
// second take about half of them in that time, and lose.
TEST_F(AutoplayLostFightTest, ItWaitsForMorePowerBeforeBuyingTheSameFightAgain) {
  StartBefore(3, 1050);
  AdvanceUntil(1, [&] { return player->bosses.bossFightsBought == 1; });
  ASSERT_EQ(player->bosses.bossFightsBought, 1) << "the estimate says the fight is won";
  const BigNumber firstPower = powerAtPurchase;
  AdvanceUntil(320, [&] { return player->bosses.bossFightsLost == 1; });
  ASSERT_EQ(player->bosses.bossFightsLost, 1);
  ASSERT_EQ(Store().Bosses().Level(), 3);
  // The share of its hit points the boss kept, as its bar showed at the end.
  const double kept = world.ctx.FindObjectOfType<BossBrickUI>()->bar.fillAmount;
  ASSERT_GT(kept, 0.0);
  ASSERT_LT(kept,
            1.0 - BossStrategy::kPowerGrowthAfterLoss / BossStrategy::kMaxPowerGrowthAfterLoss);

  // With the same power the same fight is not bought again.
  AdvanceUntil(60, [] { return false; });
  EXPECT_EQ(player->bosses.bossFightsBought, 1);
  EXPECT_FALSE(panel->exitBossBtn.shown);

  // Money buys upgrades; the fight comes back once the power has grown by a
  // clear step, not at the first upgrade.
  SetMoney(1e15);
  AdvanceUntil(120, [&] { return player->bosses.bossFightsBought == 2; });
  ASSERT_EQ(player->bosses.bossFightsBought, 2);
  EXPECT_GE(powerAtPurchase, firstPower * (BossStrategy::kPowerGrowthAfterLoss / (1 - kept)));
  // That power wins it.
  AdvanceUntil(320, [&] { return player->bosses.bossFightsWon == 1; });
  EXPECT_EQ(player->bosses.bossFightsWon, 1);
  EXPECT_EQ(player->bosses.bossFightsLost, 1);
  EXPECT_EQ(Store().Bosses().Level(), 4);
  EXPECT_EQ(Refusals(), 0);
}

// Boss level 9 (the nurse) has no time limit, heals 3 % every 5 s and halves
// the plasma balls' damage: it heals faster than they hurt it, and the
// player leaves the fight after its patience. A fight left teaches as one
// lost does.
TEST_F(AutoplayLostFightTest, AFightLeftIsNotBoughtAgainWithTheSamePower) {
  StartBefore(9, 5000);
  AdvanceUntil(1, [&] { return player->bosses.bossFightsBought == 1; });
  ASSERT_EQ(player->bosses.bossFightsBought, 1) << "the estimate says the fight is won";
  AdvanceUntil(BossStrategy::kFightGiveUpSeconds + 5,
               [&] { return player->bosses.bossFightsLeft == 1; });
  ASSERT_EQ(player->bosses.bossFightsLeft, 1);
  EXPECT_EQ(player->bosses.bossFightsLost, 0);
  ASSERT_EQ(Store().Bosses().Level(), 9);
  // The bar had barely moved: the most growth is asked for.
  EXPECT_GT(world.ctx.FindObjectOfType<BossBrickUI>()->bar.fillAmount,
            1.0 - BossStrategy::kPowerGrowthAfterLoss / BossStrategy::kMaxPowerGrowthAfterLoss);

  // With the same power the boss is not fought again.
  AdvanceUntil(60, [] { return false; });
  EXPECT_EQ(player->bosses.bossFightsBought, 1);
  EXPECT_FALSE(panel->exitBossBtn.shown);
  EXPECT_EQ(Refusals(), 0);
}

}  // namespace
}  // namespace pellmire
