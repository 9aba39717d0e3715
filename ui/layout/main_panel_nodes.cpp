#include "ui/layout/main_panel_nodes.h"

namespace pellmire {

namespace {

using engine::TextAnchor;
using layout::kFill;
using layout::kRound;
using layout::LayoutNode;
using layout::NodeKind;
using layout::Part;
using S = MainPanelSlot;
using W = MainPanelWidget;

// The tables keep one node to a line or two, as a table reads.
// clang-format off
constexpr std::array<LayoutNode, W::Count> kPortrait = {{
    // The texts over the play area.
    {.id = W::LevelText, .name = "Level", .slot = S::Level, .kind = NodeKind::Label,
     .color = ColorToken::Text, .fontSize = 46, .align = TextAnchor::MiddleLeft},
    {.id = W::MoneyText, .name = "Money", .slot = S::Money, .kind = NodeKind::Number,
     .color = ColorToken::Gold, .fontSize = 66, .align = TextAnchor::MiddleCenter,
     .textShadow = true},
    {.id = W::BlackBrickText, .name = "BlackBricks", .slot = S::BlackBricks,
     .kind = NodeKind::Number, .color = ColorToken::BlackBrickCount, .fontSize = 36,
     .align = TextAnchor::MiddleLeft},
    // "BALLS" over "12/30", red at the limit: the rules' colour.
    {.id = W::BallCountText, .name = "Balls", .slot = S::BallCount, .kind = NodeKind::Number,
     .fontSize = 40, .align = TextAnchor::MiddleRight},

    // A running power-up: its picture, its name and the seconds it has left.
    {.id = W::Badge, .name = "Badge", .slot = S::Badge, .kind = NodeKind::Image,
     .color = ColorToken::Badge, .radius = 14},
    {.id = W::BadgeIcon, .name = "Icon", .parent = W::Badge, .kind = NodeKind::Image,
     .box = Part(0.02f, 0.08f, 0.20f, 0.92f), .color = ColorToken::White, .square = true},
    {.id = W::BadgeName, .name = "Name", .parent = W::Badge, .kind = NodeKind::Label,
     .box = Part(0.21f, 0.04f, 0.68f, 0.96f), .color = ColorToken::Text, .fontSize = 28,
     .align = TextAnchor::MiddleLeft},
    {.id = W::BadgeTime, .name = "Time", .parent = W::Badge, .kind = NodeKind::Number,
     .box = Part(0.70f, 0.04f, 0.95f, 0.96f), .color = ColorToken::Gold, .fontSize = 28,
     .align = TextAnchor::MiddleRight},

    // A ball row of the shop: a tall card with the ball on top, its name,
    // the count in the corner and the price at the bottom. The whole card is
    // the buy button; holding it shows the ball's popup.
    {.id = W::Row, .name = "BallRow", .slot = S::BallRow, .kind = NodeKind::HoldButton,
     .color = ColorToken::RowCard, .edge = ColorToken::RowEdge, .edgeWidth = 2, .radius = 18},
    {.id = W::RowIcon, .name = "Icon", .parent = W::Row, .kind = NodeKind::Image,
     .box = Part(0.2f, 0.07f, 0.8f, 0.42f),
     .radius = kRound, .square = true},
    {.id = W::RowName, .name = "Name", .parent = W::Row, .kind = NodeKind::Label,
     .box = Part(0.04f, 0.45f, 0.96f, 0.67f), .color = ColorToken::Text, .fontSize = 26},
    {.id = W::RowCount, .name = "Count", .parent = W::Row, .kind = NodeKind::Number,
     .box = Part(0.74f, 0.03f, 0.96f, 0.22f), .color = ColorToken::Gold, .fontSize = 30,
     .align = TextAnchor::MiddleRight},
    {.id = W::RowPriceBack, .name = "PriceBg", .parent = W::Row, .kind = NodeKind::Image,
     .box = Part(0.06f, 0.70f, 0.94f, 0.94f), .radius = 12},
    {.id = W::RowPrice, .name = "Price", .parent = W::RowPriceBack, .kind = NodeKind::Number,
     .box = Part(0.05f, 0.08f, 0.95f, 0.92f), .color = ColorToken::Text, .fontSize = 30},

    // The buttons that open the other panels: the panel's picture over its
    // name, so that the row reads at a glance and the word stays for clarity.
    {.id = W::SystemButton, .name = "SystemButton", .slot = S::SystemButton,
     .kind = NodeKind::Button, .color = ColorToken::ButtonNavy, .radius = 18},
    {.id = W::SystemButtonLabel, .name = "Label", .parent = W::SystemButton,
     .kind = NodeKind::Label, .box = {.top = 0.54f, .leftOffset = 10, .rightOffset = -10,
                                      .bottomOffset = -6},
     .color = ColorToken::Text, .fontSize = 34},
    {.id = W::SystemButtonIcon, .name = "Icon", .parent = W::SystemButton,
     .kind = NodeKind::Image, .box = Part(0, 0.07f, 1, 0.54f), .color = ColorToken::White,
     .square = true},
    {.id = W::ExitBoss, .name = "ExitBoss", .slot = S::ExitBoss, .kind = NodeKind::Button,
     .color = ColorToken::ButtonRed, .radius = 18},
    {.id = W::ExitBossLabel, .name = "Label", .parent = W::ExitBoss, .kind = NodeKind::Label,
     .box = kFill.Inset(10), .color = ColorToken::Text, .fontSize = 30},

    // The level-complete banner over the play area.
    {.id = W::Banner, .name = "Banner", .slot = S::Banner, .kind = NodeKind::Image,
     .color = ColorToken::BannerTop, .gradientBottom = ColorToken::BannerBottom, .radius = 24},
    {.id = W::BannerText, .name = "Text", .parent = W::Banner, .kind = NodeKind::Label,
     .box = Part(0.04f, 0.08f, 0.96f, 0.92f), .color = ColorToken::DarkInk, .fontSize = 36,
     .minFontSize = 22},

    // The popup of a held ball row: name, description, three stats.
    {.id = W::Info, .name = "BallInfo", .slot = S::BallInfo, .kind = NodeKind::Image,
     .color = ColorToken::InfoCard, .edge = ColorToken::Gold, .edgeWidth = 3, .radius = 20},
    {.id = W::InfoName, .name = "Name", .parent = W::Info, .kind = NodeKind::Label,
     .box = Part(0.05f, 0.04f, 0.95f, 0.22f), .color = ColorToken::Gold, .fontSize = 40,
     .align = TextAnchor::MiddleLeft},
    {.id = W::InfoDesc, .name = "Desc", .parent = W::Info, .kind = NodeKind::Label,
     .box = Part(0.05f, 0.24f, 0.95f, 0.50f), .color = ColorToken::MutedText, .fontSize = 28,
     .align = TextAnchor::UpperLeft},
    {.id = W::InfoAtt1, .name = "Att1", .parent = W::Info, .kind = NodeKind::Label,
     .box = Part(0.05f, 0.52f, 0.95f, 0.67f), .color = ColorToken::Text, .fontSize = 30,
     .align = TextAnchor::MiddleLeft},
    {.id = W::InfoAtt2, .name = "Att2", .parent = W::Info, .kind = NodeKind::Label,
     .box = Part(0.05f, 0.67f, 0.95f, 0.82f), .color = ColorToken::Text, .fontSize = 30,
     .align = TextAnchor::MiddleLeft},
    {.id = W::InfoAtt3, .name = "Att3", .parent = W::Info, .kind = NodeKind::Label,
     .box = Part(0.05f, 0.82f, 0.95f, 0.97f), .color = ColorToken::Text, .fontSize = 30,
     .align = TextAnchor::MiddleLeft},
}};
// clang-format on

// Landscape: one column of texts, all from the left edge, and wide ball rows
// with the ball on the left, name and count on top, the price below.
constexpr std::array<LayoutNode, W::Count> Landscape() {
  std::array<LayoutNode, W::Count> t = kPortrait;
  t[W::MoneyText].align = TextAnchor::MiddleLeft;
  t[W::BallCountText].align = TextAnchor::MiddleLeft;
  t[W::RowIcon].box = Part(0.03f, 0.2f, 0.27f, 0.8f);
  t[W::RowName].box = Part(0.30f, 0.06f, 0.78f, 0.48f);
  t[W::RowName].align = TextAnchor::MiddleLeft;
  t[W::RowCount].box = Part(0.80f, 0.06f, 0.95f, 0.48f);
  t[W::RowPriceBack].box = Part(0.30f, 0.54f, 0.95f, 0.90f);
  return t;
}
constexpr std::array<LayoutNode, W::Count> kLandscape = Landscape();

static_assert(layout::ValidTable(kPortrait));
static_assert(layout::ValidTable(kLandscape));
static_assert(layout::SameWidgets(kPortrait, kLandscape));

}  // namespace

layout::Table MainPanelNodes(bool landscape) {
  return landscape ? layout::Table(kLandscape) : layout::Table(kPortrait);
}

}  // namespace pellmire
