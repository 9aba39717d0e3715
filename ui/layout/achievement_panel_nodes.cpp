/*
 * Builds the achievement dialog's node table at compile time and works out where its rows stand at
 * run time. The table joins the dialog frame, a header hung on the card and a single row template,
 * in the order of the widget ids. The template's root carries the Row slot instead of a parent, so
 * its place comes from AchievementRowRect, while its parts are fractions of the row and follow it
 * to any size. The header's offsets and the row arithmetic share kDialogHeadHeight and must change
 * together.
 */
#include "ui/layout/achievement_panel_nodes.h"

#include <array>

#include "ui/layout/dialog_nodes.h"

namespace pellmire {

namespace {

using engine::TextAnchor;
using layout::LayoutNode;
using layout::NodeKind;
using layout::Part;
using S = AchievementPanelSlot;
using W = AchievementPanelWidget;

// The header's share of the card under the title strip, canvas units.
constexpr float kHeaderHeight = 200;
// Canvas units, used both between the lines and between the two landscape columns.
constexpr float kRowGap = 10;

// clang-format off
// Under the title: the bricks broken in all, what the goal asks, its bar.
constexpr std::array<LayoutNode, 4> kHeader = {{
    {.id = W::HeaderCount, .name = "BreakBrickCount", .parent = W::Card, .kind = NodeKind::Number,
     .box = {.left = 0.04f, .right = 0.96f, .bottom = 0, .topOffset = kDialogHeadHeight,
             .bottomOffset = kDialogHeadHeight + 70},
     .color = ColorToken::Gold, .fontSize = 52, .textShadow = true},
    {.id = W::HeaderTip, .name = "BreakBrickTip", .parent = W::Card, .kind = NodeKind::Label,
     .box = {.left = 0.04f, .right = 0.96f, .bottom = 0, .topOffset = kDialogHeadHeight + 70,
             .bottomOffset = kDialogHeadHeight + 130},
     .color = ColorToken::BodyText, .fontSize = 34},
    {.id = W::HeaderBarBack, .name = "BreakBrickBarBg", .parent = W::Card, .kind = NodeKind::Image,
     .box = {.left = 0.08f, .right = 0.92f, .bottom = 0, .topOffset = kDialogHeadHeight + 140,
             .bottomOffset = kDialogHeadHeight + 176},
     .color = ColorToken::ButtonNavy, .radius = layout::kRound},
    {.id = W::HeaderBar, .name = "BreakBrickBar", .parent = W::HeaderBarBack, .kind = NodeKind::Bar,
     .color = ColorToken::Affordable, .radius = layout::kRound},
}};

// One achievement's row: the ball's or the kind's picture on the left, the
// name over the bar, the count on the right, and the check of a finished one.
constexpr std::array<LayoutNode, 7> kRow = {{
    {.id = W::Row, .name = "AchievementItem", .slot = S::Row, .kind = NodeKind::Card,
     .color = ColorToken::UpgradeRow, .radius = 16},
    {.id = W::RowIcon, .name = "Icon", .parent = W::Row, .kind = NodeKind::Image,
     .box = Part(0.01f, 0.12f, 0.11f, 0.88f), .radius = layout::kRound, .square = true},
    {.id = W::RowName, .name = "Name", .parent = W::Row, .kind = NodeKind::Label,
     .box = Part(0.12f, 0.04f, 0.70f, 0.62f), .color = ColorToken::Text, .fontSize = 30,
     .align = TextAnchor::MiddleLeft},
    {.id = W::RowCount, .name = "Count", .parent = W::Row, .kind = NodeKind::Number,
     .box = Part(0.70f, 0.04f, 0.90f, 0.62f), .fontSize = 30, .align = TextAnchor::MiddleRight},
    {.id = W::RowBarBack, .name = "ProgressBg", .parent = W::Row, .kind = NodeKind::Image,
     .box = Part(0.12f, 0.68f, 0.90f, 0.90f), .color = ColorToken::ButtonNavy,
     .radius = layout::kRound},
    {.id = W::RowBar, .name = "Progress", .parent = W::RowBarBack, .kind = NodeKind::Bar,
     .color = ColorToken::Affordable, .radius = layout::kRound},
    {.id = W::RowDone, .name = "Finished", .parent = W::Row, .kind = NodeKind::Image,
     .box = Part(0.91f, 0.2f, 0.99f, 0.8f), .color = ColorToken::Gold, .radius = layout::kRound,
     .square = true},
}};
// clang-format on

constexpr auto kAchievements = layout::Join(DialogFrameNodes(), kHeader, kRow);
// Join takes its size from its parts, so a widget id added without a node, or a node without an
// id, stops the build here.
static_assert(kAchievements.size() == W::Count);
static_assert(layout::ValidTable(kAchievements));

}  // namespace

layout::Table AchievementPanelNodes() {
  return kAchievements;
}

// Expects row from 0 to kRows - 1 and does not clamp it: row 12 on a portrait card would come out
// as column 1, beyond the card's right edge.
engine::Rect AchievementRowRect(const engine::Rect& card, float canvasScale, int row) {
  const float s = canvasScale;
  // The card's own shape decides, not the screen's; a square card gets one column.
  const bool twoColumns = card.width > card.height;
  const int columns = twoColumns ? 2 : 1;
  // Rounds up, so an odd row count would still fit: 12 rows give 12 lines in one column or 6 in
  // two.
  const int rows = (S::kRows + columns - 1) / columns;
  const float top = card.y + (kDialogHeadHeight + kHeaderHeight) * s;
  const float pad = kDialogPad * s;
  const float gap = kRowGap * s;
  const float width =
      (card.width - 2 * pad - static_cast<float>(columns - 1) * gap) / static_cast<float>(columns);
  // The lines share what is left between the header and the bottom padding, so the last one ends
  // exactly one padding above the card's edge.
  const float height = (card.y + card.height - pad - top - static_cast<float>(rows - 1) * gap) /
                       static_cast<float>(rows);
  const int column = row / rows;
  const int line = row % rows;
  return {card.x + pad + static_cast<float>(column) * (width + gap),
          top + static_cast<float>(line) * (height + gap), width, height};
}

}  // namespace pellmire
