#pragma once

#include <functional>
#include <memory>

#include "game/state/big_number.h"
#include "game/state/game_types.h"
#include "ui/base_panel_ui.h"
#include "ui/panel_controls.h"

namespace pellmire {

class AdRewardBtn;

// What the reward offers did this launch, for the report.
struct OfferCounts {
  int shownSkillPoint = 0, shownGold = 0, shownMoney = 0;
  int accepted = 0;  // confirm pressed (each press asks for one video)
  int cancelled = 0;
  int grantedSkillPoint = 0, grantedGold = 0, grantedMoney = 0;
  // What the granted offers gave.
  int skillPointsGiven = 0;
  int goldGiven = 0;
  BigNumber moneyGiven;

  int Shown() const { return shownSkillPoint + shownGold + shownMoney; }
};

// The reward dialog and its three offer buttons. The field asks for an offer
// on the levels it lays out (ShowBtn); a pressed offer opens the dialog with
// the reward worked out for the level; confirm asks the ad service for a
// rewarded video whose completion grants it. The dialog stays open until the
// reward comes or the player cancels.
class AdRewardPanel : public BasePanelUI {
 public:
  PanelText contentText;
  PanelButton okBtn;      // its label is the ok text
  PanelButton cancelBtn;  // its label is the cancel text
  AdRewardBtn* btnMoney = nullptr;
  AdRewardBtn* btnSkillPoint = nullptr;
  AdRewardBtn* btnGold = nullptr;
  AdRewardType rewardType = AdRewardType::None;
  int rewardCount = 0;       // gold and skill points
  BigNumber rewardCountBig;  // money
  OfferCounts counts;

  // The ad service, above the interface; the scene assembly fills them.
  struct Hooks {
    std::function<void()> loadRewardVideo;
    // A rewarded video whose completion runs `reward` (at most once).
    std::function<void(std::function<void()> reward)> showRewardVideo;
  } hooks;

  // Binds the dialog's buttons and the three offers, each hidden.
  void BtnEvent() override;
  // The field laid out an even level below 200 or a gold level: preloads a
  // video and offers money up to level 100; above it gold (8 in 18), a skill
  // point (1 in 18) or money (9 in 18), drawn from the game's seeded random.
  // A button still counting down is left as it is.
  void ShowBtn();
  void ShowPanel(AdRewardType rt);
  void InitRewardContent();
  // The video was watched: the dialog hides and the reward is granted.
  void GetReward();

  // The offer button of a reward type; null for None.
  AdRewardBtn* ButtonOf(AdRewardType type) const;

 protected:
  void OnDestroy() override;

 private:
  void Offer(AdRewardType type);
  void Confirm();
  void Cancel();

  // The reward handed to the ad service may outlive the dialog (the service
  // is kept across scenes, the dialog is not), so it holds the dialog weakly.
  std::shared_ptr<AdRewardPanel*> self_ = std::make_shared<AdRewardPanel*>(this);
};

}  // namespace pellmire
