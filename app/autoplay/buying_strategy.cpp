#include "app/autoplay/buying_strategy.h"

#include <optional>
#include <vector>

#include "app/autoplay/autoplay_panels.h"
#include "app/big_number_format.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "game/field/brick.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "game/state/temp_ball_data.h"
#include "ui/main_panel.h"
#include "ui/main_panel_ball_item.h"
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
  if (!(DataManager::Instance().Money() >= cost)) return;
  if (!best || cost < best->cost) best = Choice{&button, cost, upgrade};
}

}  // namespace

void BuyingStrategy::TapWhileEarly() {
  const DataManager& store = DataManager::Instance();
  if (store.Level() <= kTapUntilLevel || store.BallsOnField() < kTapUntilBalls) Tap();
}

void BuyingStrategy::Tap() {
  const GamePlayManager& field = GamePlayManager::Instance();
  if (!field.fieldReady) return;
  Brick* brick = field.GetNearestBrick(field.geometry.center);
  if (brick == nullptr || brick->IsHide()) return;
  brick->OnTap();
  ++taps;
}

bool BuyingStrategy::MakeRoomForANewKind() {
  const DataManager& store = DataManager::Instance();
  if (store.BallsOnField() < store.BallRoom()) return false;
  MainPanel& main = *panels_.main;
  UpgradesPanel& upgrades = *panels_.upgrades;
  // A kind the shop shows but the field has none of, within reach.
  const MainPanelBallItem* fresh = nullptr;
  for (const MainPanelBallItem* item : main.ballItemList) {
    if (item->Shown() && item->tbd != nullptr && item->BallCount() == 0 &&
        store.Money() >= item->tbd->newBallCost) {
      fresh = item;
      break;
    }
  }
  if (fresh == nullptr) return false;
  // One ball of the kind the field holds most of goes, with the two presses
  // the delete button asks for; the new kind takes its place.
  main.upgradesBtn.Click();
  ++panelOpens;
  UpgradePanelItem* most = nullptr;
  int mostCount = 0;
  for (UpgradePanelItem* row : upgrades.ballsUpgradeItems) {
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
        store.BallsOnField(), mostCount);
  }
  upgrades.btnClose.Click();
  if (most == nullptr) return false;
  const BigNumber cost = fresh->tbd->newBallCost;
  fresh->buyBtn.Click();
  ++ballsBought;
  spdlog::debug("autoplay: bought the first ball of a new kind for {}", cost);
  cheapestUpgrade_.reset();
  return true;
}

bool BuyingStrategy::Buy() {
  const DataManager& store = DataManager::Instance();
  if (MakeRoomForANewKind()) return true;
  MainPanel& main = *panels_.main;
  UpgradesPanel& upgrades = *panels_.upgrades;
  std::optional<Choice> best;

  // The shop rows the main panel shows.
  if (store.BallsOnField() < store.BallRoom()) {
    for (const MainPanelBallItem* item : main.ballItemList) {
      if (item->Shown() && item->tbd != nullptr) {
        Consider(best, item->buyBtn, item->tbd->newBallCost, false);
      }
    }
  }

  // The upgrades panel is opened only when the cheapest upgrade seen there
  // last time is within reach and beats the best ball, as a person who
  // remembers the prices would.
  const bool lookAtUpgrades = !cheapestUpgrade_ || (store.Money() >= *cheapestUpgrade_ &&
                                                    (!best || *cheapestUpgrade_ <= best->cost));
  if (lookAtUpgrades) {
    main.upgradesBtn.Click();
    ++panelOpens;
    std::vector<const UpgradePanelAttItem*> items;
    for (const UpgradePanelItem* row : upgrades.ballsUpgradeItems) {
      if (!row->ContentShown()) continue;
      items.push_back(row->att1);
      items.push_back(row->att2);
    }
    // Tap damage is worth buying only while taps are most of the money.
    if (store.BallsOnField() < kTapUntilBalls) items.push_back(upgrades.clickXUpgrade);
    if (upgrades.lasersUpgrade->GetNode().ActiveSelf()) items.push_back(upgrades.lasersUpgrade);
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
          best->cost, store.Money());
      cheapestUpgrade_.reset();  // its price rose: look again next time
    }
    upgrades.btnClose.Click();
    if (best && best->upgrade) return true;
  }
  if (best && !best->upgrade) {
    best->button->Click();
    ++ballsBought;
    spdlog::debug(
        "autoplay: bought a ball for {}, the cheapest thing it could pay for "
        "(money left {}, {} balls now)",
        best->cost, store.Money(), store.BallsOnField());
    cheapestUpgrade_.reset();  // a new kind may have a row on the upgrades panel now
    return true;
  }
  return false;
}

void BuyingStrategy::AddReport(nlohmann::json& report) const {
  report["taps"] = taps;
  report["ballsBought"] = ballsBought;
  report["ballsRemoved"] = ballsRemoved;
  report["upgradesBought"] = upgradesBought;
  report["upgradesPanelOpens"] = panelOpens;
}

}  // namespace pellmire
