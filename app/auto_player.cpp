#include "app/auto_player.h"

#include <optional>

#include "app/big_number_format.h"
#include "engine/core/log.h"

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "game/field/brick.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "game/state/temp_ball_data.h"
#include "ui/ad_reward_btn.h"
#include "ui/ad_reward_panel.h"
#include "ui/boss_brick_ui.h"
#include "ui/boss_panel.h"
#include "ui/boss_result_panel.h"
#include "ui/main_panel.h"
#include "ui/main_panel_ball_item.h"
#include "ui/message_box_ui.h"
#include "ui/power_up_item.h"
#include "ui/power_up_panel.h"
#include "ui/prestige_panel.h"
#include "ui/thanks_ui.h"
#include "ui/ui_manager.h"
#include "ui/upgrade_panel_att_item.h"
#include "ui/upgrade_panel_item.h"
#include "ui/upgrades_panel.h"

namespace pellmire {

namespace {

// One thing the player could press, with what the panel says it costs.
struct Choice {
  const PanelButton* button = nullptr;
  BigNumber cost;
  bool upgrade = false;
};

void Consider(std::optional<Choice>& best, const PanelButton& button, const BigNumber& cost,
              bool upgrade) {
  if (!(DataManager::Instance().moneyCount >= cost)) return;
  if (!best || cost < best->cost) best = Choice{&button, cost, upgrade};
}

}  // namespace

void AutoPlayer::Start() {
  runSince_ = Ctx().Time().Now();
  nextGoldSample_ = runSince_;
  Ctx().Invoke(this, kThinkSeconds, [this] { Think(); });
}

bool AutoPlayer::FindPanels() {
  if (mainPanel_ == nullptr) mainPanel_ = Ctx().FindObjectOfType<MainPanel>();
  if (upgradesPanel_ == nullptr) upgradesPanel_ = Ctx().FindObjectOfType<UpgradesPanel>();
  if (powerUpPanel_ == nullptr) powerUpPanel_ = Ctx().FindObjectOfType<PowerUpPanel>();
  if (offers_ == nullptr) offers_ = Ctx().FindObjectOfType<AdRewardPanel>();
  if (prestigePanel_ == nullptr) prestigePanel_ = Ctx().FindObjectOfType<PrestigePanel>();
  if (bossPanel_ == nullptr) bossPanel_ = Ctx().FindObjectOfType<BossPanel>();
  if (bossOverlay_ == nullptr) bossOverlay_ = Ctx().FindObjectOfType<BossBrickUI>();
  if (bossResult_ == nullptr) bossResult_ = Ctx().FindObjectOfType<BossResultPanel>();
  return mainPanel_ != nullptr && upgradesPanel_ != nullptr && powerUpPanel_ != nullptr &&
         prestigePanel_ != nullptr;
}

void AutoPlayer::Think() {
  Ctx().Invoke(this, kThinkSeconds, [this] { Think(); });
  if (!FindPanels() || !mainPanel_->IsShow()) return;  // the field is not laid out yet
  // A question in the message box (the rating prompt) is answered "later",
  // or the cancel's only button when it has one, as a busy player would.
  if (UIManager::HasInstance() && UIManager::Instance().messageBoxUI != nullptr &&
      UIManager::Instance().messageBoxUI->IsShow()) {
    MessageBoxUI& box = *UIManager::Instance().messageBoxUI;
    engine::Button* answer = box.cancelButton != nullptr && box.cancelButton->GetNode().ActiveSelf()
                                 ? box.cancelButton
                                 : box.okButton;
    if (answer != nullptr) answer->Press();
    ++boxesAnswered;
    spdlog::debug("autoplay: answered a message box with its {} button",
                  answer == box.okButton ? "OK" : "cancel");
    return;
  }
  // The thank-you letter is closed by its button, which grants its reward.
  if (UIManager::HasInstance()) {
    ThanksUI* letter = UIManager::Instance().thanksUI;
    if (letter != nullptr && letter->IsShow() && letter->getRewardBtn != nullptr) {
      letter->getRewardBtn->Press();
      ++lettersClosed;
      spdlog::debug("autoplay: closed the thank-you letter by its button (it grants the reward)");
      return;
    }
  }
  // A fight's result covers the screen: it is closed before anything else.
  if (bossResult_ != nullptr && bossResult_->IsShow()) {
    BossFight();
    return;
  }
  // A claim comes before an offer, so that its video is the one preloaded;
  // but never over an open reward dialog.
  const bool offerOpen = offers_ != nullptr && offers_->IsShow();
  if (!offerOpen && Prestige()) return;
  if (TakeOffer()) return;
  // During a fight the player still buys balls and upgrades, which fight too.
  BossFight();
  const DataManager& store = DataManager::Instance();
  if (store.curLevel <= kTapUntilLevel || store.totalBallCount < kTapUntilBalls) Tap();
  UsePowerUps();
  SpendSkillPoints();
  Buy();
}

void AutoPlayer::UsePowerUps() {
  const double now = Ctx().Time().Now();
  if (now < nextPowerUpLook_ || !mainPanel_->powerUpsBtn.shown) return;
  nextPowerUpLook_ = now + kPowerUpLookSeconds;
  mainPanel_->powerUpsBtn.Click();
  // One video a look, since its reward comes after it has played; and a
  // look without one after it, so that an offer that never pays (no ad to
  // be had) does not keep the charges from being used.
  const bool offerBefore = offeredLastLook_;
  offeredLastLook_ = false;
  for (const PanelButton* offer :
       {&powerUpPanel_->adAddDurBtn, &powerUpPanel_->demonCoreDamageX2Btn}) {
    if (offer->shown && !offerBefore) {
      offer->Click();
      ++powerUpOffersTaken;
      spdlog::debug(
          "autoplay: took the power-up panel's video offer {} (no video taken the look "
          "before)",
          offer == &powerUpPanel_->adAddDurBtn ? "AddDurOffer" : "DemonCoreOffer");
      offeredLastLook_ = true;
      powerUpPanel_->btnClose.Click();
      return;
    }
  }
  for (std::size_t i = 0; i < powerUpPanel_->upItemList.size(); ++i) {
    PowerUpItem* row = powerUpPanel_->upItemList[i];
    if (!row->canUseMask) {
      row->btn.Click();  // the panel closes itself
      ++powerUpsUsed;
      spdlog::debug("autoplay: started power-up row {}, the first one the panel lets it use", i);
      return;
    }
  }
  powerUpPanel_->btnClose.Click();
}

bool AutoPlayer::TakeOffer() {
  if (offers_ == nullptr) return false;
  if (offers_->IsShow()) {
    const double now = Ctx().Time().Now();
    // OK, and once more when nothing came of it (no ad was ready yet: the
    // press started a load); then the player gives up.
    if (offerAskedAt_ && now - *offerAskedAt_ < kOfferPatienceSeconds) return true;
    if (offerTries_ < kOfferTries) {
      offers_->okBtn.Click();
      offerAskedAt_ = now;
      spdlog::debug("autoplay: pressed the reward dialog's Watch (try {} of {})", offerTries_ + 1,
                    kOfferTries);
      if (offerTries_++ == 0) ++offersAccepted;
    } else {
      offers_->cancelBtn.Click();
      ++offersGivenUp;
      spdlog::debug("autoplay: no reward came of {} videos asked for: No thanks", kOfferTries);
    }
    return true;
  }
  offerAskedAt_.reset();
  offerTries_ = 0;
  for (AdRewardBtn* offer : {offers_->btnMoney, offers_->btnGold, offers_->btnSkillPoint}) {
    if (offer != nullptr && offer->IsShowing() && offer->adBtn.shown) {
      offer->adBtn.Click();
      ++offersOpened;
      spdlog::debug("autoplay: opened a reward offer ({}): a video is worth its reward",
                    offer == offers_->btnMoney  ? "money"
                    : offer == offers_->btnGold ? "gold"
                                                : "skill point");
      return true;
    }
  }
  return false;
}

void AutoPlayer::Tap() {
  GamePlayManager& field = GamePlayManager::Instance();
  if (!field.fieldReady) return;
  Brick* brick = field.GetNearestBrick(field.geometry.center);
  if (brick == nullptr || brick->IsHide()) return;
  brick->OnTap();
  ++taps;
}

bool AutoPlayer::MakeRoomForANewKind() {
  const DataManager& store = DataManager::Instance();
  if (store.totalBallCount < store.ballMaxCount) return false;
  // A kind the shop shows but the field has none of, within reach.
  const MainPanelBallItem* fresh = nullptr;
  for (const MainPanelBallItem* item : mainPanel_->ballItemList) {
    if (item->Shown() && item->tbd != nullptr && item->BallCount() == 0 &&
        store.moneyCount >= item->tbd->newBallCost) {
      fresh = item;
      break;
    }
  }
  if (fresh == nullptr) return false;
  // One ball of the kind the field holds most of goes, with the two presses
  // the delete button asks for; the new kind takes its place.
  mainPanel_->upgradesBtn.Click();
  ++panelOpens;
  UpgradePanelItem* most = nullptr;
  int mostCount = 0;
  for (UpgradePanelItem* row : upgradesPanel_->ballsUpgradeItems) {
    const int count = row->Record() != nullptr ? store.GetBallCount(row->Record()->ballType) : 0;
    if (row->ContentShown() && count > mostCount) {
      most = row;
      mostCount = count;
    }
  }
  if (most != nullptr) {
    most->deleteBtn.Click();
    most->deleteBtn.Click();
    ++ballsRemoved;
    spdlog::debug(
        "autoplay: the field is full ({} balls): removed one of its {} most common "
        "balls to make room for a kind it has none of",
        store.totalBallCount, mostCount);
  }
  upgradesPanel_->btnClose.Click();
  if (most == nullptr) return false;
  const BigNumber cost = fresh->tbd->newBallCost;
  fresh->buyBtn.Click();
  ++ballsBought;
  spdlog::debug("autoplay: bought the first ball of a new kind for {}", cost);
  cheapestUpgrade_.reset();
  return true;
}

bool AutoPlayer::Buy() {
  const DataManager& store = DataManager::Instance();
  if (MakeRoomForANewKind()) return true;
  std::optional<Choice> best;

  // The shop rows the main panel shows.
  if (store.totalBallCount < store.ballMaxCount) {
    for (const MainPanelBallItem* item : mainPanel_->ballItemList) {
      if (item->Shown() && item->tbd != nullptr) {
        Consider(best, item->buyBtn, item->tbd->newBallCost, false);
      }
    }
  }

  // The upgrades panel is opened only when the cheapest upgrade seen there
  // last time is within reach and beats the best ball, as a person who
  // remembers the prices would.
  const bool lookAtUpgrades = !cheapestUpgrade_ || (store.moneyCount >= *cheapestUpgrade_ &&
                                                    (!best || *cheapestUpgrade_ <= best->cost));
  if (lookAtUpgrades) {
    mainPanel_->upgradesBtn.Click();
    ++panelOpens;
    std::vector<const UpgradePanelAttItem*> items;
    for (const UpgradePanelItem* row : upgradesPanel_->ballsUpgradeItems) {
      if (!row->ContentShown()) continue;
      items.push_back(row->att1);
      items.push_back(row->att2);
    }
    // Tap damage is worth buying only while taps are most of the money.
    if (store.totalBallCount < kTapUntilBalls) items.push_back(upgradesPanel_->clickXUpgrade);
    if (upgradesPanel_->lasersUpgrade->GetNode().ActiveSelf()) {
      items.push_back(upgradesPanel_->lasersUpgrade);
    }
    for (const UpgradePanelAttItem* item : items) {
      if (item == nullptr || item->IsMax()) continue;
      if (!cheapestUpgrade_ || item->UpgradeCost() < *cheapestUpgrade_) {
        cheapestUpgrade_ = item->UpgradeCost();
      }
      Consider(best, item->upgradeBtn, item->UpgradeCost(), true);
    }
    if (best && best->upgrade) {
      best->button->Click();
      ++upgradesBought;
      spdlog::debug(
          "autoplay: bought an upgrade for {}, the cheapest thing it could pay for "
          "(money left {})",
          best->cost, store.moneyCount);
      cheapestUpgrade_.reset();  // its price rose: look again next time
    }
    upgradesPanel_->btnClose.Click();
    if (best && best->upgrade) return true;
  }
  if (best && !best->upgrade) {
    best->button->Click();
    ++ballsBought;
    spdlog::debug(
        "autoplay: bought a ball for {}, the cheapest thing it could pay for "
        "(money left {}, {} balls now)",
        best->cost, store.moneyCount, store.totalBallCount);
    cheapestUpgrade_.reset();  // a new kind may have a row on the upgrades panel now
    return true;
  }
  return false;
}

nlohmann::json AutoPlayer::Report() const {
  nlohmann::json report = {{"taps", taps},
                           {"ballsBought", ballsBought},
                           {"ballsRemoved", ballsRemoved},
                           {"messageBoxesAnswered", boxesAnswered},
                           {"upgradesBought", upgradesBought},
                           {"upgradesPanelOpens", panelOpens},
                           {"powerUpsUsed", powerUpsUsed},
                           {"powerUpOffersTaken", powerUpOffersTaken},
                           {"offersOpened", offersOpened},
                           {"offersAccepted", offersAccepted},
                           {"offersGivenUp", offersGivenUp},
                           {"lettersClosed", lettersClosed}};
  AddPrestigeReport(report);
  AddBossReport(report);
  return report;
}

}  // namespace pellmire
