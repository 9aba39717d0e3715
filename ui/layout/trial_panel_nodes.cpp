/*
 * Defines the trial dialog as a constant table of five nodes, where the card is placed through its
 * slot and the title, button and button label follow from it through their parents.
 */
#include "ui/layout/trial_panel_nodes.h"

#include <array>

namespace pellmire {

namespace {

using layout::LayoutNode;
using layout::NodeKind;
using layout::Part;
using W = TrialPanelWidget;

// The far edges take negative offsets because they move inwards from the button's right and
// bottom. On a card 600 units high the button spans 0.6 to 0.9, or 180 units, which leaves its
// label 168.
constexpr layout::Box kButtonLabel{
    .leftOffset = 12, .topOffset = 6, .rightOffset = -12, .bottomOffset = -6};

// clang-format off
constexpr std::array<LayoutNode, W::Count> kTrial = {{
    {.id = W::Backdrop, .name = "Dim", .kind = NodeKind::Backdrop, .color = ColorToken::Dim},
    {.id = W::Card, .name = "Card", .slot = TrialPanelSlot::Card, .kind = NodeKind::Card,
     .color = ColorToken::CardTop, .gradientBottom = ColorToken::CardBottom,
     .edge = ColorToken::CardEdge, .edgeWidth = 3, .radius = 40},
    {.id = W::Title, .name = "Title", .parent = W::Card, .kind = NodeKind::Label,
     .box = Part(0.06f, 0.05f, 0.94f, 0.4f), .color = ColorToken::Gold, .fontSize = 56,
     .minFontSize = 30, .textShadow = true},
    {.id = W::Ok, .name = "OkBtn", .parent = W::Card, .kind = NodeKind::Button,
     .box = Part(0.25f, 0.6f, 0.75f, 0.9f), .color = ColorToken::ButtonGreen, .radius = 30},
    {.id = W::OkLabel, .name = "Text", .parent = W::Ok, .kind = NodeKind::Label,
     .box = kButtonLabel, .color = ColorToken::Text, .fontSize = 44, .minFontSize = 22,
     .textShadow = true},
}};
// clang-format on
static_assert(layout::ValidTable(kTrial));

}  // namespace

layout::Table TrialPanelNodes() {
  return kTrial;
}

}  // namespace pellmire
