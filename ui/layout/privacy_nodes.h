#pragma once

#include <array>

#include "engine/core/math.h"
#include "ui/layout/layout_node.h"

namespace pellmire {

// The consent dialog's card: the consent text with its two linked words over
// the row of refuse and agree.
struct PrivacyWidget {
  enum : int { Content, Buttons, Cancel, CancelLabel, Ok, OkLabel, Count };
};

// The consent dialog's card, in units of the 1080 x 1920 canvas: room for the
// consent text at its full size in every language, inside a landscape screen.
inline constexpr engine::Vec2 kPrivacyCard{940, 960};

constexpr std::array<layout::LayoutNode, PrivacyWidget::Count> PrivacyNodes() {
  using layout::NodeKind;
  using W = PrivacyWidget;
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
       .box = {.bottom = 1, .leftOffset = 50, .topOffset = 140, .rightOffset = -50,
               .bottomOffset = -210},
       .color = ColorToken::BodyText, .fontSize = 34, .minFontSize = 24, .lineSpacing = 1.15f,
       .align = engine::TextAnchor::UpperLeft},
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

static_assert(layout::ValidTable(PrivacyNodes()));

}  // namespace pellmire
