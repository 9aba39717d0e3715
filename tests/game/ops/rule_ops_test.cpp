// Upgrades, prestige, skills, power-ups, offers and gift codes, on a store
// and a field without panels: each operation's main path and refusals.

#include <gtest/gtest.h>

#include <string>

#include "game/ops/boss_ops.h"
#include "game/ops/earnings_ops.h"
#include "game/ops/gift_code_ops.h"
#include "game/ops/level_ops.h"
#include "game/ops/offer_ops.h"
#include "game/ops/power_up_ops.h"
#include "game/ops/prestige_ops.h"
#include "game/ops/settings_ops.h"
#include "game/ops/skill_ops.h"
#include "game/ops/upgrade_ops.h"
#include "tests/game/ops/ops_fixture.h"

namespace pellmire {
namespace {

using ops_testing::ExpectRefused;

// Drives the game's rule operations directly on a store loaded from a prepared save, then compares
// the outcome with the store, the field and the saved keys. The order matters: SaveInt and
// SaveText must come before Start, which loads what they wrote, and later changes go through the
// store itself. References taken into the store after Start show an operation's effect without a
// second lookup. A refusal is checked by its reason, which is empty where there is nothing to tell
// the player, and often by state that must not have moved.
class RuleOpsTest : public ops_testing::OpsTest {};

// --- Upgrades -------------------------------------------------------------

struct UpgradeCase {
  const char* name;
  UpgradeBtnType row;
  BallType kind;
};

// Runs the same two tests for each upgrade row. Tap damage and lasers belong to the whole store,
// so the ball kind in their cases does not affect what Level() returns.
class BuyUpgradeTest : public ops_testing::OpsTest,
                       public ::testing::WithParamInterface<UpgradeCase> {
 protected:
  // The level the row raises.
  int Level() {
    // Looked up for every row, even the two that read counters, so a case's kind must be one the
    // store holds.
    TempBallData& k = Kind(GetParam().kind);
    switch (GetParam().row) {
      case UpgradeBtnType::PowerUp:
        return k.powerLevel;
      case UpgradeBtnType::SpeedUp:
        return k.speedLevel;
      case UpgradeBtnType::RangeUp:
        return k.rangeLevel;
      case UpgradeBtnType::ExtraBallUp:
        return k.extraBallLevel;
      // The tap damage serves as its own level, since one purchase raises it by one.
      case UpgradeBtnType::ClickX:
        return Store().Counters().TapDamage();
      case UpgradeBtnType::LASERS:
        return Store().Counters().LaserLevel();
      case UpgradeBtnType::None:
        break;
    }
    // None has no level. Reading -1 both before and after a purchase would fail the check for
    // level + 1 rather than let such a case pass.
    return -1;
  }
};

TEST_P(BuyUpgradeTest, PaysTheQuotedPriceForOneLevel) {
  Start();
  // Enough that a refusal in these cases would not be for want of money.
  Store().AddMoney(BigNumber(1e20));
  TempBallData& kind = Kind(GetParam().kind);
  // Quoted before buying, because the level this price belongs to is passed once the purchase is
  // made.
  const ops::UpgradeQuote quote = ops::QuoteUpgrade(Store(), &kind, GetParam().row);
  ASSERT_FALSE(quote.atMax);
  const BigNumber money = Store().Money();
  const int level = Level();

  EXPECT_TRUE(ops::BuyUpgrade(&kind, GetParam().row).done);
  EXPECT_EQ(Level(), level + 1);
  EXPECT_EQ(Store().Money(), money - quote.cost);
}

TEST_P(BuyUpgradeTest, ShortMoneyIsRefusedAndChangesNothing) {
  // Written before Start so that the store loads with nothing to spend.
  SaveText(SaveKey::Money, "0");
  Start();
  const int level = Level();
  ExpectRefused(ops::BuyUpgrade(&Kind(GetParam().kind), GetParam().row), ops::reason::kNoMoney);
  EXPECT_EQ(Level(), level);
}

// Each row type that Level() can read is covered once. The case name becomes the end of the test's
// name, as in PaysTheQuotedPriceForOneLevel/TapDamage, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, BuyUpgradeTest,
    ::testing::Values(UpgradeCase{"BasicPower", UpgradeBtnType::PowerUp, BallType::BASIC},
                      UpgradeCase{"BasicSpeed", UpgradeBtnType::SpeedUp, BallType::BASIC},
                      UpgradeCase{"PlasmaRange", UpgradeBtnType::RangeUp, BallType::PLASMA},
                      UpgradeCase{"ScatterExtraBalls", UpgradeBtnType::ExtraBallUp,
                                  BallType::SCATTER},
                      UpgradeCase{"TapDamage", UpgradeBtnType::ClickX, BallType::BASIC},
                      UpgradeCase{"Lasers", UpgradeBtnType::LASERS, BallType::BASIC}),
    [](const ::testing::TestParamInfo<UpgradeCase>& info) { return std::string(info.param.name); });

TEST_F(RuleOpsTest, AnUpgradeAtItsTopIsRefusedWithoutSpending) {
  // Loads the ball already at its highest power level, which spares the test a long run of
  // purchases.
  SaveInt(SaveKey::PowerLevel, ToInt(BallType::BASIC),
          ball_formulas::BallMaxPowerLevel(BallType::BASIC));
  Start();
  // With this much money, the level cap is what has to cause the refusal, not the price.
  Store().AddMoney(BigNumber(1e30));
  TempBallData& basic = Kind(BallType::BASIC);
  ASSERT_TRUE(ops::QuoteUpgrade(Store(), &basic, UpgradeBtnType::PowerUp).atMax);
  const BigNumber money = Store().Money();
  const int level = basic.powerLevel;

  ExpectRefused(ops::BuyUpgrade(&basic, UpgradeBtnType::PowerUp), ops::reason::kMaxLevel);
  EXPECT_EQ(basic.powerLevel, level);
  EXPECT_EQ(Store().Money(), money);
}

// --- Prestige -------------------------------------------------------------

TEST_F(RuleOpsTest, BuyPrestigeSpendsGoldForOneLevelAndRefusesShortGold) {
  SaveInt(SaveKey::CanUseGoldCount, 0);
  Start();
  // A reference into the store's list, so curLevel shows the new level after each call.
  const PrestigeData& row = Store().prestigeDataList.front();
  const int level = row.curLevel;
  ExpectRefused(ops::BuyPrestige(row.pType), ops::reason::kNoGold);
  EXPECT_EQ(row.curLevel, level);

  // Adds exactly one level's cost, read before the purchase, so a success has to leave 0 spendable
  // gold.
  Store().AddCanUseGold(row.upgradeCost);
  EXPECT_TRUE(ops::BuyPrestige(row.pType).done);
  EXPECT_EQ(row.curLevel, level + 1);
  EXPECT_EQ(Store().SpendableGold(), 0);
  // The new level must already be in the save, under the key that carries the prestige type.
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::PrestigeLevel, ToInt(row.pType))), level + 1);
}

TEST_F(RuleOpsTest, BuyPrestigeAtTheTopIsRefusedWithoutATip) {
  SaveInt(SaveKey::CanUseGoldCount, UConst::Value_MaxInt);
  Start();
  const PrestigeData& row = Store().prestigeDataList.front();
  // Buying maxLevel times reaches the top only from level 0. From a higher start, a purchase past
  // the top would be refused and end the test here.
  for (int i = 0; i < row.maxLevel; ++i)
    ASSERT_TRUE(ops::BuyPrestige(row.pType).done) << "level " << i;
  ASSERT_TRUE(row.IsMaxLevel());
  const int gold = Store().SpendableGold();
  // An empty reason, unlike the kNoGold given for short gold. Gold is still in hand, so the cap
  // alone accounts for the refusal.
  ExpectRefused(ops::BuyPrestige(row.pType), "");
  EXPECT_EQ(Store().SpendableGold(), gold);
}

// Reaching level 30 is not enough to claim. With no gold from the run, the level and the prestige
// count both stay as they were.
TEST_F(RuleOpsTest, ClaimWithoutGoldIsRefusedAndKeepsTheRun) {
  SaveInt(SaveKey::GameLevel, 30);
  SaveInt(SaveKey::GoldCount, 0);
  Start();
  ExpectRefused(ops::ClaimPrestige(Game(), PrestigeAdType::None), "");
  EXPECT_EQ(Store().curLevel, 30);
  EXPECT_EQ(Store().prestigeCount, 0);
}

TEST_F(RuleOpsTest, ClaimMakesTheGoldSpendableAndStartsOver) {
  SaveInt(SaveKey::GameLevel, 30);
  SaveInt(SaveKey::GoldCount, 7);
  SaveInt(SaveKey::CanUseGoldCount, 2);
  SaveInt(SaveKey::BallCount, ToInt(BallType::BASIC), 5);
  Start();
  EXPECT_TRUE(ops::ClaimPrestige(Game(), PrestigeAdType::None).done);
  EXPECT_EQ(Store().curLevel, 3);  // a tenth of the level claimed at
  EXPECT_EQ(Store().RunGold(), 0);
  // The 2 already spendable plus the run's 7.
  EXPECT_EQ(Store().SpendableGold(), 9);
  EXPECT_EQ(Store().prestigeCount, 1);
  // The save is read as well, since the store could be right while the key still held the old 2.
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::CanUseGoldCount)), 9);
}

TEST_F(RuleOpsTest, ClaimWithKeepABallKeepsOneBallOfTheDrawnKind) {
  SaveInt(SaveKey::GameLevel, 30);
  SaveInt(SaveKey::GoldCount, 7);
  // PLASMA is the only kind this save gives balls, which leaves the random draw a single outcome.
  SaveInt(SaveKey::BallCount, ToInt(BallType::PLASMA), 4);
  Start();
  ASSERT_TRUE(ops::ClaimPrestige(Game(), PrestigeAdType::KeepABall).done);
  // Ends the test on a null pointer, which the next line would dereference.
  ASSERT_NE(field->randomTempBallData, nullptr);
  EXPECT_EQ(field->randomTempBallData->ballType, BallType::PLASMA);
  EXPECT_EQ(Store().GetBallCount(BallType::PLASMA), 1);
  // The total shows that no ball of another kind was kept or granted.
  EXPECT_EQ(Store().totalBallCount, 1);
}

TEST_F(RuleOpsTest, ClaimKeepsTwoBallsOfEachKindWhoseSkillIsLearnt) {
  SaveInt(SaveKey::GameLevel, 30);
  SaveInt(SaveKey::GoldCount, 7);
  // The save names no PLASMA balls, so the two found after the claim come from the skill and not
  // from the run.
  SaveInt(SaveKey::BallCount, ToInt(BallType::SNIPER), 3);
  Start();
  SkillData* retain = nullptr;
  // Searches by type and kind rather than by a fixed place in the tree. Iterating by reference
  // makes the pointer refer to the store's own skill, not to a copy.
  for (SkillData& skill : Store().skillDataList) {
    if (skill.skillType == SkillType::Retain2BallAfterClaim && skill.ballType == BallType::PLASMA)
      retain = &skill;
  }
  ASSERT_NE(retain, nullptr);
  // Learnt directly rather than through LearnSkill, so neither points nor tree order need
  // preparing.
  retain->GetSkill();
  // Copied by value, because the claim changes the price held in the store.
  const BigNumber sniperPrice = Kind(BallType::SNIPER).newBallCost;

  ASSERT_TRUE(ops::ClaimPrestige(Game(), PrestigeAdType::KeepABall).done);

  EXPECT_EQ(Store().GetBallCount(BallType::SNIPER), 1);  // the one drawn to keep
  EXPECT_EQ(Store().GetBallCount(BallType::PLASMA), 2);  // the skill's two
  EXPECT_EQ(field->ballList.size(), 3U);
  EXPECT_LT(Kind(BallType::SNIPER).newBallCost, sniperPrice);  // priced as the 2nd, not the 4th
}

TEST_F(RuleOpsTest, ClaimDuringABossLevelIsRefused) {
  SaveInt(SaveKey::GameLevel, 30);
  // Run gold is present, so the claim cannot be refused for lack of it and the boss level has to
  // be the cause.
  SaveInt(SaveKey::GoldCount, 7);
  SaveText(SaveKey::BlackBricks, "1000000");
  Start();
  ASSERT_TRUE(ops::BuyFight(false).done);
  // The claim's refusal means something only if the purchase really put the field into a boss
  // level.
  ASSERT_TRUE(field->IsBossLevel());
  ExpectRefused(ops::ClaimPrestige(Game(), PrestigeAdType::None), ops::reason::kClaimInBoss);
  EXPECT_EQ(Store().RunGold(), 7);
  EXPECT_EQ(Store().curLevel, 30);
}

// --- Skills ---------------------------------------------------------------

TEST_F(RuleOpsTest, LearnSkillInTreeOrderForItsPoints) {
  Start();
  const SkillData& first = Store().GetSkillData(1, 1);
  const SkillData& second = Store().GetSkillData(1, 2);
  // Both skills must be in the same tree for the order rule to apply between them.
  ASSERT_EQ(first.treeId, 1);
  ASSERT_EQ(second.treeId, 1);
  // Exactly the price of both. The balance of 0 at the end shows that each was charged once and
  // the refused attempt took nothing.
  Store().AddSkillPoint(first.cost + second.cost);

  // The points would cover this skill, so only the unlearnt one before it stands in the way.
  ExpectRefused(ops::LearnSkill(1, 2), ops::reason::kSkillBeforeNotLearnt);
  EXPECT_FALSE(Store().GetSkillData(1, 2).isGet);
  EXPECT_TRUE(ops::LearnSkill(1, 1).done);
  EXPECT_TRUE(ops::LearnSkill(1, 2).done);
  EXPECT_TRUE(Store().GetSkillData(1, 2).isGet);
  EXPECT_EQ(Store().SkillPoints(), 0);
  // Learnt already: nothing to buy, nothing to tell.
  Store().AddSkillPoint(100);
  ExpectRefused(ops::LearnSkill(1, 1), "");
  EXPECT_EQ(Store().SkillPoints(), 100);
}

TEST_F(RuleOpsTest, LearnSkillShortOfPointsIsRefused) {
  Start();
  ExpectRefused(ops::LearnSkill(1, 1), ops::reason::kNoSkillPoints);
  EXPECT_FALSE(Store().GetSkillData(1, 1).isGet);
  ExpectRefused(ops::LearnSkill(99, 1), "");  // no such skill
}

// --- Power-ups ------------------------------------------------------------

TEST_F(RuleOpsTest, UsePowerUpSpendsACharge) {
  // Two charges, so one is left when the second use is refused. That refusal therefore comes from
  // the limit per run, not from an empty stock.
  SaveInt(SaveKey::PowerUpsCount, 2);
  Start();
  ASSERT_TRUE(Store().CanOfferPowerUp(PowerUpType::DemonCore));
  EXPECT_TRUE(ops::UsePowerUp(PowerUpType::DemonCore, 4).done);
  EXPECT_EQ(Store().PowerUps().Charges(), 1);
  // The amount passed to UsePowerUp arrives as the field's damage.
  EXPECT_EQ(field->demonCoreDamage, 4);
  // Once a run each.
  ExpectRefused(ops::UsePowerUp(PowerUpType::DemonCore, 4), "");
  EXPECT_EQ(Store().PowerUps().Charges(), 1);
}

TEST_F(RuleOpsTest, UsePowerUpWithoutChargesIsRefused) {
  SaveInt(SaveKey::PowerUpsCount, 0);
  Start();
  ExpectRefused(ops::UsePowerUp(PowerUpType::CashedUp, 1), "");
  EXPECT_EQ(Store().GetPowerUpState(PowerUpType::CashedUp), -1);
}

TEST_F(RuleOpsTest, EachPowerUpBonusIsTakenOnceAndSaved) {
  Start();
  EXPECT_TRUE(ops::TakePowerUpBonus(ops::PowerUpBonus::AddedDuration).done);
  EXPECT_TRUE(Store().PowerUps().AddedDuration());
  // Taking one bonus must not set the other's flag.
  EXPECT_FALSE(Store().PowerUps().DemonCoreX2());
  EXPECT_EQ(Store().PowerUpDuration(), 90);
  EXPECT_TRUE(ops::TakePowerUpBonus(ops::PowerUpBonus::DemonCoreX2).done);
  EXPECT_TRUE(Store().PowerUps().DemonCoreX2());
  // Both flags are saved as 1. An absent key would read as -12345.
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::PowerUpAddDur)), 1);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::DemonCoreDamageX2)), 1);
  ExpectRefused(ops::TakePowerUpBonus(ops::PowerUpBonus::AddedDuration), "");
  ExpectRefused(ops::TakePowerUpBonus(ops::PowerUpBonus::DemonCoreX2), "");
}

// --- Levels and settings -----------------------------------------------------

TEST_F(RuleOpsTest, ALevelsBonusIsTheBonusTimesTheLevelPaidAsEarnedMoney) {
  SaveInt(SaveKey::GameLevel, 12);
  SaveText(SaveKey::Money, "0");
  Start();
  // Bonus 5 at level 12 pays 5 x 12 = 60, and the amount paid is also the return value.
  EXPECT_EQ(ops::PayLevelReward(5), BigNumber(60));
  EXPECT_EQ(Store().Money(), BigNumber(60));
  EXPECT_EQ(Store().Currencies().MoneyEarned(), BigNumber(60));
  // A zero bonus pays nothing and leaves the balance at 60.
  EXPECT_EQ(ops::PayLevelReward(0), BigNumber());
  EXPECT_EQ(Store().Money(), BigNumber(60));
}

TEST_F(RuleOpsTest, TheEarningsWindowHandsOutWhatWasEarnedAndStartsAgain) {
  SaveInt(SaveKey::GameLevel, 12);
  SaveText(SaveKey::Money, "0");
  Start();
  ops::PayLevelReward(5);
  ASSERT_TRUE(Store().UseMoney(BigNumber(40)));  // spending leaves the earned money alone
  Store().highestLevel = 30;                     // a level reached before a claim

  const ops::EarningsWindow first = ops::TakeEarningsWindow();
  EXPECT_EQ(first.moneyEarned, BigNumber(60));
  EXPECT_EQ(first.highestLevel, 30);

  // The first call emptied the window: earned money is back to zero, while the highest level falls
  // to the current level 12 rather than to 0.
  const ops::EarningsWindow second = ops::TakeEarningsWindow();
  EXPECT_EQ(second.moneyEarned, BigNumber());
  EXPECT_EQ(second.highestLevel, 12);
  // 60 earned less 40 spent. Taking the window twice has reported the earnings without paying or
  // removing money.
  EXPECT_EQ(Store().Money(), BigNumber(20));
}

TEST_F(RuleOpsTest, TrailsOffAreSavedAndTheFieldsBallsFollow) {
  SaveInt(SaveKey::BallCount, ToInt(BallType::BASIC), 2);
  Start();
  // Without a ball on the field, the loops below would check nothing and still pass.
  ASSERT_FALSE(field->ballList.empty());
  ops::ShowTrail(false);
  EXPECT_FALSE(Store().showTrail);
  // Off is saved as -1, not as 0.
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::ShowTrail)), -1);
  for (const BaseBall* ball : field->ballList)
    EXPECT_FALSE(ball->trailVisible);
  ops::ShowTrail(true);
  EXPECT_TRUE(Store().showTrail);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::ShowTrail)), 1);
  // Switching trails on again gives each ball back its own setting, so a ball whose trail is false
  // stays without one.
  for (const BaseBall* ball : field->ballList)
    EXPECT_EQ(ball->trailVisible, ball->trail);
}

// --- Offers and gift codes --------------------------------------------------

TEST_F(RuleOpsTest, EachOfferGrantsWhatItQuoted) {
  SaveInt(SaveKey::GameLevel, 120);
  SaveText(SaveKey::Money, "0");
  Start();
  // All three quotes are made before any is taken, so one offer's grant cannot change another's
  // quote.
  const ops::OfferQuote points = ops::QuoteOffer(Store(), BigNumber(8), AdRewardType::SkillPoint);
  const ops::OfferQuote gold = ops::QuoteOffer(Store(), BigNumber(8), AdRewardType::Gold);
  const ops::OfferQuote money = ops::QuoteOffer(Store(), BigNumber(8), AdRewardType::Money);
  EXPECT_EQ(points.count, 1);
  EXPECT_EQ(gold.count, 5 * Store().GetGoldCount(120));
  // 8 x 120 x 60 = 57,600, so the money offer grows with the level.
  EXPECT_EQ(money.money, BigNumber(8.0 * 120 * 60));

  EXPECT_TRUE(ops::TakeOffer(points).done);
  EXPECT_TRUE(ops::TakeOffer(gold).done);
  EXPECT_TRUE(ops::TakeOffer(money).done);
  EXPECT_EQ(Store().SkillPoints(), 1);
  EXPECT_EQ(Store().SpendableGold(), gold.count);
  EXPECT_EQ(Store().RunGold(), 0);  // spendable gold, not the run's
  EXPECT_EQ(Store().Money(), money.money);
  // A default quote holds nothing to grant.
  ExpectRefused(ops::TakeOffer(ops::OfferQuote{}), "");
}

// A reward the player watched a video for is in the save at once, even right
// after another gain: play money is written at most every few seconds, and a
// kill in between must not take the video's money with it.
TEST_F(RuleOpsTest, AnOffersMoneyIsSavedAtOnceAfterAnotherGain) {
  SaveInt(SaveKey::GameLevel, 120);
  SaveText(SaveKey::Money, "0");
  Start();
  Store().AddMoney(BigNumber(10));  // a brick's pay: the throttled write
  const ops::OfferQuote money = ops::QuoteOffer(Store(), BigNumber(8), AdRewardType::Money);
  ASSERT_TRUE(ops::TakeOffer(money).done);
  // Money is saved as text, so the balance is written out the same way and the strings are
  // compared. A key never written would read as <absent>.
  std::string held;
  Store().Money().AppendTo(held);
  EXPECT_EQ(TextKey(SaveKeys::Name(SaveKey::Money)), held);
}

TEST_F(RuleOpsTest, GiftCodeCreditsGoldAndPointsTogether) {
  Start();
  EXPECT_TRUE(ops::RedeemGiftCode(30, 2).done);
  EXPECT_EQ(Store().SpendableGold(), 30);
  EXPECT_EQ(Store().SkillPoints(), 2);
  // Both amounts must be in the save as soon as the code is redeemed.
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::CanUseGoldCount)), 30);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::SkillPointCount)), 2);
  ExpectRefused(ops::RedeemGiftCode(0, 0), "");
}

}  // namespace
}  // namespace pellmire
