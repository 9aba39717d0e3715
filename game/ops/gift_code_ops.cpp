/*
 * Credits a gift code's sums to the store within one save batch.
 */
#include "game/ops/gift_code_ops.h"

#include "framework/save_batch.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire::ops {

OpResult RedeemGiftCode(int gold, int skillPoints) {
  DataManager& store = MutableStore();
  if (gold <= 0 && skillPoints <= 0) return OpResult::Refused();
  const SaveBatch batch(store.Prefs());
  // Tested one by one, since a single positive amount passes the guard: 50 gold with 0 points
  // credits the gold alone.
  if (gold > 0) store.AddCanUseGold(gold);
  if (skillPoints > 0) store.AddSkillPoint(skillPoints);
  return OpResult::Done();
}

}  // namespace pellmire::ops
