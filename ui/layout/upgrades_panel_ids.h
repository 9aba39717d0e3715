#pragma once

#include "ui/layout/dialog_ids.h"

namespace pellmire {

// The places of the upgrades panel that its geometry (UpgradesPanelLayout)
// gives: the card that fits its rows, the rows, the row of the whole game.
struct UpgradesPanelSlot {
  enum : int { Card = DialogSlot::Card, Row, GlobalRow, Count };
};

// The parts of one upgrade: the stat's name and its value now and next, the
// button with its filling bar and the price.
struct UpgradePart {
  static constexpr int Group = 0;
  static constexpr int Name = 1;
  static constexpr int Value = 2;
  static constexpr int Button = 3;
  static constexpr int Bar = 4;
  static constexpr int Price = 5;
  static constexpr int Count = 6;
};

// The widgets of the upgrades panel, by the id its layout table gives them.
// An upgrade's parts are `<upgrade> + UpgradePart::...`.
struct UpgradesPanelWidget {
  enum : int {
    Backdrop = DialogWidget::Backdrop,
    Card = DialogWidget::Card,
    Title = DialogWidget::Title,
    Close = DialogWidget::Close,
    Row = DialogWidget::Count,  // 6 copies, one per ball kind
    RowIcon,
    RowName,
    RowDelete,
    RowDeleteLabel,
    SecondStat,  // range, extra balls or speed
    Power = SecondStat + UpgradePart::Count,
    GlobalRow = Power + UpgradePart::Count,
    TapDamage,
    Lasers = TapDamage + UpgradePart::Count,
    Count = Lasers + UpgradePart::Count
  };
};

}  // namespace pellmire
