#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game/ops/offline_ops.h"
#include "game/state/big_number.h"
#include "ui/base_panel_ui.h"
#include "ui/panel_controls.h"

namespace pellmire {

// The money earned while the player was away: as if every ball on the field
// had hit once a minute, for at most five hours. The player takes the sum,
// or ten times it for a rewarded video.
class OfflinePanel : public BasePanelUI {
 public:
  // What the panel offered when it last opened, for the report: the seconds
  // away (the ten unpaid minutes included), the minutes paid, and the sum
  // with the offline skill's factor, before any video.
  struct Offer {
    std::int64_t awaySeconds = 0;
    int minutesPaid = 0;
    BigNumber reward;
  };

  BigNumber reward;  // the sum offered, until a button takes it
  std::optional<Offer> lastOffer;
  PanelText titleText, timeText, tipText;
  PanelButton adBtn, getBtn;

  // The ad service, filled by the scene assembly. Empty: no video.
  struct Hooks {
    std::function<void(std::function<void()> reward)> showRewardVideo;
    std::function<void()> loadRewardVideo;
  } hooks;

  // Prepares and opens the panel for `rewardTime` seconds beyond the unpaid
  // ten minutes; with no ball on the field nothing opens.
  void Show(std::int64_t rewardTime);
  void Show() override;
  using BasePanelUI::Show;
  void BtnEvent() override;

 private:
  void PressAd();
  // Pays the quote once for the opening `shown`, ten times over after a
  // video; a late or second answer finds the panel taken.
  void Pay(int shown, bool withVideo);

  int shown_ = 0;  // one per opening
  int paid_ = 0;   // the opening last paid
  ops::OfflineQuote quote_;
};

}  // namespace pellmire
