#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/scheduler.h"
#include "game/state/boss_data.h"

namespace engine {
class Context;
}

namespace pellmire {

class BossSkillTimer;

// What a boss's timed skill does when its timer says so. The fight implements
// it; the timers only count.
class BossSkillActions {
 public:
  virtual ~BossSkillActions() = default;
  // A Duration skill starts acting (shield up, balls frozen).
  virtual void OnSkillActionStart(const BossSkillData& skill) = 0;
  // ... and stops, at its end, when disabled or when the fight ends.
  virtual void OnSkillActionEnd(const BossSkillData& skill) = 0;
  // A Once skill's cooldown ran out (a heal, the time limit).
  virtual void OnSkillFire(const BossSkillData& skill) = 0;
  // Any step of the timer: the overlay redraws its bar and texts from it.
  virtual void OnSkillTimerStep(const BossSkillTimer& timer) = 0;
};

// Where a timed skill stands.
enum class BossSkillState {
  AllTime,   // half and double damage: no timer, they hold all fight
  Cooldown,  // counting down to its next action or firing
  Acting,    // a Duration skill's action runs
  Disabled,  // bought off for the rest of the fight
  Stopped    // the fight ended
};
constexpr std::string_view Name(BossSkillState value) {
  constexpr std::array<std::string_view, 5> names = {"AllTime", "Cooldown", "Acting", "Disabled",
                                                     "Stopped"};
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

// The timer of one skill of the fight, on the game clock: a chain of steps of
// cdUpdateTime seconds. Each step is due one step after the last one was due
// (not after the frame it ran in), so a 10 s cooldown is 10 s of game clock at
// any frame rate. The field owns it, so a headless run counts the same as a
// window; the overlay only draws what it holds.
//
// A Duration skill waits cdTime, acts for durationTime, waits again; a Once
// skill fires every cdTime (plus the step that re-arms it). The running flag
// says whether an action is on: in the action's last step the seconds left
// already read 0, and an end that looked at those seconds would leave the
// shield up or the balls frozen.
class BossSkillTimer {
 public:
  static constexpr float kDefaultStep = 0.05f;

  BossSkillTimer(engine::Context& ctx, BossSkillActions& actions, BossSkillData skill,
                 float cdUpdateTime = kDefaultStep);
  ~BossSkillTimer();
  BossSkillTimer(const BossSkillTimer&) = delete;
  BossSkillTimer& operator=(const BossSkillTimer&) = delete;

  // Starts counting (the first step runs now); an AllTime skill does nothing.
  void Init();
  // Bought off: no more steps, a running action ends.
  void DisableSkill();
  // The fight ended: no more steps, a running action ends.
  void Hide();

  const BossSkillData& bossSkillData() const { return skill_; }
  BossSkillState State() const { return state_; }
  bool ActionRunning() const { return running_; }
  float cdUpdateTime() const { return step_; }
  // Seconds of cooldown left (-1 before use) and of action left.
  float curCdTime() const;
  float curDurationTime() const;
  // The cooldown bar's fill: cooldown left over cdTime (0 for the time limit).
  float CdFill() const;

 private:
  void StartCd();
  void UpdateDurationTime();
  void EndAction();
  void Schedule(void (BossSkillTimer::*step)());
  int StepsOf(float seconds) const;

  engine::Context& ctx_;
  BossSkillActions& actions_;
  BossSkillData skill_;
  float step_;
  std::int64_t stepMicros_;
  // Counted in whole steps: a float taken down by 0.05 two hundred times
  // does not land on 0.
  int cdSteps_ = 0;
  int cdLeft_ = -1;
  int durationLeft_ = 0;
  bool running_ = false;
  BossSkillState state_ = BossSkillState::AllTime;
  std::int64_t dueMicros_ = 0;  // when the last step was due
  engine::InvokeHandle next_ = engine::kNoInvoke;
};

}  // namespace pellmire
