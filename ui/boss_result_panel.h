#pragma once

#include "game/field/boss_fight.h"
#include "ui/base_panel_ui.h"
#include "ui/panel_controls.h"

namespace pellmire {

// The end of a fight: "YOU WIN!" with its reward or "YOU LOSE!". The field
// has granted the reward as the fight ended (a run without this screen gets
// it too, and a screen shown again cannot pay twice). Its OK closes it, and
// the hide callback the fight gives brings the level back.
class BossResultPanel : public BasePanelUI {
 public:
  static constexpr const char* kWinTitle = "YOU WIN!";
  static constexpr const char* kLoseTitle = "YOU LOSE!";
  static constexpr const char* kLoseContent = "YOU DON'T BEAT THE BOSS IN TIME!";

  PanelText titleText, contentText;
  PanelButton okBtn;
  bool lastResult = false;

  void BtnEvent() override;
  void Show(BossRewardType type, int count, bool result);
  using BasePanelUI::Show;
};

}  // namespace pellmire
