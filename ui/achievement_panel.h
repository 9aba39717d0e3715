#pragma once

#include <vector>

#include "ui/base_panel_ui.h"
#include "ui/panel_controls.h"

namespace pellmire {

class AchievementData;
class AchievementItem;

// The achievements: a row for each but the bricks broken in all, which is
// the panel's header.
class AchievementPanel : public BasePanelUI {
 public:
  PanelButton btnClose, bgClose;
  std::vector<AchievementItem*> itemList;
  PanelText titleText, breakBrickCountText, breakBrickCountTip;
  PanelBar breakBrickBar;
  const AchievementData* breakBrickAData = nullptr;
  AchievementItem* blackBrickCountAcItem = nullptr;
  AchievementItem* eachLevelAcItem = nullptr;

  void BtnEvent() override;
  void Show() override;
  using BasePanelUI::Show;
  void UpdateItemList();
  void UpdateBreakBricksCount(const AchievementData& ad);
};

}  // namespace pellmire
