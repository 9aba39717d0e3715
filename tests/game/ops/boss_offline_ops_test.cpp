// Boss fights bought, skills turned off and fights left; offline pay quoted
// and collected: on a store and a field without panels.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/ops/boss_ops.h"
#include "game/ops/offline_ops.h"
#include "tests/game/ops/ops_fixture.h"

namespace pellmire {
namespace {

using ops_testing::ExpectRefused;

class BossOpsTest : public ops_testing::OpsTest {};

TEST_F(BossOpsTest, BuyFightPaysBlackBricksAndStartsTheFight) {
  SaveText(SaveKey::BlackBricks, "1000000");
  Start();
  // Read before the purchase, so both balance checks use the price of the boss level that was
  // bought. The second check shows that the refused purchase took nothing more.
  const BigNumber price = Store().FightBossUseBB(Store().Bosses().Level());
  ASSERT_TRUE(ops::BuyFight(false).done);
  EXPECT_TRUE(field->bossFight.InFight());
  EXPECT_EQ(Store().BlackBricks(), BigNumber(1000000) - price);
  // One fight at a time, and none bought while the last result is open.
  ExpectRefused(ops::BuyFight(false), ops::reason::kBossFightOn);
  EXPECT_EQ(Store().BlackBricks(), BigNumber(1000000) - price);
}

TEST_F(BossOpsTest, BuyFightRefusesShortBlackBricksAndAnOpenResult) {
  SaveText(SaveKey::BlackBricks, "0");
  Start();
  ExpectRefused(ops::BuyFight(false), ops::reason::kNoBlackBricks);
  EXPECT_FALSE(field->bossFight.InFight());
  // Now there is enough to pay and no fight is running, so the next refusal can come only from the
  // argument, which says that the last result is still open.
  Store().AddBlackBrick(1000000);
  ExpectRefused(ops::BuyFight(true), ops::reason::kBossFightOn);
  EXPECT_FALSE(field->bossFight.InFight());
}

// A boss of no hit points (a save's boss level far below 1) starts no fight,
// so its price is not taken either.
TEST_F(BossOpsTest, BuyFightRefusesABossWithoutHitPointsAndKeepsTheBlackBricks) {
  SaveText(SaveKey::BlackBricks, "1000000");
  Start();
  Store().UpdateCurBossLevel(-1000);
  // Written as not greater than zero, so a negative value passes as well as zero.
  ASSERT_FALSE(field->NextFightHp() > BigNumber());
  EXPECT_FALSE(ops::BuyFight(false).done);
  EXPECT_FALSE(field->bossFight.InFight());
  EXPECT_EQ(Store().BlackBricks(), BigNumber(1000000));
  // The saved text must be unchanged too; a price taken and then given back only in the store
  // would show here.
  EXPECT_EQ(SaveKeys::Read<SaveKey::BlackBricks>(Prefs()), "1000000");
}

TEST_F(BossOpsTest, LeaveFightEndsARunningFightOnly) {
  SaveText(SaveKey::BlackBricks, "1000000");
  Start();
  // No fight is running yet, so there is nothing to leave, and the empty reason means that no tip
  // is shown.
  ExpectRefused(ops::LeaveFight(), "");
  ASSERT_TRUE(ops::BuyFight(false).done);
  const int bossLevel = Store().Bosses().Level();
  EXPECT_TRUE(ops::LeaveFight().done);
  EXPECT_FALSE(field->bossFight.InFight());
  EXPECT_EQ(field->bossFight.lastEnd.result, BossFightResult::Left);
  // Leaving neither raises nor lowers the boss level, so the same boss can be fought again.
  EXPECT_EQ(Store().Bosses().Level(), bossLevel);
}

TEST_F(BossOpsTest, DisableBossSkillOutsideAFightIsRefusedWithoutATip) {
  Start();
  ExpectRefused(ops::DisableBossSkill(BossSkillType::Shield), "");
}

TEST_F(BossOpsTest, DisableBossSkillPaysItsPriceOrNamesTheShortCurrency) {
  SaveText(SaveKey::BlackBricks, "1000000");
  SaveInt(SaveKey::BossLevel, 10);
  Start();
  ASSERT_TRUE(ops::BuyFight(false).done);
  const BossSkillData* offered = nullptr;
  for (const BossSkillData& skill : field->bossFight.data.bossSkillList) {
    // The level passed here must match the one saved above, because the cost and whether a skill
    // can be turned off depend on it. If several skills qualify, the last one is used.
    if (GetBossSkillDisableCost(skill.bossSkillType, 10).canDisable) offered = &skill;
  }
  ASSERT_NE(offered, nullptr) << "boss level 10 has a skill that can be turned off";
  const BossSkillType type = offered->bossSkillType;
  const BossSkillDisableCost cost = GetBossSkillDisableCost(type, 10);
  // The expected reason follows the cost type of whichever skill was found, so the test does not
  // depend on which skills this boss has.
  const std::string_view shortReason =
      cost.costType == BossSkillDisableCostType::Gold ? ops::reason::kNoGold
      : cost.costType == BossSkillDisableCostType::BB ? ops::reason::kNoBlackBricks
                                                      : ops::reason::kNoMoney;
  // Spend the currency down to nothing first.
  Store().UseBlackBrick(Store().BlackBricks());
  Store().UseMoney(Store().Money());
  ExpectRefused(ops::DisableBossSkill(type), shortReason);
  EXPECT_FALSE(field->bossFight.IsDisabled(type));

  // All three currencies are filled up, since the skill may cost any one of them. Money gets one
  // more than the price, so the payment does not hang on an exact match.
  Store().AddCanUseGold(cost.gold);
  Store().AddBlackBrick(1000000);
  Store().AddMoney(cost.other + BigNumber(1));
  EXPECT_TRUE(ops::DisableBossSkill(type).done);
  EXPECT_TRUE(field->bossFight.IsDisabled(type));
  ExpectRefused(ops::DisableBossSkill(type), "");  // off already
}

// --- Offline pay ------------------------------------------------------------

struct OfflineCase {
  // Time away in seconds, and the whole minutes that should be paid for it, 300 at most.
  std::int64_t awaySeconds;
  int minutes;
};

class OfflineQuoteTest : public ops_testing::OpsTest,
                         public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineQuoteTest, PaysPowerForEachWholeMinuteUpToTheLongestAbsence) {
  Start();
  // With a power of 3 the reward is three times the minutes: 3660 s give 61 minutes and so 183.
  const ops::OfflineQuote quote = ops::QuoteOffline(Store(), BigNumber(3), GetParam().awaySeconds);
  EXPECT_EQ(quote.minutes, GetParam().minutes);
  EXPECT_EQ(quote.factor, 1);
  EXPECT_EQ(quote.reward, BigNumber(3.0 * GetParam().minutes));
}

// The values sit on both sides of each edge: 59 s pay nothing and 60 s pay one minute, while 18000
// s are exactly the 300-minute cap. 1000000 s would be 16666 minutes but still count as 300.
INSTANTIATE_TEST_SUITE_P(Absences, OfflineQuoteTest,
                         ::testing::Values(OfflineCase{0, 0}, OfflineCase{59, 0},
                                           OfflineCase{60, 1}, OfflineCase{3599, 59},
                                           OfflineCase{3660, 61}, OfflineCase{18000, 300},
                                           OfflineCase{1000000, 300}),
                         [](const ::testing::TestParamInfo<OfflineCase>& info) {
                           // Test names must be unique within the suite, so no two cases may share
                           // the same number of seconds.
                           return "Seconds" + std::to_string(info.param.awaySeconds);
                         });

class OfflineOpsTest : public ops_testing::OpsTest {};

TEST_F(OfflineOpsTest, TheSkillMultipliesThePayTenfold) {
  Start();
  for (SkillData& skill : Store().skillDataList) {
    // Taken through the skill's own record rather than by setting the flag, so the assertion below
    // also checks that the skill turns the flag on.
    if (skill.skillType == SkillType::OfflineCash10x) skill.GetSkill();
  }
  ASSERT_TRUE(Store().offlineCase10x);
  // 600 s are 10 minutes, so a power of 2 and the factor of 10 make 200.
  const ops::OfflineQuote quote = ops::QuoteOffline(Store(), BigNumber(2), 600);
  EXPECT_EQ(quote.factor, 10);
  EXPECT_EQ(quote.reward, BigNumber(2.0 * 10 * 10));
}

TEST_F(OfflineOpsTest, CollectPaysOnceOrTenfoldWithTheVideoAndSavesAtOnce) {
  SaveText(SaveKey::Money, "0");
  Start();
  // The quote is worth 5 times 10 minutes, or 50. With the video it pays 500, and collecting the
  // same quote again without it adds 50, which makes 550.
  const ops::OfflineQuote quote = ops::QuoteOffline(Store(), BigNumber(5), 600);
  BigNumber paid;
  ASSERT_TRUE(ops::CollectOffline(Game(), quote, true, &paid).done);
  EXPECT_EQ(paid, BigNumber(500));
  EXPECT_EQ(Store().Money(), BigNumber(500));
  // Parsed back into a number, so the check does not depend on how the save writes it.
  EXPECT_EQ(BigNumber::Parse(TextKey(SaveKeys::Name(SaveKey::Money))), BigNumber(500));
  ASSERT_TRUE(ops::CollectOffline(Game(), quote, false, &paid).done);
  EXPECT_EQ(paid, BigNumber(50));
  EXPECT_EQ(Store().Money(), BigNumber(550));
}

TEST_F(OfflineOpsTest, NoBallPowerPaysNothing) {
  SaveText(SaveKey::Money, "0");
  Start();
  // 6000 s are 100 minutes, so half a unit of power would multiply out to 50. The refusal
  // therefore comes from the power being too small, not from a short absence, and asking for the
  // video does not change it.
  const ops::OfflineQuote quote = ops::QuoteOffline(Store(), BigNumber(0.5), 6000);
  EXPECT_FALSE(ops::OfflinePays(quote));
  ExpectRefused(ops::CollectOffline(Game(), quote, true), "");
  EXPECT_EQ(Store().Money(), BigNumber(0));
}

}  // namespace
}  // namespace pellmire
