/*
 * Describes a dialog as a constant table: a dim behind it, a card placed by a slot, and the card's
 * texts and two buttons placed as fractions of it. Each button's label, and the first button's
 * icon, are nested in that button and follow its size. A node's id must equal its index, so a new
 * widget goes at the same position in the enum and the table; a forgotten row stays a nameless
 * default node and stops the build.
 */
#include "ui/layout/offline_panel_nodes.h"

#include <array>

namespace pellmire {

namespace {

using layout::LayoutNode;
using layout::NodeKind;
using layout::Part;
using W = OfflinePanelWidget;

// The edges keep their default fractions 0 and 1, so the offsets are fixed margins: in a button
// 117 units high (0.13 of a 900 unit card) the label gets 117 - 6 - 6 = 105.
constexpr layout::Box kButtonLabel{
    .leftOffset = 12, .topOffset = 6, .rightOffset = -12, .bottomOffset = -6};

// clang-format off
constexpr std::array<LayoutNode, W::Count> kOffline = {{
    {.id = W::Backdrop, .name = "Dim", .kind = NodeKind::Backdrop, .color = ColorToken::Dim},
    {.id = W::Card, .name = "Card", .slot = OfflinePanelSlot::Card, .kind = NodeKind::Card,
     .color = ColorToken::CardTop, .gradientBottom = ColorToken::CardBottom,
     .edge = ColorToken::CardEdge, .edgeWidth = 3, .radius = 40},
    {.id = W::Title, .name = "Title", .parent = W::Card, .kind = NodeKind::Label,
     .box = Part(0.06f, 0.03f, 0.94f, 0.15f), .color = ColorToken::Gold, .fontSize = 56,
     .minFontSize = 30, .textShadow = true},
    {.id = W::Time, .name = "Time", .parent = W::Card, .kind = NodeKind::Label,
     .box = Part(0.06f, 0.16f, 0.94f, 0.24f), .color = ColorToken::MutedText, .fontSize = 36,
     .minFontSize = 24},
    {.id = W::Tip, .name = "Tip", .parent = W::Card, .kind = NodeKind::Label,
     .box = Part(0.06f, 0.25f, 0.94f, 0.62f), .color = ColorToken::BodyText, .fontSize = 40,
     .minFontSize = 22, .lineSpacing = 1.1f},
    {.id = W::Ad, .name = "AdBtn", .parent = W::Card, .kind = NodeKind::Button,
     .box = Part(0.08f, 0.65f, 0.92f, 0.79f), .color = ColorToken::ButtonBlue, .radius = 30},
    {.id = W::AdLabel, .name = "Text", .parent = W::Ad, .kind = NodeKind::Label,
     .box = Part(0.15f, 0.05f, 0.97f, 0.95f), .color = ColorToken::Text, .fontSize = 40,
     .minFontSize = 22, .textShadow = true},
    {.id = W::AdVideo, .name = "Icon", .parent = W::Ad, .kind = NodeKind::Image,
     .box = Part(0.03f, 0.14f, 0.15f, 0.86f), .color = ColorToken::White, .square = true},
    {.id = W::Get, .name = "GetBtn", .parent = W::Card, .kind = NodeKind::Button,
     .box = Part(0.25f, 0.82f, 0.75f, 0.95f), .color = ColorToken::ButtonGreen, .radius = 30},
    {.id = W::GetLabel, .name = "Text", .parent = W::Get, .kind = NodeKind::Label,
     .box = kButtonLabel, .color = ColorToken::Text, .fontSize = 44, .minFontSize = 22,
     .textShadow = true},
}};
// clang-format on
static_assert(layout::ValidTable(kOffline));

}  // namespace

// The span points into a constant with static storage, so it stays valid for the whole run and the
// caller frees nothing.
layout::Table OfflinePanelNodes() {
  return kOffline;
}

}  // namespace pellmire
