#include "ui/boss_result_panel.h"

#include <string>

#include "framework/sound_manager.h"
#include "game/state/data_manager.h"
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
  if (!result) {
    titleText.text = kLoseTitle;
    contentText.text = kLoseContent;
    return;
  }
  titleText.text = kWinTitle;
  DataManager& store = DataManager::Instance();
  if (type == BossRewardType::SkillPoint) {
    contentText.text = std::to_string(count) + " skill points";
    store.AddSkillPoint(count);
  } else {
    contentText.text = std::to_string(count) + " Gold";
    store.AddGold(count);
  }
}

}  // namespace pellmire
