/*
 * Sells skills; the first check that fails picks the refusal, from a missing or learnt skill,
 * through the one before it, to the price.
 */
#include "game/ops/skill_ops.h"

#include "framework/save_batch.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire::ops {

OpResult LearnSkill(int treeId, int id) {
  DataManager& store = MutableStore();
  SkillData& skill = store.GetSkillData(treeId, id);
  // A negative tree number marks the record of a skill that does not exist.
  if (skill.treeId < 0 || skill.isGet) return OpResult::Refused();
  const SkillData& before = store.GetSkillData(treeId, id - 1);
  if (before.treeId > 0 && !before.isGet) return OpResult::Refused(reason::kSkillBeforeNotLearnt);
  const SaveBatch batch(store.Prefs());
  // The points are spent before the skill is marked learnt, so a short balance leaves it
  // untouched.
  if (!store.UseSkillPoint(skill.cost)) return OpResult::Refused(reason::kNoSkillPoints);
  skill.GetSkill();
  return OpResult::Done();
}

}  // namespace pellmire::ops
