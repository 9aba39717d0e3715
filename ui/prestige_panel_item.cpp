/*
 * Fills one upgrade row from its PrestigeData and buys a level on a click. Awake wires the button
 * once; Init must set the data before a click can buy.
 */
#include "ui/prestige_panel_item.h"

#include <algorithm>
#include <string>

#include "framework/sound_manager.h"
#include "game/field/palette.h"
#include "game/ops/prestige_ops.h"
#include "game/state/data_manager.h"
#include "game/state/prestige_data.h"
#include "ui/panel_notice.h"
#include "ui/prestige_panel.h"

namespace pellmire {

void PrestigePanelItem::Awake() {
  if (hooked_) return;
  hooked_ = true;
  buyBtn.onClick.AddListener([this] { BuyPrestige(); });
}

void PrestigePanelItem::Init(const PrestigeData* pd) {
  pd_ = pd;
  if (pd == nullptr) return;
  descText.text = pd->desc;
  const int gold = DataManager::Instance().SpendableGold();
  if (pd->IsMaxLevel()) {
    priceText.text = kSoldOutText;
    priceBar.fillAmount = 1;
    priceBar.color = ColorOf(ColorToken::NotYet);
    return;
  }
  priceText.text = std::to_string(pd->upgradeCost) + " GOLD";
  // A cost of 0 counts as 1, so the division is defined. With 50 gold and a cost of 200 the bar is
  // 0.25 full; 500 gold clamps to 1.
  const float cost = static_cast<float>(std::max(pd->upgradeCost, 1));
  priceBar.fillAmount = std::clamp(static_cast<float>(gold) / cost, 0.0f, 1.0f);
  priceBar.color = ColorOf(gold >= pd->upgradeCost ? ColorToken::Affordable : ColorToken::NotYet);
}

void PrestigePanelItem::BuyPrestige() {
  if (pd_ == nullptr) return;
  const ops::OpResult bought = ops::BuyPrestige(pd_->pType);
  if (!bought.done) {
    if (!bought.reason.empty()) PanelNotice::Instance().Refuse(bought.reason);
    return;
  }
  // The purchase changes this row's level and the gold that the rows share, so the panel's count
  // and list follow.
  Init(pd_);
  if (panel != nullptr) {
    panel->UpdateCanUseGoldCount();
    panel->UpdateItemList();
  }
  SoundManager::Instance().PlayAudio(SoundType::Click);
}

}  // namespace pellmire
