#include "ui/layout/power_up_panel_nodes.h"

#include <array>

#include "ui/layout/dialog_nodes.h"

namespace pellmire {

namespace {

using engine::TextAnchor;
using layout::kFill;
using layout::kRound;
using layout::LayoutNode;
using layout::NodeKind;
using layout::Part;
using S = PowerUpPanelSlot;
using W = PowerUpPanelWidget;

// The tables keep one node to a line or two, as a table reads.
// clang-format off

// The counters over the rows: bricks broken and charges on one line, the
// next threshold under them, how charges are earned at the bottom.
constexpr std::array<LayoutNode, 5> kInfo = {{
    {.id = W::Info, .name = "Info", .parent = W::Card, .slot = S::Info, .kind = NodeKind::Group},
    {.id = W::BricksCount, .name = "BricksCount", .parent = W::Info, .kind = NodeKind::Label,
     .box = Part(0.01f, 0, 0.55f, 0.26f), .color = ColorToken::Text, .fontSize = 34,
     .align = TextAnchor::MiddleLeft},
    {.id = W::PowerUpsCount, .name = "PowerUpsCount", .parent = W::Info, .kind = NodeKind::Label,
     .box = Part(0.57f, 0, 0.99f, 0.26f), .color = ColorToken::Gold, .fontSize = 34,
     .align = TextAnchor::MiddleRight},
    {.id = W::NextPowerUpAt, .name = "NextPowerUp", .parent = W::Info, .kind = NodeKind::Label,
     .box = Part(0.01f, 0.28f, 0.99f, 0.50f), .color = ColorToken::BodyText, .fontSize = 30,
     .align = TextAnchor::MiddleLeft},
    {.id = W::Tip, .name = "Tip", .parent = W::Info, .kind = NodeKind::Label,
     .box = Part(0.01f, 0.53f, 0.99f, 1), .color = ColorToken::MutedText, .fontSize = 26,
     .align = TextAnchor::UpperLeft},
}};

// A power-up's row: its picture, name and duration on top, the description
// under them, the use button on the right; the mask covers it all while the
// power-up cannot be used (it lets the press through to a button that then
// does nothing).
constexpr std::array<LayoutNode, 8> kRow = {{
    {.id = W::Row, .name = "Row", .parent = W::Card, .slot = S::Row, .kind = NodeKind::Card,
     .color = ColorToken::UpgradeRow, .radius = 18},
    {.id = W::RowIcon, .name = "Icon", .parent = W::Row, .kind = NodeKind::Image,
     .box = Part(0.01f, 0.12f, 0.13f, 0.88f),
     .radius = kRound, .square = true},
    {.id = W::RowName, .name = "Name", .parent = W::Row, .kind = NodeKind::Label,
     .box = Part(0.15f, 0.04f, 0.46f, 0.40f), .color = ColorToken::Text, .fontSize = 32,
     .align = TextAnchor::MiddleLeft},
    {.id = W::RowDuration, .name = "Duration", .parent = W::Row, .kind = NodeKind::Label,
     .box = Part(0.47f, 0.04f, 0.78f, 0.40f), .color = ColorToken::Gold, .fontSize = 26,
     .align = TextAnchor::MiddleRight},
    {.id = W::RowDesc, .name = "Desc", .parent = W::Row, .kind = NodeKind::Label,
     .box = Part(0.15f, 0.42f, 0.78f, 0.96f), .color = ColorToken::MutedText, .fontSize = 24,
     .align = TextAnchor::UpperLeft},
    {.id = W::RowUse, .name = "Use", .parent = W::Row, .kind = NodeKind::Button,
     .box = Part(0.80f, 0.18f, 0.985f, 0.82f), .color = ColorToken::ButtonGreen, .radius = 16},
    {.id = W::RowUseLabel, .name = "Label", .parent = W::RowUse, .kind = NodeKind::Label,
     .box = kFill.Inset(6), .color = ColorToken::Text, .fontSize = 30},
    {.id = W::RowMask, .name = "Mask", .parent = W::Row, .kind = NodeKind::Image,
     .color = ColorToken::UnusableMask, .radius = 18},
}};

// The two video offers: the longer power-ups with what they give over their
// button, and the doubled Demon Core. Each button carries the video mark the
// reward offers use, on its left beside the words.
constexpr layout::Box kVideoMark = Part(0.02f, 0.12f, 0.16f, 0.88f);
constexpr layout::Box kVideoLabel = Part(0.16f, 0.04f, 0.98f, 0.96f);
constexpr std::array<LayoutNode, 9> kOffers = {{
    {.id = W::AddDurOffer, .name = "AddDurOffer", .parent = W::Card, .slot = S::AddDurOffer,
     .kind = NodeKind::Group},
    {.id = W::AddDurTip, .name = "Tip", .parent = W::AddDurOffer, .kind = NodeKind::Label,
     .box = Part(0, 0, 1, 0.46f), .color = ColorToken::MutedText, .fontSize = 24,
     .align = TextAnchor::LowerCenter},
    {.id = W::AddDurButton, .name = "Button", .parent = W::AddDurOffer, .kind = NodeKind::Button,
     .box = Part(0, 0.52f, 1, 1), .color = ColorToken::ButtonBlue, .radius = 18},
    {.id = W::AddDurLabel, .name = "Label", .parent = W::AddDurButton, .kind = NodeKind::Label,
     .box = kVideoLabel, .color = ColorToken::Text, .fontSize = 30},
    {.id = W::AddDurVideo, .name = "Icon", .parent = W::AddDurButton, .kind = NodeKind::Image,
     .box = kVideoMark, .color = ColorToken::White, .square = true},
    {.id = W::DemonCoreOffer, .name = "DemonCoreOffer", .parent = W::Card,
     .slot = S::DemonCoreOffer, .kind = NodeKind::Group},
    {.id = W::DemonCoreButton, .name = "Button", .parent = W::DemonCoreOffer,
     .kind = NodeKind::Button, .box = Part(0, 0.52f, 1, 1), .color = ColorToken::ButtonBlue,
     .radius = 18},
    {.id = W::DemonCoreLabel, .name = "Label", .parent = W::DemonCoreButton,
     .kind = NodeKind::Label, .box = kVideoLabel, .color = ColorToken::Text, .fontSize = 30},
    {.id = W::DemonCoreVideo, .name = "Icon", .parent = W::DemonCoreButton,
     .kind = NodeKind::Image, .box = kVideoMark, .color = ColorToken::White, .square = true},
}};

// clang-format on

constexpr auto kPortrait = layout::Join(DialogFrameNodes(), kInfo, kRow, kOffers);

// Landscape: the counters stand in a narrow column, one a line; an offer
// is wide and short, its tip beside its button.
constexpr std::array<LayoutNode, W::Count> Landscape() {
  std::array<LayoutNode, W::Count> t = kPortrait;
  t[W::BricksCount].box = Part(0.01f, 0, 0.99f, 0.17f);
  t[W::PowerUpsCount].box = Part(0.01f, 0.19f, 0.99f, 0.36f);
  t[W::PowerUpsCount].align = TextAnchor::MiddleLeft;
  t[W::NextPowerUpAt].box = Part(0.01f, 0.38f, 0.99f, 0.55f);
  t[W::Tip].box = Part(0.01f, 0.58f, 0.99f, 1);
  t[W::AddDurTip].box = Part(0, 0, 0.48f, 1);
  t[W::AddDurTip].align = TextAnchor::MiddleLeft;
  t[W::AddDurButton].box = Part(0.50f, 0.1f, 1, 0.9f);
  t[W::DemonCoreButton].box = Part(0.50f, 0.1f, 1, 0.9f);
  return t;
}
constexpr std::array<LayoutNode, W::Count> kLandscape = Landscape();

static_assert(kPortrait.size() == W::Count);
static_assert(layout::ValidTable(kPortrait));
static_assert(layout::ValidTable(kLandscape));
static_assert(layout::SameWidgets(kPortrait, kLandscape));

}  // namespace

layout::Table PowerUpPanelNodes(bool landscape) {
  return landscape ? layout::Table(kLandscape) : layout::Table(kPortrait);
}

}  // namespace pellmire
