#include "ui/layout/upgrades_panel_nodes.h"

#include <array>

#include "ui/layout/dialog_nodes.h"

namespace pellmire {

namespace {

using engine::TextAnchor;
using layout::Box;
using layout::kFill;
using layout::kRound;
using layout::LayoutNode;
using layout::NodeKind;
using layout::Part;
using P = UpgradePart;
using S = UpgradesPanelSlot;
using W = UpgradesPanelWidget;

// The tables keep one node to a line or two, as a table reads.
// clang-format off

// One upgrade in `box` of its row: the name on the left and the value on the
// right of one line (apart, so that "Extra balls" never runs into "4>>5"),
// the price button under them.
constexpr std::array<LayoutNode, P::Count> UpgradeNodes(int first, int row, Box box) {
  return {{
      {.id = first + P::Group, .name = "Upgrade", .parent = row, .kind = NodeKind::Group,
       .box = box},
      // The speed's name carries the limit's mark, a size tag of 22 units:
      // the name never shrinks below 26, so the mark never below 20.
      {.id = first + P::Name, .name = "AttName", .parent = first + P::Group,
       .kind = NodeKind::Label, .box = Part(0, 0, 0.46f, 0.44f), .color = ColorToken::MutedText,
       .fontSize = 28, .minFontSize = 26, .align = TextAnchor::MiddleLeft},
      {.id = first + P::Value, .name = "AttChange", .parent = first + P::Group,
       .kind = NodeKind::Number, .box = Part(0.48f, 0, 1, 0.44f), .color = ColorToken::Text,
       .fontSize = 30, .align = TextAnchor::MiddleRight},
      {.id = first + P::Button, .name = "UpgradeButton", .parent = first + P::Group,
       .kind = NodeKind::Button, .box = Part(0, 0.48f, 1, 1), .color = ColorToken::PriceButton,
       .edge = ColorToken::PriceButtonEdge, .edgeWidth = 2, .radius = 14},
      {.id = first + P::Bar, .name = "Bar", .parent = first + P::Button, .kind = NodeKind::Bar,
       .radius = 14},
      {.id = first + P::Price, .name = "Price", .parent = first + P::Button,
       .kind = NodeKind::Number, .box = Part(0.04f, 0.06f, 0.96f, 0.94f),
       .color = ColorToken::Text, .fontSize = 30, .textShadow = true},
  }};
}

// A ball kind's row: a strip with the ball, its name and count and the
// delete button, and under it the second stat and the power side by side.
constexpr std::array<LayoutNode, 5> kRowHead = {{
    {.id = W::Row, .name = "Row", .parent = W::Card, .slot = S::Row, .kind = NodeKind::Card,
     .color = ColorToken::UpgradeRow, .radius = 18},
    // The ball's own picture (a disc of its colour when the picture is missing).
    {.id = W::RowIcon, .name = "Icon", .parent = W::Row, .kind = NodeKind::Image,
     .box = Part(0.012f, 0.05f, 0.075f, 0.33f), .radius = kRound, .square = true},
    {.id = W::RowName, .name = "Name", .parent = W::Row, .kind = NodeKind::Label,
     .box = Part(0.09f, 0.03f, 0.60f, 0.35f), .color = ColorToken::Text, .fontSize = 30,
     .align = TextAnchor::MiddleLeft},
    // Yellow, then red while it waits for the second press: the rules' colours.
    {.id = W::RowDelete, .name = "Delete", .parent = W::Row, .kind = NodeKind::Button,
     .box = Part(0.62f, 0.05f, 0.988f, 0.33f), .radius = 14},
    {.id = W::RowDeleteLabel, .name = "Label", .parent = W::RowDelete, .kind = NodeKind::Label,
     .box = kFill.Inset(6), .color = ColorToken::DarkInk, .fontSize = 28},
}};

constexpr std::array<LayoutNode, 1> kGlobalHead = {{
    {.id = W::GlobalRow, .name = "GlobalRow", .parent = W::Card, .slot = S::GlobalRow,
     .kind = NodeKind::Card, .color = ColorToken::UpgradeRow, .radius = 18},
}};

// clang-format on

constexpr auto kUpgrades =
    layout::Join(DialogFrameNodes(), kRowHead,
                 UpgradeNodes(W::SecondStat, W::Row, Part(0.012f, 0.39f, 0.49f, 0.95f)),
                 UpgradeNodes(W::Power, W::Row, Part(0.51f, 0.39f, 0.988f, 0.95f)), kGlobalHead,
                 UpgradeNodes(W::TapDamage, W::GlobalRow, Part(0.012f, 0.1f, 0.49f, 0.9f)),
                 UpgradeNodes(W::Lasers, W::GlobalRow, Part(0.51f, 0.1f, 0.988f, 0.9f)));
static_assert(kUpgrades.size() == W::Count);
static_assert(layout::ValidTable(kUpgrades));

}  // namespace

layout::Table UpgradesPanelNodes() {
  return kUpgrades;
}

}  // namespace pellmire
