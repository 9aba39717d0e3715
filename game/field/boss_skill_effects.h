#pragma once

#include "game/field/palette.h"
#include "game/state/boss_data.h"

namespace pellmire {

class GamePlayManager;

// What a skill type does on the field and how the overlay draws it; its
// price, texts and timing are its row in game/state/boss_skill_def.h. A
// skill that needs no action of a kind leaves that slot empty.
struct BossSkillEffect {
  BossSkillType type = BossSkillType::RestoresHp;
  ColorToken color = ColorToken::ButtonNavy;  // its picture on the overlay
  // Its cooldown is the fight's time left: the overlay shows it as a clock,
  // not as a filling bar.
  bool countsDownTheFight = false;
  // A Duration skill starts (on) or stops acting.
  void (*act)(GamePlayManager& field, const BossSkillData& skill, bool on) = nullptr;
  // A Once skill's cooldown ran out.
  void (*fire)(GamePlayManager& field, const BossSkillData& skill) = nullptr;
  // Its sign on the field: shown as the fight starts, gone once disabled.
  void (*sign)(GamePlayManager& field, bool shown) = nullptr;
};

const BossSkillEffect& EffectOf(BossSkillType type);

}  // namespace pellmire
