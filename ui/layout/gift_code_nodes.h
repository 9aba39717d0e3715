#pragma once

#include <array>

#include "engine/core/math.h"
#include "ui/layout/layout_node.h"

namespace pellmire {

// The gift-code panel's card: the code's field (its text and, while it is
// empty, the hint), the back button in the corner and the submit button.
struct GiftCodeWidget {
  enum : int { Input, InputText, InputHint, Back, Ok, OkLabel, Count };
};

// The card, in units of the interface's 1080 x 1920 canvas.
inline constexpr engine::Vec2 kGiftCodeCard{900, 520};

// The card keeps one size on every screen, so it is placed once when built.
constexpr std::array<layout::LayoutNode, GiftCodeWidget::Count> GiftCodeNodes() {
  using layout::NodeKind;
  using W = GiftCodeWidget;
  constexpr layout::Box kFieldText{
      .leftOffset = 28, .topOffset = 10, .rightOffset = -28, .bottomOffset = -10};
  // clang-format off
  return {{
      {.id = W::Input, .name = "InputField", .kind = NodeKind::Card,
       .box = {.bottom = 0, .leftOffset = 60, .topOffset = 140, .rightOffset = -60,
               .bottomOffset = 290},
       .color = ColorToken::FieldPanel, .edge = ColorToken::CardEdge, .edgeWidth = 3,
       .radius = 24},
      {.id = W::InputText, .name = "Text", .parent = W::Input, .kind = NodeKind::Number,
       .box = kFieldText, .color = ColorToken::Text, .fontSize = 52, .minFontSize = 30,
       .align = engine::TextAnchor::MiddleLeft},
      {.id = W::InputHint, .name = "Placeholder", .parent = W::Input, .kind = NodeKind::Label,
       .box = kFieldText, .color = ColorToken::MutedText, .fontSize = 46, .minFontSize = 28,
       .align = engine::TextAnchor::MiddleLeft},
      {.id = W::Back, .name = "BackBtn", .kind = NodeKind::CloseButton,
       .box = {.left = 1, .top = 0, .right = 1, .bottom = 0, .leftOffset = -112, .topOffset = 16,
               .rightOffset = -16, .bottomOffset = 112}},
      {.id = W::Ok, .name = "OKBtn", .kind = NodeKind::Button,
       .box = {.left = 0.5f, .top = 1, .right = 0.5f, .bottom = 1, .leftOffset = -165,
               .topOffset = -184, .rightOffset = 165, .bottomOffset = -60},
       .color = ColorToken::ButtonGreen, .radius = 124 * 0.3f},
      {.id = W::OkLabel, .name = "Text", .parent = W::Ok, .kind = NodeKind::Label,
       .box = {.leftOffset = 12, .topOffset = 6, .rightOffset = -12, .bottomOffset = -6},
       .color = ColorToken::Text, .fontSize = 48, .minFontSize = 24, .textShadow = true},
  }};
  // clang-format on
}

static_assert(layout::ValidTable(GiftCodeNodes()));

}  // namespace pellmire
