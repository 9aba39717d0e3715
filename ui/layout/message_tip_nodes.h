#pragma once

#include <array>

#include "ui/layout/dialog_ids.h"
#include "ui/layout/layout_node.h"

namespace pellmire {

// A tip, in units of the interface's 1080 x 1920 canvas: a pill of one fixed
// size centred on the screen (its drift moves it from there) with its text
// inside. The pill lets presses through: a notice never stands in the way of
// a press.
constexpr std::array<layout::LayoutNode, MessageTipWidget::Count> MessageTipNodes() {
  using layout::NodeKind;
  using W = MessageTipWidget;
  // clang-format off
  return {{
      {.id = W::Root, .name = "Root", .kind = NodeKind::Image,
       .box = {.left = 0.5f, .top = 0.5f, .right = 0.5f, .bottom = 0.5f, .leftOffset = -460,
               .topOffset = -58, .rightOffset = 460, .bottomOffset = 58},
       .color = ColorToken::TipTop, .gradientBottom = ColorToken::TipBottom,
       .edge = ColorToken::TipEdge, .edgeWidth = 3, .radius = 58},
      {.id = W::Content, .name = "Content", .parent = W::Root, .kind = NodeKind::Label,
       .box = {.leftOffset = 30, .topOffset = 8, .rightOffset = -30, .bottomOffset = -8},
       .color = ColorToken::BodyText, .fontSize = 44, .minFontSize = 44 * 0.6f,
       .lineSpacing = 1.1f},
  }};
  // clang-format on
}

static_assert(layout::ValidTable(MessageTipNodes()));

}  // namespace pellmire
