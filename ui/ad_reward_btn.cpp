#include "ui/ad_reward_btn.h"

#include <string>

#include "engine/core/context.h"
#include "framework/sound_manager.h"
#include "framework/sound_type.h"
#include "framework/uconst.h"
#include "ui/ad_reward_panel.h"
#include "ui/panel_notice.h"

namespace pellmire {

namespace {

const char* LabelKey(AdRewardType type) {
  switch (type) {
    case AdRewardType::SkillPoint:
      return "adBtnSkillPoint";
    case AdRewardType::Gold:
      return "adBtnGold";
    case AdRewardType::Money:
      return "adBtnMoney";
    case AdRewardType::None:
      break;
  }
  return "";
}

// "0:13": under the reward's name a bare "13" reads as an amount of it.
std::string AsClock(int seconds) {
  const int minutes = seconds / 60;
  const int rest = seconds % 60;
  return std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

}  // namespace

void AdRewardBtn::Init(AdRewardPanel& dialog, AdRewardType type) {
  panel = &dialog;
  adRewardType = type;
  // Each Init adds another listener, so a second call would make one press run OnPress twice.
  adBtn.onClick.AddListener([this] { OnPress(); });
  Hide();
}

void AdRewardBtn::Show(AdRewardType art) {
  // A button in its last second, or pressed, still has a tick due; left
  // alone it would run a second countdown beside the new one.
  Ctx().Calls().CancelAll(this);
  adRewardType = art;
  cdTime = UConst::Value_ADRewardBtnShowTime;
  UpdateLabel();
  UpdateCD();
  adBtn.shown = true;
}

void AdRewardBtn::UpdateLabel() {
  adBtn.label = UiString(LabelKey(adRewardType));
}

void AdRewardBtn::UpdateCD() {
  cdText.text = AsClock(cdTime);
  --cdTime;
  if (cdTime < 0) {
    Hide();
    return;
  }
  Ctx().Invoke(this, 1, [this] { UpdateCD(); });
}

void AdRewardBtn::Hide() {
  adBtn.shown = false;
}

void AdRewardBtn::OnPress() {
  SoundManager::Instance().PlayAudio(SoundType::Click);
  if (panel != nullptr) panel->ShowPanel(adRewardType);
  // IsShowing is now false, though the button stays visible until the pending tick takes 0 to -1.
  cdTime = 0;
}

}  // namespace pellmire
