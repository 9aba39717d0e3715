/*
 * Defines a compile-time table in which the arrow and the bubble each take a slot of their own,
 * while the text sits in the bubble, 14 units in from every edge.
 */
#include "ui/layout/guide_nodes.h"

#include <array>

#include "ui/layout/guide_ids.h"

namespace pellmire {

namespace {

using layout::kFill;
using layout::LayoutNode;
using layout::NodeKind;
using S = GuideSlot;
using W = GuideWidget;

// clang-format off
constexpr std::array<LayoutNode, W::Count> kGuide = {{
    {.id = W::Arrow, .name = "Arrow", .slot = S::Arrow, .kind = NodeKind::Image,
     .color = ColorToken::Gold},
    {.id = W::Bubble, .name = "Bubble", .slot = S::Bubble, .kind = NodeKind::Image,
     .color = ColorToken::CardTop, .gradientBottom = ColorToken::CardBottom,
     .edge = ColorToken::Gold, .edgeWidth = 4, .radius = 28},
    {.id = W::Text, .name = "Text", .parent = W::Bubble, .kind = NodeKind::Label,
     .box = kFill.Inset(14), .color = ColorToken::Text, .fontSize = 36, .minFontSize = 24,
     .textShadow = true},
}};
// clang-format on
static_assert(layout::ValidTable(kGuide));

}  // namespace

layout::Table GuideNodes() {
  // The span views kGuide without copying it; the array has static storage, so the table stays
  // valid for as long as the program runs.
  return kGuide;
}

}  // namespace pellmire
