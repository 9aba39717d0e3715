/*
 * Turns what the skill timers report into effects on the field: a frozen ball kind, the boss's
 * shield, a heal or the end of the fight. Begin resets the fight's own record; from then on the
 * timers call back through the OnSkill methods, actions as start and end pairs and firings singly.
 * Every timer step is also passed on to the field's hooks.
 */
#include "game/field/boss_fight.h"

#include <algorithm>
#include <cmath>

#include "framework/call_hook.h"
#include "game/field/brick.h"
#include "game/field/freezes_target.h"
#include "game/field/game_play_manager.h"

namespace pellmire {

const BossSkillTimer* BossFight::TimeLimit() const {
  for (const auto& timer : timers) {
    if (timer->bossSkillData().bossSkillType == BossSkillType::TimeLimit &&
        timer->State() == BossSkillState::Cooldown) {
      return timer.get();
    }
  }
  return nullptr;
}

int BossFight::TimeLeftSeconds() const {
  const BossSkillTimer* limit = TimeLimit();
  if (limit == nullptr) return -1;
  // The small subtraction absorbs float error before rounding up: 200 steps of 0.05 s show 10 even
  // if the product lands a hair above it, while 201 steps show 11.
  return static_cast<int>(std::ceil(limit->curCdTime() - 1e-4f));
}

bool BossFight::IsDisabled(BossSkillType type) const {
  return std::find(disabledSkills.begin(), disabledSkills.end(), type) != disabledSkills.end();
}

bool BossFight::HasSkill(BossSkillType type) const {
  return std::any_of(data.bossSkillList.begin(), data.bossSkillList.end(),
                     [type](const BossSkillData& skill) { return skill.bossSkillType == type; });
}

// Clearing the list destroys the old timers, which cancels their next steps but ends no running
// action; StopTimers is what does that.
void BossFight::Begin(BossBrickData boss) {
  timers.clear();
  disabledSkills.clear();
  lastTimeLeft_ = -1;
  data = std::move(boss);
  phase = BossFightPhase::Fighting;
}

// Hide calls back into OnSkillActionEnd, so a raised shield drops here. The timers stay in the
// list.
void BossFight::StopTimers() {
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
  switch (skill.bossSkillType) {
    case BossSkillType::FreezesSniperBall:
      field_.FreezesBall(skill.ballType1, on);
      break;
    case BossSkillType::FreezesBallsInTarget:
      if (field_.freezesTarget == nullptr) break;
      if (on) {
        field_.freezesTarget->FreezesBallInTarget();
      } else {
        field_.freezesTarget->UnFreezesBall();
      }
      break;
    case BossSkillType::Shield:
      field_.bossBrickInShield = on;
      break;
    default:
      break;
  }
}

void BossFight::OnSkillFire(const BossSkillData& skill) {
  switch (skill.bossSkillType) {
    case BossSkillType::TimeLimit:
      // The end hides the countdown.
      field_.HideBossBrick(false, false);
      break;
    case BossSkillType::RestoresHp:
      // A share as a real number: 2 / 100 in whole numbers is no heal at all.
      if (field_.bossBrick != nullptr)
        field_.bossBrick->RestoresHp(static_cast<float>(skill.skillValue) / 100.0f);
      break;
    default:
      break;
  }
}

void BossFight::OnSkillTimerStep(const BossSkillTimer& timer) {
  CallHook(field_.hooks.bossSkillChanged, timer);
  if (timer.bossSkillData().bossSkillType != BossSkillType::TimeLimit) return;
  const int left = TimeLeftSeconds();
  // Steps come many times a second, so the hook hears only a changed whole second. Begin's -1 lets
  // the first value through.
  if (left >= 0 && left != lastTimeLeft_) {
    lastTimeLeft_ = left;
    CallHook(field_.hooks.bossUpdateTimeLimit, left);
  }
}

}  // namespace pellmire
