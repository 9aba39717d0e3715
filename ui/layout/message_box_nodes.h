#pragma once

#include <array>

#include "engine/core/math.h"
#include "ui/layout/dialog_ids.h"
#include "ui/layout/layout_node.h"

namespace pellmire {

// The message box's card, in units of the interface's 1080 x 1920 canvas.
inline constexpr engine::Vec2 kMessageBoxCard{900, 640};

// What sits on the message box's card: the text in its upper part and the
// button row along its bottom. The row's layout places the buttons (Cancel
// on the left, OK on the right; OK alone in the middle), so their boxes only
// give their size.
constexpr std::array<layout::LayoutNode, MessageBoxWidget::Count> MessageBoxNodes() {
  using layout::NodeKind;
  using W = MessageBoxWidget;
  // A button of the look's size, centred where the row puts it.
  constexpr layout::Box kButton{.left = 0.5f,
                                .top = 0.5f,
                                .right = 0.5f,
                                .bottom = 0.5f,
                                .leftOffset = -165,
                                .topOffset = -62,
                                .rightOffset = 165,
                                .bottomOffset = 62};
  constexpr layout::Box kButtonLabel{
      .leftOffset = 12, .topOffset = 6, .rightOffset = -12, .bottomOffset = -6};
  // clang-format off
  return {{
      {.id = W::Content, .name = "Content", .kind = NodeKind::Label,
       .box = {.bottom = 0, .leftOffset = 50, .topOffset = 60, .rightOffset = -50,
               .bottomOffset = 420},
       .color = ColorToken::BodyText, .fontSize = 46, .minFontSize = 46 * 0.6f,
       .lineSpacing = 1.1f},
      {.id = W::Buttons, .name = "Buttons", .kind = NodeKind::Group,
       .box = {.top = 1, .leftOffset = 40, .topOffset = -190, .rightOffset = -40,
               .bottomOffset = -50}},
      {.id = W::Cancel, .name = "CancelBtn", .parent = W::Buttons, .kind = NodeKind::Button,
       .box = kButton, .color = ColorToken::ButtonBlue, .radius = 124 * 0.3f},
      {.id = W::CancelLabel, .name = "Text", .parent = W::Cancel, .kind = NodeKind::Label,
       .box = kButtonLabel, .color = ColorToken::Text, .fontSize = 48, .minFontSize = 24,
       .textShadow = true},
      {.id = W::Ok, .name = "OKBtn", .parent = W::Buttons, .kind = NodeKind::Button,
       .box = kButton, .color = ColorToken::ButtonGreen, .radius = 124 * 0.3f},
      {.id = W::OkLabel, .name = "Text", .parent = W::Ok, .kind = NodeKind::Label,
       .box = kButtonLabel, .color = ColorToken::Text, .fontSize = 48, .minFontSize = 24,
       .textShadow = true},
  }};
  // clang-format on
}

static_assert(layout::ValidTable(MessageBoxNodes()));

}  // namespace pellmire
