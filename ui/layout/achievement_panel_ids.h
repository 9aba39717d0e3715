#pragma once

#include "ui/layout/dialog_ids.h"

namespace pellmire {

// The achievement panel's slots: the card, and the twelve rows placed over
// it in one column (portrait) or two (landscape).
struct AchievementPanelSlot {
  static constexpr int kRows = 12;
  enum : int { Card, Row, Count };
};

// The panel's widgets: the dialog frame, the header of the bricks broken in
// all (its count, what it asks and its bar), then the row, copied once for
// each shown achievement: its ball icon, name, count, progress bar and the
// mark of a finished one.
struct AchievementPanelWidget {
  enum : int {
    Backdrop = DialogWidget::Backdrop,
    Card = DialogWidget::Card,
    Title = DialogWidget::Title,
    Close = DialogWidget::Close,
    HeaderCount = DialogWidget::Count,
    HeaderTip,
    HeaderBarBack,
    HeaderBar,
    Row,
    RowIcon,
    RowName,
    RowCount,
    RowBarBack,
    RowBar,
    RowDone,
    Count
  };
};

}  // namespace pellmire
