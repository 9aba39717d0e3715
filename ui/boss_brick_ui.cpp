/*
 * Holds what the boss overlay shows as plain values, texts, fills and flags, which the view reads.
 * Show starts a fight by clearing the items and dealing the boss's skills out to badges, timed
 * slots and disable offers. During the fight the hit points, countdown, tip and skill states
 * change through the update methods, and Hide clears the items again. Hit points take two steps:
 * UpdateHpBar stores the figure and marks it stale, SyncHpText turns it into text.
 */
#include "ui/boss_brick_ui.h"

#include <algorithm>
#include <cstdio>

#include "framework/call_hook.h"
#include "game/field/game_play_manager.h"
#include "game/state/boss_skill_def.h"
#include "game/state/data_manager.h"

namespace pellmire {

std::string BossBrickUI::TimeText(int seconds) {
  // A countdown that has run past its end reads "00:00". As an example above an hour, 3725 seconds
  // gives h = 1, m = 62 % 60 = 2 and s = 5, so "01:02:05".
  seconds = std::max(seconds, 0);
  const int h = seconds / 3600;
  const int m = seconds / 60 % 60;
  const int s = seconds % 60;
  char buffer[32];
  if (h > 0) {
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", h, m, s);
  } else {
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", m, s);
  }
  return buffer;
}

void BossBrickUI::Show(const BossBrickData& data) {
  // Cleared first, because a boss with fewer skills than the one before fills fewer items and
  // would leave old ones on show.
  HideAllSkillItems();
  CallHook(hooks.showExitBossBtn, true);
  // Stored before the calls below, since UpdateHpBar measures against bossBrickData.hp and
  // InitDisableSkillList reads its skill list.
  bossBrickData = data;
  BasePanelUI::Show();
  bossName.text = data.name;
  bossIcon.color = ColorOf(ColorToken::BossInner);
  UpdateHpBar(data.hp);
  // Counts timed skills only: a double- or half-damage skill goes to its badge and uses no slot.
  // Timed skills beyond the last slot are not shown.
  std::size_t slot = 0;
  for (const BossSkillData& skill : data.bossSkillList) {
    const BossSkillDamage damage = DefOf(skill.bossSkillType).damage;
    if (damage == BossSkillDamage::Double) {
      doubleSkillItem.Init(skill);
    } else if (damage == BossSkillDamage::Half) {
      halfSkillItem.Init(skill);
    } else if (slot < skillItemList.size()) {
      skillItemList[slot++].Init(skill);
    }
  }
  InitDisableSkillList();
  HideTip();
}

void BossBrickUI::Hide() {
  CallHook(hooks.showExitBossBtn, false);
  HideAllSkillItems();
  HideAllDisableSkillList();
  ShowTimeLimit(false);
  HideTip();
  // Last, because it runs the kept hide callback, which then finds the overlay already cleared.
  BasePanelUI::Hide();
}

void BossBrickUI::UpdateTexts() {
  if (!IsShow()) return;
  // Only the name is replaced; the rest of the copy, with the full hit points the bar is measured
  // by, stays as the fight began.
  bossBrickData.name = DataManager::Instance().GetBossBrickData(bossBrickData.bossLevel).name;
  bossName.text = bossBrickData.name;
  for (BossSkillDisableItem& item : disableItemList) {
    if (item.shown) item.descText.text = GamePlayManager::Instance().GetDisableSkillDesc(item.bst);
  }
}

void BossBrickUI::UpdateHpBar(const BigNumber& hp) {
  shownHp_ = hp;
  hpTextStale_ = true;
  const BigNumber& full = bossBrickData.hp;
  // A boss without hit points gives an empty bar instead of a division by zero. With 30 of 120
  // left the share is 0.25, and the clamp below holds a heal above the full value at 1.
  const double share = full > BigNumber() ? (hp / full).ToDouble() : 0.0;
  bar.fillAmount = static_cast<float>(std::clamp(share, 0.0, 1.0));
}

void BossBrickUI::SyncHpText() {
  // However many hits land between two calls, the text is formatted once, from the latest figure.
  if (!hpTextStale_) return;
  hpTextStale_ = false;
  hpText.text = shownHp_.ToString();
}

void BossBrickUI::ShowTimeLimit(bool show) {
  timeLimitRoot = show;
}

void BossBrickUI::UpdateTimeLimit(int seconds) {
  timeLimitText.text = TimeText(seconds);
}

void BossBrickUI::ShowTip(const std::string& text) {
  tipText.text = text;
  tipRoot = true;
}

void BossBrickUI::HideTip() {
  tipRoot = false;
}

void BossBrickUI::InitDisableSkillList() {
  HideAllDisableSkillList();
  disableRoot = true;
  std::size_t slot = 0;
  for (const BossSkillData& skill : bossBrickData.bossSkillList) {
    // A skill that cannot be disabled is passed over without using up an offer slot, so the offers
    // stay packed from the first slot.
    if (!DefOf(skill.bossSkillType).disablePrice.canDisable) continue;
    if (slot >= disableItemList.size()) break;
    disableItemList[slot++].Init(bossBrickData, skill.bossSkillType, *this);
  }
}

void BossBrickUI::HideAllSkillItems() {
  for (BossSkillItem& item : skillItemList)
    item.Hide();
  doubleSkillItem.Hide();
  halfSkillItem.Hide();
}

void BossBrickUI::HideAllDisableSkillList() {
  for (BossSkillDisableItem& item : disableItemList)
    item.Hide();
}

void BossBrickUI::DisableSkill(BossSkillType type) {
  // Show puts half-damage skills on the badge and never in a timed slot, so there is nothing
  // further to search.
  if (DefOf(type).damage == BossSkillDamage::Half) {
    halfSkillItem.DisableSkill();
    return;
  }
  for (BossSkillItem& item : skillItemList) {
    // Only shown slots count, whatever skill data a hidden one still holds.
    if (item.shown && item.bossSkillData.bossSkillType == type) item.DisableSkill();
  }
}

void BossBrickUI::SkillChanged(const BossSkillTimer& timer) {
  const BossSkillType type = timer.bossSkillData().bossSkillType;
  for (BossSkillItem& item : skillItemList) {
    if (!item.shown || item.bossSkillData.bossSkillType != type) continue;
    // The slot is bound when it does not yet follow this timer, and after that only refreshed. The
    // first shown slot of the skill's type takes the change and the search ends there.
    if (item.Timer() != &timer)
      item.Bind(timer);
    else
      item.Refresh();
    return;
  }
}

}  // namespace pellmire
