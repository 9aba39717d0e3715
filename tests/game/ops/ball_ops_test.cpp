// Buying a ball from the shop, on a store and a field without panels.

#include "game/ops/ball_ops.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/game/ops/ops_fixture.h"

namespace pellmire {
namespace {

using ops_testing::ExpectRefused;

class BuyBallTest : public ops_testing::OpsTest {};

TEST_F(BuyBallTest, PaysThePriceAddsTheBallAndRaisesTheNextPrice) {
  SaveText(SaveKey::Money, "1000");
  Start();
  TempBallData& basic = Kind(BallType::BASIC);
  // A copy is needed: the purchase changes the record that basic refers to, and the money check
  // needs the price from before the raise.
  const BigNumber price = basic.newBallCost;
  const int owned = Store().GetBallCount(BallType::BASIC);
  const std::size_t onField = field->ballList.size();

  const ops::OpResult bought = ops::BuyBall(basic);

  EXPECT_TRUE(bought.done);
  EXPECT_EQ(Store().Money(), BigNumber(1000) - price);
  EXPECT_EQ(Store().GetBallCount(BallType::BASIC), owned + 1);
  EXPECT_EQ(field->ballList.size(), onField + 1);
  EXPECT_GT(basic.newBallCost, price);
  // The shop shows the kind after the one bought.
  EXPECT_GE(Store().showBallIndex, basic.ballIndex + 1);
  // The new count is looked up under its save key too, so a purchase that changed only the store
  // would fail.
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::BallCount, ToInt(BallType::BASIC))), owned + 1);
}

// With no money at all the purchase must stop before any step takes hold: count, next price and
// money are compared with their values from before the call.
TEST_F(BuyBallTest, ShortMoneyIsRefusedAndChangesNothing) {
  SaveText(SaveKey::Money, "0");
  Start();
  TempBallData& basic = Kind(BallType::BASIC);
  const BigNumber price = basic.newBallCost;
  const int owned = Store().GetBallCount(BallType::BASIC);

  ExpectRefused(ops::BuyBall(basic), ops::reason::kNoMoney);
  EXPECT_EQ(Store().GetBallCount(BallType::BASIC), owned);
  EXPECT_EQ(basic.newBallCost, price);
  EXPECT_EQ(Store().Money(), BigNumber(0));
}

TEST_F(BuyBallTest, AtTheBallLimitIsRefusedWithoutSpending) {
  SaveInt(SaveKey::BallCount, ToInt(BallType::BASIC), UConst::Value_DefaultMaxBallCount);
  Start();
  // Far more than a ball costs, so the refusal can come only from the limit. One kind alone fills
  // that limit, as the assertion on the total confirms.
  Store().AddMoney(BigNumber(1e30));
  ASSERT_EQ(Store().totalBallCount, Store().ballMaxCount);
  const BigNumber money = Store().Money();

  ExpectRefused(ops::BuyBall(Kind(BallType::BASIC)), ops::reason::kMaxBallCount);
  EXPECT_EQ(Store().Money(), money);
  EXPECT_EQ(Store().totalBallCount, UConst::Value_DefaultMaxBallCount);
}

class RemoveBallTest : public ops_testing::OpsTest {};

// Starts from three saved balls, so one removal must leave two in the store, two under the save
// key and one ball fewer on the field. The next price drops because it follows the number owned.
TEST_F(RemoveBallTest, TakesOneBallOffTheFieldAndLowersTheNextPrice) {
  SaveInt(SaveKey::BallCount, ToInt(BallType::BASIC), 3);
  Start();
  TempBallData& basic = Kind(BallType::BASIC);
  const BigNumber price = basic.newBallCost;
  const std::size_t onField = field->ballList.size();

  ops::RemoveBall(basic);

  EXPECT_EQ(Store().GetBallCount(BallType::BASIC), 2);
  EXPECT_EQ(field->ballList.size(), onField - 1);
  EXPECT_LT(basic.newBallCost, price);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::BallCount, ToInt(BallType::BASIC))), 2);
}

// The store owns a basic ball but no plasma ball. The removal must neither push the plasma count
// below zero, nor lower its price, nor take the basic ball in its place.
TEST_F(RemoveBallTest, AKindWithNoBallOnTheFieldKeepsItsCountAndPrice) {
  SaveInt(SaveKey::BallCount, ToInt(BallType::BASIC), 1);
  Start();
  TempBallData& plasma = Kind(BallType::PLASMA);
  const BigNumber price = plasma.newBallCost;

  ops::RemoveBall(plasma);

  EXPECT_EQ(Store().GetBallCount(BallType::PLASMA), 0);
  EXPECT_EQ(Store().GetBallCount(BallType::BASIC), 1);
  EXPECT_EQ(plasma.newBallCost, price);
}

TEST_F(RemoveBallTest, ARecordTheStoreDoesNotHoldIsRefusedLoudly) {
  Start();
  // Same kind as a record the store does hold, but a separate object. The exception shows that a
  // matching kind is not enough: callers must pass the store's own record, as Kind returns it.
  const TempBallData stray(BallType::BASIC);
  EXPECT_THROW(ops::RemoveBall(stray), std::invalid_argument);
  EXPECT_THROW(ops::BuyBall(stray), std::invalid_argument);
}

}  // namespace
}  // namespace pellmire
