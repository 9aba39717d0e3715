/*
 * Holds the display state of a boss's skill badges and timed skills. A timed item goes through
 * Init, then Bind once its timer is known, and Refresh copies the timer's state; the timer is
 * borrowed, never owned.
 */
#include "ui/boss_skill_item.h"

#include <cmath>

#include "game/field/boss_skill_effects.h"
#include "game/field/palette.h"
#include "game/state/boss_skill_def.h"
#include "ui/ball_icon_color.h"

namespace pellmire {

std::string BossSkillTip(const BossSkillData& skill) {
  return "<color=#6EF64C>" + skill.bossSkillName + "</color>\n" + skill.bossSkillDesc;
}

void BossDamageSkillItem::Init(const BossSkillData& skill) {
  bossSkillData = skill;
  disableImage = false;
  shown = true;
  // Any damage kind other than Half reads as "x2".
  damageText.text = DefOf(skill.bossSkillType).damage == BossSkillDamage::Half ? "1/2" : "x2";
  icon1Shown = skill.ballType1 != BallType::None;
  icon2Shown = skill.ballType2 != BallType::None;
  icon1.color = BallIconColor(skill.ballType1);
  icon2.color = BallIconColor(skill.ballType2);
}

void BossDamageSkillItem::Hide() {
  shown = false;
  icon1Shown = false;
  icon2Shown = false;
}

void BossDamageSkillItem::DisableSkill() {
  if (DefOf(bossSkillData.bossSkillType).damage == BossSkillDamage::Half) disableImage = true;
}

void BossSkillItem::Init(const BossSkillData& skill) {
  bossSkillData = skill;
  // A reused item drops the old skill's timer, so Refresh does nothing until the next Bind.
  timer_ = nullptr;
  shown = true;
  disableMask = false;
  icon.color = ColorOf(EffectOf(skill.bossSkillType).color);
  bar.color = ColorOf(ColorToken::Affordable);
  bar.fillAmount = 0;
  durTime.text.clear();
}

void BossSkillItem::Bind(const BossSkillTimer& timer) {
  timer_ = &timer;
  Refresh();
}

void BossSkillItem::Refresh() {
  if (timer_ == nullptr) return;
  const BossSkillTimer& t = *timer_;
  bar.fillAmount = t.CdFill();
  if (t.ActionRunning()) {
    // Rounded up, so 2.1 seconds left reads "3" and 0.4 still reads "1" instead of "0".
    durTime.text = std::to_string(static_cast<int>(std::ceil(t.curDurationTime())));
  } else {
    durTime.text.clear();
  }
  // Refresh can set the mask but does not lift it; Init does that.
  if (t.State() == BossSkillState::Disabled) disableMask = true;
}

void BossSkillItem::Hide() {
  shown = false;
  // Forgetting the timer keeps a late Refresh from writing into a hidden item.
  timer_ = nullptr;
  durTime.text.clear();
}

void BossSkillItem::DisableSkill() {
  disableMask = true;
  durTime.text.clear();
  Refresh();
}

}  // namespace pellmire
