/*
 * Builds the boss overlay's table at compile time from fixed parts and from small functions that
 * stamp out the repeated ones: two badges, three skills and four offers. Three group nodes,
 * Overlay, Offers and Above, carry the slots for the brick, the field under it and the field over
 * it; the other nodes hang below one of these and are placed relative to their parent. The
 * functions derive ids from the same part counts as the enum in the ids header, and the final join
 * follows the enum's order, so a node's position in the table equals its id.
 */
#include "ui/layout/boss_brick_ui_nodes.h"

#include <array>

namespace pellmire {

namespace {

using engine::TextAnchor;
using layout::Box;
using layout::kFill;
using layout::LayoutNode;
using layout::NodeKind;
using layout::Part;
using B = BossBadgePart;
using O = BossOfferPart;
using S = BossSkillPart;
using W = BossBrickWidget;

// clang-format off

constexpr std::array<LayoutNode, 6> kHead = {{
    {.id = W::Overlay, .name = "Overlay", .slot = BossBrickSlot::Brick, .kind = NodeKind::Group},
    {.id = W::Icon, .name = "Icon", .parent = W::Overlay, .kind = NodeKind::Image,
     .box = Part(0.04f, 0.03f, 0.30f, 0.19f), .color = ColorToken::BossInner,
     .edge = ColorToken::BossEdge, .edgeWidth = 2, .radius = layout::kRound, .square = true},
    {.id = W::Name, .name = "Name", .parent = W::Overlay, .kind = NodeKind::Label,
     .box = Part(0.32f, 0.03f, 0.97f, 0.19f), .color = ColorToken::Gold, .fontSize = 30,
     .align = TextAnchor::MiddleLeft, .textShadow = true},
    {.id = W::HpBack, .name = "Hp", .parent = W::Overlay, .kind = NodeKind::Image,
     .box = Part(0.04f, 0.21f, 0.96f, 0.31f), .color = ColorToken::PriceButton,
     .edge = ColorToken::PriceButtonEdge, .edgeWidth = 2, .radius = 10},
    {.id = W::HpBar, .name = "Bar", .parent = W::HpBack, .kind = NodeKind::Bar,
     .color = ColorToken::BossEdge, .radius = 10},
    {.id = W::HpText, .name = "HpText", .parent = W::HpBack, .kind = NodeKind::Number,
     .box = kFill.Inset(2), .color = ColorToken::Text, .fontSize = 26, .textShadow = true},
}};

// A damage badge in `box` of the overlay.
constexpr std::array<LayoutNode, B::Count> BadgeNodes(int first, Box box) {
  // Called with Half (6) and Double (11) as the first id, so the badges take 6 to 10 and 11 to 15.
  // The figure and the two pictures split the width at 0.40 and 0.70 and do not overlap. The parts
  // hang on first + Button, not on a fixed id, or the second badge's parts would land in the
  // first.
  return {{
      {.id = first + B::Button, .name = "Badge", .parent = W::Overlay,
       .kind = NodeKind::HoldButton, .box = box, .color = ColorToken::ButtonNavy, .radius = 12},
      {.id = first + B::Figure, .name = "Figure", .parent = first + B::Button,
       .kind = NodeKind::Number, .box = Part(0.02f, 0.05f, 0.40f, 0.95f),
       .color = ColorToken::Text, .fontSize = 28, .textShadow = true},
      {.id = first + B::Icon1, .name = "Icon1", .parent = first + B::Button,
       .kind = NodeKind::Image, .box = Part(0.40f, 0.12f, 0.70f, 0.88f),
       .radius = layout::kRound, .square = true},
      {.id = first + B::Icon2, .name = "Icon2", .parent = first + B::Button,
       .kind = NodeKind::Image, .box = Part(0.70f, 0.12f, 1.00f, 0.88f),
       .radius = layout::kRound, .square = true},
      {.id = first + B::Disabled, .name = "Disabled", .parent = first + B::Button,
       .kind = NodeKind::Image, .color = ColorToken::UnusableMask, .radius = 12},
  }};
}

// A timed skill's slot in the row under the badges.
constexpr std::array<LayoutNode, S::Count> SkillNodes(int slot) {
  // Slot 2 starts at 16 + 2 * 5 = 26 and ends at 30, right before Offers. Another skill needs
  // kSkillSlots raised, which shifts the later ids, and one more call in the join.
  const int first = W::Skill + slot * S::Count;
  // A step of 0.31 and a width of 0.30 leave a gap of 0.01. Slot 2 runs from 0.66 to 0.96, level
  // with the right edge of the double-damage badge, so the row has no room for a fourth skill at
  // this width.
  const float left = 0.04f + 0.31f * static_cast<float>(slot);
  // The cooldown bar keeps to the lowest 14 percent of the button and the seconds end at 0.84,
  // just above it, so a running action's figure stays clear of the bar. The badges end at 0.50 of
  // the overlay, and this row begins at 0.54.
  return {{
      {.id = first + S::Button, .name = "Skill", .parent = W::Overlay,
       .kind = NodeKind::HoldButton, .box = Part(left, 0.54f, left + 0.30f, 0.80f),
       .color = ColorToken::ButtonNavy, .radius = 12},
      {.id = first + S::Icon, .name = "Icon", .parent = first + S::Button,
       .kind = NodeKind::Image, .box = Part(0.15f, 0.08f, 0.85f, 0.92f),
       .radius = layout::kRound, .square = true},
      {.id = first + S::Bar, .name = "Cooldown", .parent = first + S::Button,
       .kind = NodeKind::Bar, .box = Part(0, 0.86f, 1, 1), .color = ColorToken::Affordable,
       .radius = 6},
      {.id = first + S::Seconds, .name = "Seconds", .parent = first + S::Button,
       .kind = NodeKind::Number, .box = Part(0.05f, 0.10f, 0.95f, 0.84f),
       .color = ColorToken::Text, .fontSize = 34, .textShadow = true},
      {.id = first + S::Mask, .name = "Disabled", .parent = first + S::Button,
       .kind = NodeKind::Image, .color = ColorToken::UnusableMask, .radius = 12},
  }};
}

// A disable offer: one row of the list under the boss brick.
constexpr std::array<LayoutNode, O::Count> OfferNodes(int slot) {
  // Slot 0 starts at 32, one past the Offers group that holds the rows, and slot 3 ends at 47, one
  // before Above.
  const int first = W::Offer + slot * O::Count;
  // Rows are 0.22 high at steps of 0.24. The last one, slot 3, runs from 0.75 to 0.97, which
  // leaves the same 0.03 margin below as above the first.
  const float top = 0.03f + 0.24f * static_cast<float>(slot);
  // The price is a child of CostBg rather than of the button, so it moves with its background.
  // CostBg names no colour here, since that depends on the currency.
  return {{
      {.id = first + O::Button, .name = "Offer", .parent = W::Offers, .kind = NodeKind::Button,
       .box = Part(0.03f, top, 0.97f, top + 0.22f), .color = ColorToken::UpgradeRow,
       .edge = ColorToken::RowEdge, .edgeWidth = 2, .radius = 14},
      {.id = first + O::Desc, .name = "Desc", .parent = first + O::Button,
       .kind = NodeKind::Label, .box = Part(0.03f, 0.05f, 0.64f, 0.95f),
       .color = ColorToken::Text, .fontSize = 28, .align = TextAnchor::MiddleLeft},
      {.id = first + O::CostBg, .name = "CostBg", .parent = first + O::Button,
       .kind = NodeKind::Image, .box = Part(0.66f, 0.12f, 0.98f, 0.88f), .radius = 12},
      {.id = first + O::Cost, .name = "Cost", .parent = first + O::CostBg,
       .kind = NodeKind::Number, .box = kFill.Inset(4), .color = ColorToken::Text,
       .fontSize = 28, .textShadow = true},
  }};
}

// An array of its own so that the join can put the group between the last skill and the first
// offer, where its id, 31, belongs. It has no parent: the offers stand in the field under the
// brick, not on the overlay.
constexpr std::array<LayoutNode, 1> kOffers = {{
    {.id = W::Offers, .name = "Disable", .slot = BossBrickSlot::Below, .kind = NodeKind::Group},
}};

// Over the brick: the countdown of a time limit on the left (the main
// panel's exit button stands at the field's top right), and under it the
// tip of a held badge or skill (one place for every item, so that it never leaves the
// screen).
constexpr std::array<LayoutNode, 5> kAbove = {{
    {.id = W::Above, .name = "Above", .slot = BossBrickSlot::Above, .kind = NodeKind::Group},
    {.id = W::TimeLimit, .name = "TimeLimit", .parent = W::Above, .kind = NodeKind::Image,
     .box = Part(0.04f, 0.04f, 0.44f, 0.30f), .color = ColorToken::ButtonRed,
     .radius = layout::kRound},
    {.id = W::TimeText, .name = "Time", .parent = W::TimeLimit, .kind = NodeKind::Number,
     .box = kFill.Inset(4), .color = ColorToken::Text, .fontSize = 40, .textShadow = true},
    {.id = W::Tip, .name = "Tip", .parent = W::Above, .kind = NodeKind::Image,
     .box = Part(0.03f, 0.34f, 0.97f, 0.97f), .color = ColorToken::TipTop,
     .gradientBottom = ColorToken::TipBottom, .edge = ColorToken::TipEdge, .edgeWidth = 2,
     .radius = 16},
    {.id = W::TipText, .name = "Text", .parent = W::Tip, .kind = NodeKind::Label,
     .box = kFill.Inset(10), .color = ColorToken::Text, .fontSize = 28},
}};

// clang-format on

constexpr auto kBossBrick = layout::Join(
    kHead, BadgeNodes(W::Half, Part(0.04f, 0.34f, 0.49f, 0.50f)),
    BadgeNodes(W::Double, Part(0.51f, 0.34f, 0.96f, 0.50f)), SkillNodes(0), SkillNodes(1),
    SkillNodes(2), kOffers, OfferNodes(0), OfferNodes(1), OfferNodes(2), OfferNodes(3), kAbove);
// Adds up as 6 head nodes, 10 for the badges, 15 for the skills, 1 group, 16 for the offers and 5
// above, 53 in all. Raising kSkillSlots or kOfferSlots without adding the matching call to the
// join fails here.
static_assert(kBossBrick.size() == W::Count);
static_assert(layout::ValidTable(kBossBrick));

}  // namespace

// One table serves both orientations, because the three slots take their rectangles from outside
// and the rest is relative to them. The array behind it lives as long as the program.
layout::Table BossBrickNodes() {
  return kBossBrick;
}

}  // namespace pellmire
