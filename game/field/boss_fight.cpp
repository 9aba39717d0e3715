/*
 * Holds one boss fight's state and stands between its skill timers and the field. A timer's
 * callbacks arrive here, EffectOf picks the row for the skill's type, and that row's function, if
 * it has one, changes the field. Timer steps go on through hooks, the time limit's also as whole
 * seconds.
 */
#include "game/field/boss_fight.h"

#include <algorithm>
#include <cmath>

#include "framework/call_hook.h"
#include "game/field/boss_skill_effects.h"
#include "game/field/game_play_manager.h"

namespace pellmire {

const BossSkillTimer* BossFight::TimeLimit() const {
  for (const auto& timer : timers) {
    if (EffectOf(timer->bossSkillData().bossSkillType).countsDownTheFight &&
        timer->State() == BossSkillState::Cooldown) {
      return timer.get();
    }
  }
  return nullptr;
}

int BossFight::TimeLeftSeconds() const {
  const BossSkillTimer* limit = TimeLimit();
  if (limit == nullptr) return -1;
  // The small subtraction keeps float noise just above a whole second from rounding up: 181 steps
  // of 0.05 give 10, 180 steps give 9.
  return static_cast<int>(std::ceil(limit->curCdTime() - 1e-4f));
}

bool BossFight::IsDisabled(BossSkillType type) const {
  return std::find(disabledSkills.begin(), disabledSkills.end(), type) != disabledSkills.end();
}

bool BossFight::HasSkill(BossSkillType type) const {
  return std::any_of(data.bossSkillList.begin(), data.bossSkillList.end(),
                     [type](const BossSkillData& skill) { return skill.bossSkillType == type; });
}

void BossFight::Begin(BossBrickData boss) {
  timers.clear();
  disabledSkills.clear();
  // Forgets the last reported second, so the new fight's first one is sent even if it is the same
  // number.
  lastTimeLeft_ = -1;
  data = std::move(boss);
  phase = BossFightPhase::Fighting;
}

void BossFight::StopTimers() {
  // Hide ends a running action through OnSkillActionEnd, so a shield or freeze is undone too.
  for (auto& timer : timers)
    timer->Hide();
}

void BossFight::OnSkillActionStart(const BossSkillData& skill) {
  SetAction(skill, true);
}

void BossFight::OnSkillActionEnd(const BossSkillData& skill) {
  SetAction(skill, false);
}

void BossFight::SetAction(const BossSkillData& skill, bool on) {
  const BossSkillEffect& effect = EffectOf(skill.bossSkillType);
  if (effect.act != nullptr) effect.act(field_, skill, on);
}

void BossFight::OnSkillFire(const BossSkillData& skill) {
  const BossSkillEffect& effect = EffectOf(skill.bossSkillType);
  if (effect.fire != nullptr) effect.fire(field_, skill);
}

void BossFight::OnSkillTimerStep(const BossSkillTimer& timer) {
  CallHook(field_.hooks.bossSkillChanged, timer);
  if (!EffectOf(timer.bossSkillData().bossSkillType).countsDownTheFight) return;
  const int left = TimeLeftSeconds();
  if (left >= 0 && left != lastTimeLeft_) {
    lastTimeLeft_ = left;
    CallHook(field_.hooks.bossUpdateTimeLimit, left);
  }
}

}  // namespace pellmire
