#pragma once

#include "ui/layout/dialog_ids.h"

namespace pellmire {

// The places of the power-up panel that its geometry (PowerUpPanelLayout)
// gives: the card, the counters over the rows, the five rows and the two
// video offers.
struct PowerUpPanelSlot {
  enum : int { Card = DialogSlot::Card, Info, Row, AddDurOffer, DemonCoreOffer, Count };
};

// The widgets of the power-up panel, by the id its layout table gives them.
struct PowerUpPanelWidget {
  enum : int {
    Backdrop = DialogWidget::Backdrop,
    Card = DialogWidget::Card,
    Title = DialogWidget::Title,
    Close = DialogWidget::Close,
    Info = DialogWidget::Count,
    BricksCount,
    PowerUpsCount,
    NextPowerUpAt,
    Tip,
    Row,  // 5 copies, one per power-up in catalogue order
    RowIcon,
    RowName,
    RowDuration,
    RowDesc,
    RowUse,
    RowUseLabel,
    RowMask,  // over the row while it cannot be used
    AddDurOffer,
    AddDurTip,
    AddDurButton,
    AddDurLabel,
    AddDurVideo,  // the video mark beside the label
    DemonCoreOffer,
    DemonCoreButton,
    DemonCoreLabel,
    DemonCoreVideo,
    Count
  };
};

}  // namespace pellmire
