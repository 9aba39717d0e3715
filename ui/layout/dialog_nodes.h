#pragma once

#include <array>

#include "ui/layout/dialog_ids.h"
#include "ui/layout/layout_node.h"

namespace pellmire {

// The dialog frame: the dim over the whole screen (a press on it closes the
// dialog), the card in the dialog's card slot with the gold title along its
// top and the round close button in its top-right corner.
constexpr std::array<layout::LayoutNode, DialogWidget::Count> DialogFrameNodes() {
  using layout::NodeKind;
  // clang-format off
  return {{
      {.id = DialogWidget::Backdrop, .name = "Dim", .kind = NodeKind::Backdrop,
       .color = ColorToken::Dim},
      {.id = DialogWidget::Card, .name = "Card", .slot = DialogSlot::Card, .kind = NodeKind::Card,
       .color = ColorToken::CardTop, .gradientBottom = ColorToken::CardBottom,
       .edge = ColorToken::CardEdge, .edgeWidth = 3, .radius = 40},
      {.id = DialogWidget::Title, .name = "Title", .parent = DialogWidget::Card,
       .kind = NodeKind::Label,
       .box = {.left = 0.14f, .top = 0, .right = 0.86f, .bottom = 0, .topOffset = 16,
               .bottomOffset = 120},
       .color = ColorToken::Gold, .fontSize = 56, .textShadow = true},
      {.id = DialogWidget::Close, .name = "Close", .parent = DialogWidget::Card,
       .kind = NodeKind::CloseButton,
       .box = {.left = 1, .top = 0, .right = 1, .bottom = 0, .leftOffset = -112, .topOffset = 16,
               .rightOffset = -16, .bottomOffset = 112}},
  }};
  // clang-format on
}

// The card's height above the dialog's own contents: the title's strip.
inline constexpr float kDialogHeadHeight = 136;

// A dialog card's room on a screen, in canvas units: the margin it keeps from
// the screen's edges, its widths in portrait and landscape, the padding
// inside it and the gap between its rows.
inline constexpr float kDialogScreenMargin = 20;
inline constexpr float kDialogPortraitWidth = 1020;
inline constexpr float kDialogLandscapeWidth = 1840;
inline constexpr float kDialogPad = 24;

}  // namespace pellmire
