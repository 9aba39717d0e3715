#pragma once

#include <array>

#include "engine/core/math.h"
#include "ui/layout/layout_node.h"
#include "ui/layout/service_dialog_nodes.h"

namespace pellmire {

// The consent dialog's card: the consent text with its two linked words over
// the row of refuse and agree (the message box's row).
struct PrivacyWidget {
  enum : int { Content, Buttons, Cancel, CancelLabel, Ok, OkLabel, Count };
};

// The consent dialog's card, in units of the 1080 x 1920 canvas: room for the
// consent text at its full size in every language, inside a landscape screen.
inline constexpr engine::Vec2 kPrivacyCard{940, 860};

constexpr std::array<layout::LayoutNode, PrivacyWidget::Count> PrivacyNodes() {
  using W = PrivacyWidget;
  // clang-format off
  return TextOverButtonRow(
      {.id = W::Content, .name = "Content", .kind = layout::NodeKind::Label,
       .box = {.bottom = 1, .leftOffset = 50, .topOffset = 140, .rightOffset = -50,
               .bottomOffset = -210},
       .color = ColorToken::BodyText, .fontSize = 34, .minFontSize = 24, .lineSpacing = 1.15f,
       .align = engine::TextAnchor::UpperLeft},
      {W::Buttons, W::Cancel, W::CancelLabel, W::Ok, W::OkLabel});
  // clang-format on
}

static_assert(layout::ValidTable(PrivacyNodes()));

}  // namespace pellmire
