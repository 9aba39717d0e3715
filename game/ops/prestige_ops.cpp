/*
 * Carries out prestige claims and prestige purchases. A claim runs its checks, the store's reset,
 * the field's restart and the return of the kept balls in that order, under one save batch. A
 * purchase checks the row and its level here and leaves the payment to the store.
 */
#include "game/ops/prestige_ops.h"

#include <cstddef>

#include "framework/save_batch.h"
#include "game/field/field_write_access.h"
#include "game/field/game_manager.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire::ops {

namespace {

// Adds the balls one by one and works out the kind's price after each, so the price keeps up with
// the count. A kind without a record is skipped.
void KeepBalls(DataManager& store, GamePlayManager& field, BallType kind, int count) {
  TempBallData* data = store.GetTempBallData(kind);
  if (data == nullptr) return;
  for (int i = 0; i < count; ++i) {
    field.AddBall(data, false);
    data->UpdateNewBallCost();
  }
}

}  // namespace

OpResult ClaimPrestige(GameManager& game, PrestigeAdType benefit) {
  DataManager& store = MutableStore();
  GamePlayManager& field = MutableField();
  if (field.IsBossLevel()) return OpResult::Refused(reason::kClaimInBoss);
  if (store.RunGold() <= 0) return OpResult::Refused();
  // Set before the resets, so the game already holds the chosen benefit while they run.
  game.prestigeAdType = benefit;
  const SaveBatch batch(store.Prefs());
  store.PrestigeClaim();
  field.OnPrestigeClaim();
  // Kept balls are added after both resets, so they join the new run rather than the old one.
  if (benefit == PrestigeAdType::KeepABall && field.randomTempBallData != nullptr) {
    KeepBalls(store, field, field.randomTempBallData->ballType, 1);
  }
  for (const BallType kind : kShopBallTypes) {
    // Looked up with find, so a kind without an entry is not inserted. A kind that is also the
    // random one gets 1 + 2 = 3 balls.
    const auto found = store.Retain2BallAfterClaimDic.find(kind);
    if (found != store.Retain2BallAfterClaimDic.end() && found->second) {
      KeepBalls(store, field, kind, 2);
    }
  }
  return OpResult::Done();
}

OpResult BuyPrestige(PrestigeType row) {
  DataManager& store = MutableStore();
  // The unsigned cast turns a negative row into a huge index, so one comparison covers both ends
  // of the list.
  const auto index = static_cast<std::size_t>(ToInt(row));
  if (index >= store.prestigeDataList.size()) return OpResult::Refused();
  if (store.prestigeDataList[index].IsMaxLevel()) return OpResult::Refused();
  if (!store.BuyPrestige(row)) return OpResult::Refused(reason::kNoGold);
  return OpResult::Done();
}

}  // namespace pellmire::ops
