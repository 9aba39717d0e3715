/*
 * Keeps what the skill items show. A damage badge is filled by Init and later only marked disabled
 * or hidden, while a timed item follows a timer it doesn't own: Init clears the link, Bind sets it
 * and Refresh copies the timer's state. The timer must therefore stay alive until Hide, Init or
 * another Bind drops it.
 */
#include "ui/boss_skill_item.h"

#include <cmath>

#include "game/field/palette.h"
#include "ui/ball_icon_color.h"

namespace pellmire {

namespace {

// The picture of a timed skill: a colour of its own.
engine::Color SkillColor(BossSkillType type) {
  switch (type) {
    case BossSkillType::RestoresHp:
      return ColorOf(ColorToken::Affordable);
    case BossSkillType::TimeLimit:
      return ColorOf(ColorToken::ButtonRed);
    case BossSkillType::FreezesSniperBall:
      return ColorOf(ColorToken::SnowBallBody);
    case BossSkillType::FreezesBallsInTarget:
      return ColorOf(ColorToken::SnowBallGlow);
    case BossSkillType::Shield:
      return ColorOf(ColorToken::Gold);
    // The damage skills are shown by badges, so they share the fallback colour.
    case BossSkillType::HalfDamage:
    case BossSkillType::DoubleDamage:
      break;
  }
  return ColorOf(ColorToken::ButtonNavy);
}

}  // namespace

std::string BossSkillTip(const BossSkillData& skill) {
  return "<color=#6EF64C>" + skill.bossSkillName + "</color>\n" + skill.bossSkillDesc;
}

void BossDamageSkillItem::Init(const BossSkillData& skill) {
  bossSkillData = skill;
  disableImage = false;
  shown = true;
  damageText.text = skill.bossSkillType == BossSkillType::HalfDamage ? "1/2" : "x2";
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
  // Double damage has no disabled look, so the call leaves it unchanged.
  if (bossSkillData.bossSkillType == BossSkillType::HalfDamage) disableImage = true;
}

void BossSkillItem::Init(const BossSkillData& skill) {
  bossSkillData = skill;
  timer_ = nullptr;
  shown = true;
  disableMask = false;
  icon.color = SkillColor(skill.bossSkillType);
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
    // Rounded up, so 2.3 shows "3" and 0.2 still shows "1" rather than "0".
    durTime.text = std::to_string(static_cast<int>(std::ceil(t.curDurationTime())));
  } else {
    durTime.text.clear();
  }
  // Not cleared in any other state: once on, the mask stays until the next Init.
  if (t.State() == BossSkillState::Disabled) disableMask = true;
}

void BossSkillItem::Hide() {
  shown = false;
  timer_ = nullptr;
  durTime.text.clear();
}

void BossSkillItem::DisableSkill() {
  disableMask = true;
  durTime.text.clear();
  // Comes last so that a bound timer settles the bar and text; without one it does nothing and the
  // cleared text stands.
  Refresh();
}

}  // namespace pellmire
