/*
 * Maps each boss skill type to the functions that carry it out. The fight looks a row up with
 * EffectOf and calls act when an action starts or ends, fire when a cooldown runs out. The
 * functions keep no state of their own and work on the field they are given. An empty slot is
 * null, so a caller tests it first.
 */
#include "game/field/boss_skill_effects.h"

#include <array>
#include <cstddef>

#include "framework/call_hook.h"
#include "game/field/brick.h"
#include "game/field/freezes_target.h"
#include "game/field/game_play_manager.h"

namespace pellmire {

namespace {

// The kind of ball comes from the skill's data, not from the row's type.
void FreezeKind(GamePlayManager& field, const BossSkillData& skill, bool on) {
  field.FreezesBall(skill.ballType1, on);
}

void FreezeInTarget(GamePlayManager& field, const BossSkillData& /*skill*/, bool on) {
  if (field.freezesTarget == nullptr) return;
  if (on) {
    field.freezesTarget->FreezesBallInTarget();
  } else {
    field.freezesTarget->UnFreezesBall();
  }
}

void RaiseShield(GamePlayManager& field, const BossSkillData& /*skill*/, bool on) {
  field.bossBrickInShield = on;
}

void RestoreHp(GamePlayManager& field, const BossSkillData& skill) {
  // A share as a real number: 2 / 100 in whole numbers is no heal at all.
  if (field.bossBrick != nullptr)
    field.bossBrick->RestoresHp(static_cast<float>(skill.skillValue) / 100.0f);
}

// Runs inside the time limit timer's own step, which checks its state afterwards and goes no
// further once stopped.
void EndFightOnTime(GamePlayManager& field, const BossSkillData& /*skill*/) {
  // The end hides the countdown.
  field.HideBossBrick(false, false);
}

void ShowCountdown(GamePlayManager& field, bool shown) {
  CallHook(field.hooks.bossShowTimeLimit, shown);
}

void ShowTarget(GamePlayManager& field, bool shown) {
  if (field.freezesTarget == nullptr) return;
  if (shown) {
    field.freezesTarget->Show(field.GetStartPos());
  } else {
    field.freezesTarget->Hide();
  }
}

constexpr std::array<BossSkillEffect, kAllBossSkillTypes.size()> kEffects = {{
    {.type = BossSkillType::RestoresHp, .color = ColorToken::Affordable, .fire = RestoreHp},
    {.type = BossSkillType::HalfDamage},
    {.type = BossSkillType::DoubleDamage},
    {.type = BossSkillType::TimeLimit,
     .color = ColorToken::ButtonRed,
     .countsDownTheFight = true,
     .fire = EndFightOnTime,
     .sign = ShowCountdown},
    {.type = BossSkillType::FreezesSniperBall,
     .color = ColorToken::SnowBallBody,
     .act = FreezeKind},
    {.type = BossSkillType::FreezesBallsInTarget,
     .color = ColorToken::SnowBallGlow,
     .act = FreezeInTarget,
     .sign = ShowTarget},
    {.type = BossSkillType::Shield, .color = ColorToken::Gold, .act = RaiseShield},
}};

// The table's size follows kAllBossSkillTypes, so a row left out leaves a default one of type
// RestoresHp at the end; this check then stops the build.
constexpr bool EffectsInOrder() {
  for (std::size_t i = 0; i < kEffects.size(); ++i) {
    if (kEffects[i].type != kAllBossSkillTypes[i]) return false;
  }
  return true;
}
static_assert(EffectsInOrder(), "one effect per BossSkillType, in the enumeration's order");

}  // namespace

const BossSkillEffect& EffectOf(BossSkillType type) {
  // The value is itself the index, so it must be one of the enumerators.
  return kEffects[static_cast<std::size_t>(type)];
}

}  // namespace pellmire
