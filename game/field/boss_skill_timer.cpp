/*
 * Counts one skill through cooldown and action as a chain of scheduled calls. Init makes the first
 * step at once; StartCd and UpdateDurationTime take one step off, schedule the next and report it,
 * and hand over to one another when a Duration skill's count has reached 0. DisableSkill and Hide
 * break the chain by cancelling the pending call kept in next_.
 */
#include "game/field/boss_skill_timer.h"

#include <cmath>
#include <utility>

#include "engine/core/context.h"
#include "game/field/boss_skill_effects.h"

namespace pellmire {

BossSkillTimer::BossSkillTimer(engine::Context& ctx, BossSkillActions& actions, BossSkillData skill,
                               float cdUpdateTime)
    : ctx_(ctx),
      actions_(actions),
      skill_(std::move(skill)),
      step_(cdUpdateTime > 0 ? cdUpdateTime : kDefaultStep),
      stepMicros_(std::llround(static_cast<double>(step_) * 1e6)) {}

BossSkillTimer::~BossSkillTimer() {
  ctx_.Calls().Cancel(next_);
}

int BossSkillTimer::StepsOf(float seconds) const {
  // Rounded, not cut: 10 s over a float 0.05 comes to just under 200, which a cast alone would
  // make 199.
  return static_cast<int>(std::lround(static_cast<double>(seconds) / static_cast<double>(step_)));
}

float BossSkillTimer::curCdTime() const {
  return cdLeft_ < 0 ? -1.0f : static_cast<float>(cdLeft_) * step_;
}

float BossSkillTimer::curDurationTime() const {
  return static_cast<float>(durationLeft_) * step_;
}

float BossSkillTimer::CdFill() const {
  if (EffectOf(skill_.bossSkillType).countsDownTheFight || cdSteps_ <= 0 || cdLeft_ < 0) return 0;
  return static_cast<float>(cdLeft_) / static_cast<float>(cdSteps_);
}

void BossSkillTimer::Init() {
  if (!skill_.IsTimed()) {
    state_ = BossSkillState::AllTime;
    return;
  }
  cdSteps_ = StepsOf(static_cast<float>(skill_.cdTime));
  cdLeft_ = cdSteps_;
  state_ = BossSkillState::Cooldown;
  dueMicros_ = std::llround(ctx_.Time().Now() * 1e6);
  StartCd();
}

void BossSkillTimer::Schedule(void (BossSkillTimer::*step)()) {
  const double due = static_cast<double>(dueMicros_) / 1e6;
  // Whole microseconds, 50000 for the default step, keep rounding errors from adding up along the
  // chain.
  dueMicros_ += stepMicros_;
  next_ =
      ctx_.Calls().Invoke(this, due, static_cast<double>(step_), [this, step] { (this->*step)(); });
}

void BossSkillTimer::StartCd() {
  if (cdLeft_ > 0) {
    --cdLeft_;
    // Scheduled before the report, so a listener that stops the timer finds this call to cancel.
    Schedule(&BossSkillTimer::StartCd);
    actions_.OnSkillTimerStep(*this);
    return;
  }
  switch (skill_.bossSkillTimeType) {
    case BossSkillTimeType::Duration:
      running_ = true;
      state_ = BossSkillState::Acting;
      durationLeft_ = StepsOf(skill_.durationTime);
      actions_.OnSkillActionStart(skill_);
      UpdateDurationTime();
      return;
    case BossSkillTimeType::Once:
      // Firing takes a step of its own: with 10 s and 0.05 the first fire is due at 10 s, the next
      // 10.05 s later.
      cdLeft_ = cdSteps_;
      Schedule(&BossSkillTimer::StartCd);
      // The time limit ends the fight here, which stops this timer: nothing
      // of the step may run after it.
      actions_.OnSkillFire(skill_);
      if (state_ != BossSkillState::Cooldown) return;
      actions_.OnSkillTimerStep(*this);
      return;
    case BossSkillTimeType::AllTime:
      return;
  }
}

void BossSkillTimer::UpdateDurationTime() {
  // The start callback may already have disabled or stopped the timer.
  if (state_ != BossSkillState::Acting) return;
  if (durationLeft_ > 0) {
    --durationLeft_;
    Schedule(&BossSkillTimer::UpdateDurationTime);
    actions_.OnSkillTimerStep(*this);
    return;
  }
  EndAction();
  state_ = BossSkillState::Cooldown;
  cdLeft_ = cdSteps_;
  StartCd();
}

void BossSkillTimer::EndAction() {
  if (!running_) return;
  // Cleared before the callback, so each start is ended once even if the callback leads back here.
  running_ = false;
  actions_.OnSkillActionEnd(skill_);
}

void BossSkillTimer::DisableSkill() {
  if (state_ == BossSkillState::Stopped) return;
  ctx_.Calls().Cancel(next_);
  state_ = BossSkillState::Disabled;
  durationLeft_ = 0;
  EndAction();
  actions_.OnSkillTimerStep(*this);
}

void BossSkillTimer::Hide() {
  ctx_.Calls().Cancel(next_);
  state_ = BossSkillState::Stopped;
  durationLeft_ = 0;
  EndAction();
}

}  // namespace pellmire
