#pragma once

#include "ui/base_panel_ui.h"
#include "ui/panel_controls.h"

namespace pellmire {

// What a won fight gives.
enum class BossRewardType { Gold, SkillPoint };

// The end of a fight: "YOU WIN!" with its reward, which it pays as it shows,
// or "YOU LOSE!". Its OK closes it, and the hide callback the fight gives
// brings the level back.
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
