/*
 * Fills the result screen with one of two outcomes and closes it, with a click sound, on OK.
 */
#include "ui/boss_result_panel.h"

#include <string>

#include "framework/sound_manager.h"
#include "ui/panel_notice.h"

namespace pellmire {

void BossResultPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  okBtn.onClick.AddListener([this] {
    Hide();
    SoundManager::Instance().PlayAudio(SoundType::Click);
  });
}

void BossResultPanel::Show(BossRewardType type, int count, bool result) {
  BasePanelUI::Show();
  lastResult = result;
  okBtn.label = UiString("btnOK");
  // A loss returns before the reward text is made, so type and count matter only for a win.
  if (!result) {
    titleText.text = kLoseTitle;
    contentText.text = kLoseContent;
    return;
  }
  titleText.text = kWinTitle;
  contentText.text =
      std::to_string(count) + (type == BossRewardType::SkillPoint ? " skill points" : " Gold");
}

}  // namespace pellmire
