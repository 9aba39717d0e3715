/*
 * Fills one offer to disable a boss skill and carries out its press. Init stores the skill and
 * level, InitCost turns them into a price and colour, and Press leaves payment to the field's rule
 * before updating the overlay.
 */
#include "ui/boss_skill_disable_item.h"

#include <string>

#include "framework/sound_manager.h"
#include "game/field/game_play_manager.h"
#include "game/ops/boss_ops.h"
#include "game/state/data_manager.h"
#include "ui/boss_brick_ui.h"
#include "ui/panel_notice.h"

namespace pellmire {

void BossSkillDisableItem::Init(const BossBrickData& data, BossSkillType type,
                                BossBrickUI& overlay) {
  bbdLevel = data.bossLevel;
  bst = type;
  descText.text = GamePlayManager::Instance().GetDisableSkillDesc(type);
  // A null overlay_ marks the first Init, so reusing the item does not add a second listener. This
  // test must stay ahead of the assignment below.
  if (overlay_ == nullptr) btn.onClick.AddListener([this] { Press(); });
  overlay_ = &overlay;
  InitCost();
  shown = true;
}

// Needs bst and bbdLevel set first. Without an overlay the colours fall back to the palette.
void BossSkillDisableItem::InitCost() {
  const BossSkillDisableCost cost = GetBossSkillDisableCost(bst, bbdLevel);
  costType = cost.costType;
  cost1 = cost.gold;
  cost2 = cost.other;
  switch (costType) {
    case BossSkillDisableCostType::Gold:
      costText.text = std::to_string(cost1) + " Gold";
      costBg.color = overlay_ != nullptr ? overlay_->goldColor : ColorOf(ColorToken::GoldCost);
      break;
    case BossSkillDisableCostType::BB:
      costText.text = cost2.ToString() + " BB";
      costBg.color = overlay_ != nullptr ? overlay_->bbColor : ColorOf(ColorToken::BlackBrickTop);
      break;
    case BossSkillDisableCostType::Money:
      costText.text = cost2.ToString();
      costBg.color = overlay_ != nullptr ? overlay_->moneyColor : ColorOf(ColorToken::Affordable);
      break;
  }
}

void BossSkillDisableItem::Press() {
  if (!shown || overlay_ == nullptr) return;
  // Just the skill type is passed, so the price shown here is not what decides the payment.
  const ops::OpResult disabled = ops::DisableBossSkill(bst);
  if (disabled.done) {
    SoundManager::Instance().PlayAudio(SoundType::Click);
    overlay_->DisableSkill(bst);
    Hide();
  } else if (disabled.reason.empty()) {
    Hide();  // nothing left to buy here
  } else {
    PanelNotice::Instance().Refuse(disabled.reason);
  }
}

}  // namespace pellmire
