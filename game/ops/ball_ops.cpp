#include "game/ops/ball_ops.h"

#include "framework/save_batch.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "game/state/temp_ball_data.h"

namespace pellmire::ops {

OpResult BuyBall(DataManager& store, GamePlayManager& field, TempBallData& kind) {
  if (store.totalBallCount >= store.ballMaxCount) return OpResult::Refused(reason::kMaxBallCount);
  const SaveBatch batch(store.Prefs());
  if (!store.UseMoney(kind.newBallCost)) return OpResult::Refused(reason::kNoMoney);
  field.AddBall(&kind, false);
  kind.UpdateNewBallCost();
  store.UpdateShowBallIndex(kind.ballIndex + 1);
  return OpResult::Done();
}

}  // namespace pellmire::ops
