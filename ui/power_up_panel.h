#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "game/state/game_types.h"
#include "ui/base_panel_ui.h"
#include "ui/panel_controls.h"

namespace pellmire {

struct Event;
class PowerUpItem;

// Where the player starts the five power-ups: how many bricks the run has
// broken toward the next charge, the charges in stock, one row per power-up,
// and two video offers for the run (every power-up 60 s longer, the Demon
// Core's damage doubled). It reads the store when shown and follows the
// broken bricks and the charges while it shows.
class PowerUpPanel : public BasePanelUI {
 public:
  // The thresholds of a run's broken bricks that each give a charge.
  static constexpr std::array<int, 5> kChargeAt = {600, 1200, 1800, 2400, 3000};

  PanelText bricksCountText;
  PanelText powerUpsCountText;
  PanelText nextPowerUpAtText;
  PanelText tipText;
  // The picture of each power-up, by its number.
  std::array<PowerUpType, 5> iconList = kAllPowerUpTypes;
  std::vector<PowerUpItem*> upItemList;  // in catalogue order
  PanelButton adAddDurBtn;
  PanelText addDurText;
  PanelText addDurTipText;
  PanelButton demonCoreDamageX2Btn;
  PanelText demonCoreDamageX2Text;
  PanelButton btnClose;
  PanelButton bgClose;
  PanelText titleText;

  // The ad service, filled by the scene assembly; empty: no video, no reward.
  struct Hooks {
    // Plays a rewarded video; `reward` runs only when the reward is granted.
    std::function<void(std::function<void()> reward, bool notUseThanks)> showRewardVideo;
    std::function<void()> loadRewardVideo;
  } hooks;

  void BtnEvent() override;
  void Show() override;
  void UpdateDefeatBrickCount();
  void UpdatePowerUpCount();
  void UpdatePowerItemList();
  PowerUpType GetIcon(int index) const;

 private:
  void OnAddDurReward();
  void OnDemonCoreX2Reward();
};

// Under the panel's root, so that it hears the bus only while the panel
// shows: broken bricks refresh the count, charges the count and the rows.
class PowerUpPanelFollower : public engine::Component {
 public:
  PowerUpPanel* panel = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDefeatBrick(const void* sender, const Event& e);
  void OnPowerUpChange(const void* sender, const Event& e);
};

}  // namespace pellmire
