/*
 * Fills the achievement panel from the manager's records when it shows. The BreakBricksCount
 * record goes to the header, and the others take rows in list order, reusing existing rows before
 * adding new ones. Rows and header keep pointers to the records, so the records must stay in place
 * while the panel uses them.
 */
#include "ui/achievement_panel.h"

#include <string>

#include "engine/core/node.h"
#include "framework/sound_manager.h"
#include "game/progression/achievement_manager.h"
#include "game/state/data_manager.h"
#include "ui/achievement_item.h"
#include "ui/panel_notice.h"

namespace pellmire {

void AchievementPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  for (PanelButton* button : {&btnClose, &bgClose}) {
    button->onClick.AddListener([this] {
      Hide();
      SoundManager::Instance().PlayAudio(SoundType::Click);
    });
  }
}

void AchievementPanel::Show() {
  BasePanelUI::Show();
  UpdateItemList();
  titleText.text = UiString("title_Ach");
}

void AchievementPanel::UpdateItemList() {
  // Advances only for records that take a row: records A, BreakBricksCount, B fill rows 0 and 1.
  std::size_t next = 0;
  for (const AchievementData& ad : AchievementManager::Instance().achievementDatas) {
    if (ad.achievementType == AchievementType::BreakBricksCount) {
      UpdateBreakBricksCount(ad);
      continue;
    }
    if (next == itemList.size()) {
      // A row more than the template made so far.
      itemList.push_back(&rootRect->CreateChild("AchievementItem").AddComponent<AchievementItem>());
    }
    AchievementItem* item = itemList[next++];
    item->Init(&ad);
    // If a kind occurs twice, the later row is the one kept.
    if (ad.achievementType == AchievementType::ReachLevel) eachLevelAcItem = item;
    if (ad.achievementType == AchievementType::BreakBlackBricksCount) blackBrickCountAcItem = item;
  }
}

void AchievementPanel::UpdateBreakBricksCount(const AchievementData& ad) {
  breakBrickAData = &ad;
  breakBrickCountText.text = std::to_string(ad.curCount);
  breakBrickCountTip.text = ad.GetDesc(DataManager::Instance());
  breakBrickBar.fillAmount = ad.AchievementProgress();
}

}  // namespace pellmire
