/*
 * Opening stores a quote made from the balls' total power and the time away, and both buttons pay
 * from that quote through Pay. Each opening takes a new number, which a video's callback hands
 * back, so a late answer is matched to its own opening. A successful payment records the number,
 * shows the sum and hides the panel.
 */
#include "ui/offline_panel.h"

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
    Pay(shown_, false);
  });
  adBtn.onClick.AddListener([this] { PressAd(); });
}

void OfflinePanel::Show(std::int64_t rewardTime) {
  const ops::OfflineQuote quote = ops::QuoteOffline(
      DataManager::Instance(), GamePlayManager::Instance().AllBallTotalPower(), rewardTime);
  // Leaving here keeps the previous quote, sum and lastOffer untouched.
  if (!ops::OfflinePays(quote)) return;
  quote_ = quote;
  reward = quote.reward;
  Show();
  lastOffer = Offer{rewardTime + UConst::Value_BeginOfflineTime, quote.minutes, reward};
  const Localization& strings = Localization::Instance();
  tipText.text = strings.GetFormatString(
      "offlineTip", std::to_string(quote.hours), std::to_string(quote.minutesOfHour),
      reward.ToString(), quote.power.ToString(), std::to_string(quote.minutes),
      std::to_string(quote.factor));
  adBtn.label = strings.GetFormatString("btnGet10x", (reward * 10).ToString());
  CallHook(hooks.loadRewardVideo);
}

void OfflinePanel::Show() {
  BasePanelUI::Show();
  // Numbers start at 1, so the initial paid_ of 0 matches no opening.
  ++shown_;
  getBtn.label = UiString("btnGet");
  titleText.text = UiString("offlineTitle");
  timeText.text = UiString("offlineTime");
}

void OfflinePanel::PressAd() {
  SoundManager::Instance().PlayAudio(SoundType::Click);
  if (!hooks.showRewardVideo) return;
  // Copied before the video starts: asked in opening 3 and answered in opening 4, Pay gets 3 and
  // pays nothing.
  const int shown = shown_;
  hooks.showRewardVideo([this, shown] {
    Pay(shown, true);
    CallHook(hooks.loadRewardVideo);
  });
}

void OfflinePanel::Pay(int shown, bool withVideo) {
  if (!IsShow() || shown != shown_ || paid_ == shown) return;
  BigNumber amount;
  // A refused collection leaves paid_ unchanged and the panel open, so a button can try again.
  if (!ops::CollectOffline(GameManager::Instance(), quote_, withVideo, &amount).done) return;
  paid_ = shown;
  PanelNotice::Instance().ShowText(
      Localization::Instance().GetFormatString("adGetMoney", amount.ToString()));
  Hide();
}

}  // namespace pellmire
