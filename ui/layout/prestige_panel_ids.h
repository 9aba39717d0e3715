#pragma once

#include "ui/layout/dialog_ids.h"

namespace pellmire {

// The parts of one prestige upgrade's row: what it gives, and the price
// button with its filling bar.
struct PrestigeRowPart {
  static constexpr int Group = 0;
  static constexpr int Desc = 1;
  static constexpr int Button = 2;
  static constexpr int Bar = 3;
  static constexpr int Price = 4;
  static constexpr int Count = 5;
};

// The widgets of the prestige panel, by the id its layout table gives them.
// Row i's parts are `Row + i * PrestigeRowPart::Count + PrestigeRowPart::...`.
struct PrestigePanelWidget {
  static constexpr int kRows = 5;
  enum : int {
    Backdrop = DialogWidget::Backdrop,
    Card = DialogWidget::Card,
    Title = DialogWidget::Title,
    Close = DialogWidget::Close,
    Tip = DialogWidget::Count,
    NextGold,
    ClaimGold,
    CanUseGold,
    ClaimButton,
    ClaimLabel,
    IntroButton,
    IntroLabel,
    Row,
    DialogDim = Row + kRows * PrestigeRowPart::Count,
    DialogCard,
    DialogText,
    AdTip,
    DialogButtons,
    Cancel,
    CancelLabel,
    Confirm,
    ConfirmLabel,
    Ad,
    AdLabel,
    AdVideo,  // the video mark beside the label
    Count
  };
};

}  // namespace pellmire
