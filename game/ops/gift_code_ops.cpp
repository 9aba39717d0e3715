#include "game/ops/gift_code_ops.h"

#include "framework/save_batch.h"
#include "game/state/data_manager.h"

namespace pellmire::ops {

OpResult RedeemGiftCode(DataManager& store, int gold, int skillPoints) {
  if (gold <= 0 && skillPoints <= 0) return OpResult::Refused();
  const SaveBatch batch(store.Prefs());
  if (gold > 0) store.AddCanUseGold(gold);
  if (skillPoints > 0) store.AddSkillPoint(skillPoints);
  return OpResult::Done();
}

}  // namespace pellmire::ops
