/*
 * Builds the prestige panel's layout as one table put together at compile time, which the single
 * public function hands out. Join strings the pieces in the order of the widget ids: the shared
 * dialog frame, the head, five rows made by one function from a row number and a box, then the
 * claim dialog. Nodes name their parent by id, and a child's box is given in fractions of its
 * parent's. The claim dialog's dim has no parent, so that dialog hangs outside the panel's card
 * and its boxes do not depend on it.
 */
#include "ui/layout/prestige_panel_nodes.h"

#include <array>

#include "ui/layout/dialog_nodes.h"

namespace pellmire {

namespace {

using engine::TextAnchor;
using layout::Box;
using layout::kFill;
using layout::LayoutNode;
using layout::NodeKind;
using layout::Part;
using P = PrestigeRowPart;
using W = PrestigePanelWidget;

// clang-format off

// One upgrade's row in `box` of the card: its text on the left, the price
// button on the right.
constexpr std::array<LayoutNode, P::Count> RowNodes(int row, Box box) {
  // Each row owns a run of P::Count ids, so row 2 starts at W::Row + 10 and its Price is W::Row +
  // 14. Code that looks up a row's widget has to use the same sum.
  const int first = W::Row + row * P::Count;
  // The parts stand in the order of their PrestigeRowPart offsets, each parent before its
  // children. Only the group takes `box`; the rest are fractions of the group or the button, so
  // moving a row moves all its parts. The text ends at 0.64 and the button starts at 0.66, which
  // keeps long text off the button.
  return {{
      {.id = first + P::Group, .name = "Row", .parent = W::Card, .kind = NodeKind::Card,
       .box = box, .color = ColorToken::UpgradeRow, .radius = 18},
      {.id = first + P::Desc, .name = "Desc", .parent = first + P::Group, .kind = NodeKind::Label,
       .box = Part(0.03f, 0.08f, 0.64f, 0.92f), .color = ColorToken::Text, .fontSize = 30,
       .align = TextAnchor::MiddleLeft},
      {.id = first + P::Button, .name = "BuyButton", .parent = first + P::Group,
       .kind = NodeKind::Button, .box = Part(0.66f, 0.16f, 0.98f, 0.84f),
       .color = ColorToken::PriceButton, .edge = ColorToken::PriceButtonEdge, .edgeWidth = 2,
       .radius = 14},
      {.id = first + P::Bar, .name = "Bar", .parent = first + P::Button, .kind = NodeKind::Bar,
       .radius = 14},
      {.id = first + P::Price, .name = "Price", .parent = first + P::Button,
       .kind = NodeKind::Number, .box = Part(0.04f, 0.06f, 0.96f, 0.94f),
       .color = ColorToken::Text, .fontSize = 30, .textShadow = true},
  }};
}

constexpr Box RowBox(int row) {
  // Rows start below the claim buttons, which end at 0.43 of the card, and step down by 0.105. Row
  // 0 covers 0.455 to 0.55 and row 4 covers 0.875 to 0.97; a sixth row would end at 1.075, past
  // the card's bottom, so adding one means a smaller step and height.
  const float top = 0.455f + 0.105f * static_cast<float>(row);
  // The height, 0.095, is less than the step, which leaves a gap of 0.01 of the card between
  // neighbouring rows.
  return Part(0.03f, top, 0.97f, top + 0.095f);
}

// Over the rows: the tip, the gold of the run and the spendable gold, the
// claim and how-it-works buttons.
constexpr std::array<LayoutNode, 8> kHead = {{
    {.id = W::Tip, .name = "Tip", .parent = W::Card, .kind = NodeKind::Label,
     .box = Part(0.04f, 0.105f, 0.96f, 0.19f), .color = ColorToken::BodyText, .fontSize = 28},
    {.id = W::NextGold, .name = "NextGold", .parent = W::Card, .kind = NodeKind::Label,
     .box = Part(0.04f, 0.195f, 0.96f, 0.24f), .color = ColorToken::MutedText, .fontSize = 28},
    {.id = W::ClaimGold, .name = "ClaimGold", .parent = W::Card, .kind = NodeKind::Label,
     .box = Part(0.04f, 0.245f, 0.49f, 0.30f), .color = ColorToken::Gold, .fontSize = 32},
    {.id = W::CanUseGold, .name = "CanUseGold", .parent = W::Card, .kind = NodeKind::Label,
     .box = Part(0.51f, 0.245f, 0.96f, 0.30f), .color = ColorToken::Gold, .fontSize = 32},
    {.id = W::ClaimButton, .name = "ClaimButton", .parent = W::Card, .kind = NodeKind::Button,
     .box = Part(0.04f, 0.32f, 0.49f, 0.43f), .color = ColorToken::ButtonGreen, .radius = 20},
    {.id = W::ClaimLabel, .name = "Label", .parent = W::ClaimButton, .kind = NodeKind::Label,
     .box = kFill.Inset(8), .color = ColorToken::Text, .fontSize = 40, .textShadow = true},
    {.id = W::IntroButton, .name = "IntroButton", .parent = W::Card, .kind = NodeKind::Button,
     .box = Part(0.51f, 0.32f, 0.96f, 0.43f), .color = ColorToken::ButtonBlue, .radius = 20},
    {.id = W::IntroLabel, .name = "Label", .parent = W::IntroButton, .kind = NodeKind::Label,
     .box = kFill.Inset(8), .color = ColorToken::Text, .fontSize = 34, .textShadow = true},
}};

// The claim dialog: its own dim and card in the middle of the screen, the
// question, the benefit of the video, and the row of Cancel, Claim and the
// video's button (Cancel alone, in the middle, when there is no gold).
constexpr std::array<LayoutNode, 12> kDialog = {{
    {.id = W::DialogDim, .name = "DialogDim", .kind = NodeKind::Backdrop,
     .color = ColorToken::Dim},
    {.id = W::DialogCard, .name = "DialogCard", .parent = W::DialogDim, .kind = NodeKind::Card,
     .box = Part(0.04f, 0.32f, 0.96f, 0.68f), .color = ColorToken::CardTop,
     .gradientBottom = ColorToken::CardBottom, .edge = ColorToken::CardEdge, .edgeWidth = 3,
     .radius = 40},
    {.id = W::DialogText, .name = "Text", .parent = W::DialogCard, .kind = NodeKind::Label,
     .box = Part(0.06f, 0.06f, 0.94f, 0.42f), .color = ColorToken::Text, .fontSize = 36},
    {.id = W::AdTip, .name = "AdTip", .parent = W::DialogCard, .kind = NodeKind::Label,
     .box = Part(0.06f, 0.44f, 0.94f, 0.62f), .color = ColorToken::Gold, .fontSize = 30},
    {.id = W::DialogButtons, .name = "Buttons", .parent = W::DialogCard,
     .kind = NodeKind::ButtonRow, .box = Part(0.04f, 0.68f, 0.96f, 0.92f), .spacing = 24},
    {.id = W::Cancel, .name = "CancelBtn", .parent = W::DialogCard, .kind = NodeKind::Button,
     .box = Part(0.04f, 0.68f, 0.31f, 0.92f), .color = ColorToken::ButtonRed, .radius = 20,
     .row = W::DialogButtons},
    {.id = W::CancelLabel, .name = "Label", .parent = W::Cancel, .kind = NodeKind::Label,
     .box = kFill.Inset(6), .color = ColorToken::Text, .fontSize = 32, .textShadow = true},
    {.id = W::Confirm, .name = "ConfirmBtn", .parent = W::DialogCard, .kind = NodeKind::Button,
     .box = Part(0.34f, 0.68f, 0.61f, 0.92f), .color = ColorToken::ButtonGreen, .radius = 20,
     .row = W::DialogButtons},
    {.id = W::ConfirmLabel, .name = "Label", .parent = W::Confirm, .kind = NodeKind::Label,
     .box = kFill.Inset(6), .color = ColorToken::Text, .fontSize = 32, .textShadow = true},
    {.id = W::Ad, .name = "AdBtn", .parent = W::DialogCard, .kind = NodeKind::Button,
     .box = Part(0.64f, 0.68f, 0.96f, 0.92f), .color = ColorToken::ButtonBlue, .radius = 20,
     .row = W::DialogButtons},
    {.id = W::AdLabel, .name = "Label", .parent = W::Ad, .kind = NodeKind::Label,
     .box = Part(0.25f, 0.04f, 0.97f, 0.96f), .color = ColorToken::Text, .fontSize = 28,
     .textShadow = true},
    {.id = W::AdVideo, .name = "Icon", .parent = W::Ad, .kind = NodeKind::Image,
     .box = Part(0.03f, 0.18f, 0.25f, 0.82f), .color = ColorToken::White, .square = true},
}};

// clang-format on

constexpr auto kPrestige =
    layout::Join(DialogFrameNodes(), kHead, RowNodes(0, RowBox(0)), RowNodes(1, RowBox(1)),
                 RowNodes(2, RowBox(2)), RowNodes(3, RowBox(3)), RowNodes(4, RowBox(4)), kDialog);
// The Join above spells out its rows by hand while W::Count follows kRows. Raising kRows to 6 adds
// five ids, and this stops the build until RowNodes(5, RowBox(5)) is joined too.
static_assert(kPrestige.size() == W::Count);
// The size alone would not notice a row joined twice in place of another, so the table also goes
// through the layout's own check while compiling.
static_assert(layout::ValidTable(kPrestige));

}  // namespace

layout::Table PrestigePanelNodes() {
  // The table is a constant at namespace scope, so its storage lasts as long as the program.
  return kPrestige;
}

}  // namespace pellmire
