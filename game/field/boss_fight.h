#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "game/field/boss_skill_timer.h"
#include "game/state/boss_data.h"

namespace pellmire {

class GamePlayManager;

// Where the boss fights stand: none, a fight on, or its result on screen (the
// level's bricks stay hidden until the player closes it).
enum class BossFightPhase { None, Fighting, Result };
constexpr std::string_view Name(BossFightPhase value) {
  constexpr std::array<std::string_view, 3> names = {"None", "Fighting", "Result"};
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

// How a fight ended.
enum class BossFightResult { Won, Lost, Left };
constexpr std::string_view Name(BossFightResult value) {
  constexpr std::array<std::string_view, 3> names = {"Won", "Lost", "Left"};
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

// What a won fight gives: one skill point.
enum class BossRewardType { SkillPoint, Gold };
struct BossFightEnd {
  BossFightResult result = BossFightResult::Left;
  int bossLevel = 0;  // of the fight that ended
  BossType bossType = BossType::BlockHero;
  BossRewardType rewardType = BossRewardType::SkillPoint;
  int rewardCount = 0;  // already granted when the hooks hear of it
};

// What refused or did a skill's disabling.
enum class DisableBossSkillResult {
  Disabled,
  NotInFight,
  NoSuchSkill,    // the boss has no such skill still on
  CannotDisable,  // double damage
  NotEnoughGold,
  NotEnoughBB,
  NotEnoughMoney
};

// One fight's boss, its skills' timers and its phase. The field owns it; the
// overlay reads the timers to draw them.
class BossFight : public BossSkillActions {
 public:
  explicit BossFight(GamePlayManager& field) : field_(field) {}

  BossFightPhase phase = BossFightPhase::None;
  BossBrickData data;  // the boss of the fight on (or of the last one)
  // One per timed skill, in the boss's order. Kept until the next fight, so a
  // step that ended the fight still stands on its own timer.
  std::vector<std::unique_ptr<BossSkillTimer>> timers;
  // Skills bought off in this fight (half damage has no timer to hold it).
  std::vector<BossSkillType> disabledSkills;
  BossFightEnd lastEnd;

  bool InFight() const { return phase == BossFightPhase::Fighting; }
  // The time limit's timer while it counts, else null.
  const BossSkillTimer* TimeLimit() const;
  // Seconds the time limit leaves, rounded up; -1 without one.
  int TimeLeftSeconds() const;
  bool IsDisabled(BossSkillType type) const;
  bool HasSkill(BossSkillType type) const;

  void Begin(BossBrickData boss);
  // Every timer stops; a running action ends.
  void StopTimers();

  void OnSkillActionStart(const BossSkillData& skill) override;
  void OnSkillActionEnd(const BossSkillData& skill) override;
  void OnSkillFire(const BossSkillData& skill) override;
  void OnSkillTimerStep(const BossSkillTimer& timer) override;

 private:
  // A Duration skill's action starts (on) or ends.
  void SetAction(const BossSkillData& skill, bool on);

  GamePlayManager& field_;
  int lastTimeLeft_ = -1;
};

}  // namespace pellmire
