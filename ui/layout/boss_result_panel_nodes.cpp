/*
 * Holds the fixed table of the fight's result panel: a dim as the root, a card in it, and in the
 * card two labels and a button with a label of its own. Each row names its parent by id and stands
 * below it, the order BuiltPanel relies on when it makes and places widgets. The static_assert
 * checks the rows while compiling.
 */
#include "ui/layout/boss_result_panel_nodes.h"

#include <array>

namespace pellmire {

namespace {

using layout::kFill;
using layout::LayoutNode;
using layout::NodeKind;
using layout::Part;
using W = BossResultWidget;

// clang-format off
// The dim takes presses without closing anything: only OK brings the level back.
constexpr std::array<LayoutNode, W::Count> kResult = {{
    {.id = W::Dim, .name = "Dim", .kind = NodeKind::Backdrop, .color = ColorToken::Dim},
    {.id = W::Card, .name = "Card", .parent = W::Dim, .kind = NodeKind::Card,
     .box = Part(0.06f, 0.36f, 0.94f, 0.64f), .color = ColorToken::CardTop,
     .gradientBottom = ColorToken::CardBottom, .edge = ColorToken::CardEdge, .edgeWidth = 3,
     .radius = 40},
    {.id = W::Title, .name = "Title", .parent = W::Card, .kind = NodeKind::Label,
     .box = Part(0.06f, 0.06f, 0.94f, 0.30f), .color = ColorToken::Gold, .fontSize = 60,
     .textShadow = true},
    {.id = W::Content, .name = "Content", .parent = W::Card, .kind = NodeKind::Label,
     .box = Part(0.06f, 0.32f, 0.94f, 0.64f), .color = ColorToken::Text, .fontSize = 36},
    {.id = W::Ok, .name = "OKBtn", .parent = W::Card, .kind = NodeKind::Button,
     .box = Part(0.30f, 0.70f, 0.70f, 0.92f), .color = ColorToken::ButtonGreen, .radius = 20},
    {.id = W::OkLabel, .name = "Label", .parent = W::Ok, .kind = NodeKind::Label,
     .box = kFill.Inset(6), .color = ColorToken::Text, .fontSize = 36, .textShadow = true},
}};
// clang-format on
static_assert(layout::ValidTable(kResult));

}  // namespace

// The rows have static storage, so a caller may hold the table for as long as the program runs.
layout::Table BossResultNodes() {
  return kResult;
}

}  // namespace pellmire
