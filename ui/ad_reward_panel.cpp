/*
 * Offers rewards for watching a video, from the choice of offer to the grant. ShowBtn picks a kind
 * and shows its button; a press on that leads to ShowPanel, which quotes the reward and opens the
 * dialog. Confirm asks for the video, and its completion runs GetReward, which takes the offer at
 * the quoted figures. The kind and figures are kept in members between these steps, and each step
 * adds to the counts.
 */
#include "ui/ad_reward_panel.h"

#include <string>
#include <utility>

#include "engine/core/context.h"
#include "framework/call_hook.h"
#include "framework/sound_manager.h"
#include "framework/sound_type.h"
#include "game/field/game_play_manager.h"
#include "game/ops/offer_ops.h"
#include "game/state/data_manager.h"
#include "ui/ad_reward_btn.h"
#include "ui/localization.h"
#include "ui/panel_notice.h"

namespace pellmire {

namespace {

// Above this level the offer is drawn; up to it, it is always money.
constexpr int kMoneyOnlyUpToLevel = 100;
// The draw: 0 ... 17, below 8 gold, 8 a skill point, above 8 money.
constexpr int kDrawCount = 18;
constexpr int kSkillPointDraw = 8;

}  // namespace

// Adds listeners, so it should run once per panel: a second run would handle each click twice. The
// three offer buttons must be set by then, as a null one is skipped and stays unbound.
void AdRewardPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  okBtn.onClick.AddListener([this] { Confirm(); });
  cancelBtn.onClick.AddListener([this] { Cancel(); });
  for (const AdRewardType type :
       {AdRewardType::Money, AdRewardType::Gold, AdRewardType::SkillPoint}) {
    if (AdRewardBtn* button = ButtonOf(type)) button->Init(*this, type);
  }
}

// Null for None, and also for a kind whose button was not set; callers must check.
AdRewardBtn* AdRewardPanel::ButtonOf(AdRewardType type) const {
  switch (type) {
    case AdRewardType::SkillPoint:
      return btnSkillPoint;
    case AdRewardType::Gold:
      return btnGold;
    case AdRewardType::Money:
      return btnMoney;
    case AdRewardType::None:
      break;
  }
  return nullptr;
}

void AdRewardPanel::ShowBtn() {
  // Asks for a video before the offer is chosen, so loading can start ahead of a press, even if no
  // button ends up shown.
  CallHook(hooks.loadRewardVideo);
  if (DataManager::Instance().curLevel <= kMoneyOnlyUpToLevel) {
    Offer(AdRewardType::Money);
    return;
  }
  const int r = Ctx().Rand().Range(0, kDrawCount);
  // Of the 18 draws, 0 to 7 give gold (8 in 18), 8 a skill point (1 in 18) and 9 to 17 money (9 in
  // 18).
  Offer(r < kSkillPointDraw    ? AdRewardType::Gold
        : r == kSkillPointDraw ? AdRewardType::SkillPoint
                               : AdRewardType::Money);
}

void AdRewardPanel::Offer(AdRewardType type) {
  AdRewardBtn* button = ButtonOf(type);
  // An offer still counting down is neither restarted nor counted again.
  if (button == nullptr || button->IsShowing()) return;
  button->Show(type);
  switch (type) {
    case AdRewardType::SkillPoint:
      ++counts.shownSkillPoint;
      break;
    case AdRewardType::Gold:
      ++counts.shownGold;
      break;
    case AdRewardType::Money:
      ++counts.shownMoney;
      break;
    case AdRewardType::None:
      break;
  }
}

void AdRewardPanel::ShowPanel(AdRewardType rt) {
  // Must come first: the quote, the text and the later grant all read this member.
  rewardType = rt;
  InitRewardContent();
  Show();
  // Written at each opening, so the labels follow a language change made since the last one.
  okBtn.label = UiString("adOk");
  cancelBtn.label = UiString("adCancel");
}

void AdRewardPanel::InitRewardContent() {
  const Localization& strings = Localization::Instance();
  // Fixes the amount now. GetReward hands these same figures back, so the grant matches the text
  // even if the balls' power changes during the video.
  const ops::OfferQuote quote = ops::QuoteOffer(
      DataManager::Instance(), GamePlayManager::Instance().AllBallTotalPower(), rewardType);
  rewardCount = quote.count;
  rewardCountBig = quote.money;
  switch (rewardType) {
    case AdRewardType::SkillPoint:
      contentText.text = strings.GetFormatString("adRewardSkillPoint", rewardCount);
      break;
    case AdRewardType::Gold:
      contentText.text = strings.GetFormatString("adRewardGold", rewardCount);
      break;
    case AdRewardType::Money:
      contentText.text = strings.GetFormatString("adRewardMoney", rewardCountBig.ToString());
      break;
    case AdRewardType::None:
      contentText.text.clear();
      break;
  }
}

void AdRewardPanel::Confirm() {
  SoundManager::Instance().PlayAudio(SoundType::Click);
  ++counts.accepted;
  // The dialog stays open until the video's completion grants the reward.
  std::weak_ptr<AdRewardPanel*> alive = self_;
  // The completion may arrive after the panel is gone, so it holds a weak handle instead of `this`
  // and does nothing once that has expired.
  CallHook(hooks.showRewardVideo, [alive] {
    const std::shared_ptr<AdRewardPanel*> self = alive.lock();
    if (!self || *self == nullptr) return;
    AdRewardPanel& panel = **self;
    panel.GetReward();
    // Asks for the next video once this one has been used.
    CallHook(panel.hooks.loadRewardVideo);
  });
}

void AdRewardPanel::Cancel() {
  SoundManager::Instance().PlayAudio(SoundType::Click);
  ++counts.cancelled;
  Hide();
}

// Closes the dialog first, so it goes away even when the offer is not taken.
void AdRewardPanel::GetReward() {
  Hide();
  ops::OfferQuote quote;
  quote.type = rewardType;
  quote.count = rewardCount;
  quote.money = rewardCountBig;
  // An offer that was not taken adds nothing to the granted counts and shows no notice.
  if (!ops::TakeOffer(quote).done) return;
  const Localization& strings = Localization::Instance();
  PanelNotice& notice = PanelNotice::Instance();
  switch (rewardType) {
    case AdRewardType::SkillPoint:
      ++counts.grantedSkillPoint;
      counts.skillPointsGiven += rewardCount;
      notice.ShowText(strings.GetFormatString("adGetSkillPoint", rewardCount));
      break;
    case AdRewardType::Gold:
      ++counts.grantedGold;
      counts.goldGiven += rewardCount;
      notice.ShowText(strings.GetFormatString("adGetGold", rewardCount));
      break;
    case AdRewardType::Money:
      ++counts.grantedMoney;
      counts.moneyGiven += rewardCountBig;
      notice.ShowText(strings.GetFormatString("adGetMoney", rewardCountBig.ToString()));
      break;
    case AdRewardType::None:
      break;
  }
}

void AdRewardPanel::OnDestroy() {
  // Dropping the handle makes lock() fail in a completion still pending, which then leaves the
  // destroyed panel alone.
  self_.reset();
}

}  // namespace pellmire
