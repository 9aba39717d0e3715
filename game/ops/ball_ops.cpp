/*
 * Buys and removes balls by changing the store's writable record of the kind a caller was shown,
 * and refreshes a kind's texts through the store's rows.
 */
#include "game/ops/ball_ops.h"

#include "framework/save_batch.h"
#include "game/field/field_write_access.h"
#include "game/field/game_play_manager.h"
#include "game/ops/ball_record.h"
#include "game/state/base_ball_data.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"
#include "game/state/temp_ball_data.h"

namespace pellmire::ops {

OpResult BuyBall(const TempBallData& shown) {
  DataManager& store = MutableStore();
  GamePlayManager& field = MutableField();
  TempBallData& kind = WritableBallRecord(store, shown);
  // Tested before UseMoney, so a refusal at the limit costs nothing; a count equal to ballMaxCount
  // is already refused.
  if (store.totalBallCount >= store.ballMaxCount) return OpResult::Refused(reason::kMaxBallCount);
  const SaveBatch batch(store.Prefs());
  if (!store.UseMoney(kind.newBallCost)) return OpResult::Refused(reason::kNoMoney);
  field.AddBall(&kind, false);
  // Runs after the charge, so this purchase pays the earlier cost.
  kind.UpdateNewBallCost();
  store.UpdateShowBallIndex(kind.ballIndex + 1);
  return OpResult::Done();
}

void RefreshBallTexts(const TempBallData& kind) {
  DataManager& store = MutableStore();
  for (BaseBallData& row : store.baseBallDataList) {
    // Matched by address, so a null baseBallData refreshes nothing.
    if (&row == kind.baseBallData) row.UpdateTexts(store.hooks);
  }
}

void RemoveBall(const TempBallData& shown) {
  TempBallData& kind = WritableBallRecord(MutableStore(), shown);
  MutableField().RemoveBall(kind.ballType);
  kind.UpdateNewBallCost();
}

}  // namespace pellmire::ops
