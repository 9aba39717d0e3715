#include "ui/offline_panel.h"

#include <algorithm>
#include <string>

#include "framework/call_hook.h"
#include "framework/sound_manager.h"
#include "framework/uconst.h"
#include "game/field/game_manager.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "ui/localization.h"
#include "ui/panel_notice.h"

namespace pellmire {

void OfflinePanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  getBtn.onClick.AddListener([this] {
    SoundManager::Instance().PlayAudio(SoundType::Click);
    Pay(shown_, reward);
  });
  adBtn.onClick.AddListener([this] { PressAd(); });
}

void OfflinePanel::Show(std::int64_t rewardTime) {
  const std::int64_t t = std::min<std::int64_t>(rewardTime, UConst::Value_MaxOfflineTime);
  const std::int64_t h = t / 3600;
  const std::int64_t m = (t - 3600 * h) / 60;
  const int minutes = static_cast<int>(60 * h + m);
  const BigNumber power = GamePlayManager::Instance().AllBallTotalPower();
  if (power.ToDouble() < 1) return;  // no ball earns anything
  reward = power * static_cast<double>(minutes);
  Show();
  int factor = 1;
  if (DataManager::Instance().offlineCase10x) {
    reward = reward * 10;
    factor = 10;
  }
  lastOffer = Offer{rewardTime + UConst::Value_BeginOfflineTime, minutes, reward};
  const Localization& strings = Localization::Instance();
  tipText.text =
      strings.GetFormatString("offlineTip", std::to_string(h), std::to_string(m), reward.ToString(),
                              power.ToString(), std::to_string(minutes), std::to_string(factor));
  adBtn.label = strings.GetFormatString("btnGet10x", (reward * 10).ToString());
  CallHook(hooks.loadRewardVideo);
}

void OfflinePanel::Show() {
  BasePanelUI::Show();
  ++shown_;
  getBtn.label = UiString("btnGet");
  titleText.text = UiString("offlineTitle");
  timeText.text = UiString("offlineTime");
}

void OfflinePanel::PressAd() {
  SoundManager::Instance().PlayAudio(SoundType::Click);
  if (!hooks.showRewardVideo) return;
  const int shown = shown_;
  hooks.showRewardVideo([this, shown] {
    Pay(shown, reward * 10);
    CallHook(hooks.loadRewardVideo);
  });
}

void OfflinePanel::Pay(int shown, const BigNumber& amount) {
  if (!IsShow() || shown != shown_ || paid_ == shown) return;
  paid_ = shown;
  GameManager::Instance().CollectOfflineEarnings(amount);
  PanelNotice::Instance().ShowText(
      Localization::Instance().GetFormatString("adGetMoney", amount.ToString()));
  Hide();
}

}  // namespace pellmire
