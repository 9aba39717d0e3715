/*
 * Turns boss-fight presses into calls on the store, which holds the black bricks, and the field,
 * which runs the fight. Buying asks the field first, then charges, then shows the boss. Turning a
 * skill off leaves the decision to the field and only translates its answer into a tip.
 */
#include "game/ops/boss_ops.h"

#include "framework/save_batch.h"
#include "game/field/field_write_access.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire::ops {

OpResult BuyFight(bool resultShown) {
  DataManager& store = MutableStore();
  GamePlayManager& field = MutableField();
  if (!field.CanStartBossFight() || resultShown) return OpResult::Refused(reason::kBossFightOn);
  // A boss of no hit points starts no fight, so nothing is paid for it.
  if (!(field.NextFightHp() > BigNumber())) return OpResult::Refused();
  // Opened after the free refusals and alive until the return, so the payment and the start of the
  // fight share one save batch.
  const SaveBatch batch(store.Prefs());
  // Payment is the last check: a failure returns before the boss is shown, so no fight starts
  // unpaid.
  if (!store.UseBlackBrick(store.FightBossUseBB(store.Bosses().Level()))) {
    return OpResult::Refused(reason::kNoBlackBricks);
  }
  field.ShowBossBrick();
  return OpResult::Done();
}

OpResult DisableBossSkill(BossSkillType type) {
  DataManager& store = MutableStore();
  GamePlayManager& field = MutableField();
  const SaveBatch batch(store.Prefs());
  switch (field.DisableBossSkill(type)) {
    case DisableBossSkillResult::Disabled:
      return OpResult::Done();
    case DisableBossSkillResult::NotEnoughGold:
      return OpResult::Refused(reason::kNoGold);
    case DisableBossSkillResult::NotEnoughBB:
      return OpResult::Refused(reason::kNoBlackBricks);
    case DisableBossSkillResult::NotEnoughMoney:
      return OpResult::Refused(reason::kNoMoney);
    // No currency is short in these three, so they leave the switch for the refusal without a tip.
    case DisableBossSkillResult::NotInFight:
    case DisableBossSkillResult::NoSuchSkill:
    case DisableBossSkillResult::CannotDisable:
      break;
  }
  return OpResult::Refused();
}

OpResult LeaveFight() {
  GamePlayManager& field = MutableField();
  if (!field.bossFight.InFight()) return OpResult::Refused();
  field.ExitBossFight();
  return OpResult::Done();
}

void CloseFightResult() {
  MutableField().CloseBossResult();
}

}  // namespace pellmire::ops
