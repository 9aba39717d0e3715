#include "ui/layout/boss_panel_nodes.h"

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
using T = BossTreePart;
using W = BossPanelWidget;

// clang-format off

// One tree's column in `box` of the card: the kind's name over its four
// skills, first at the top. The tile's colour is the rules' (normal,
// selected, owned).
constexpr std::array<LayoutNode, T::Count> TreeNodes(int tree, Box box) {
  const int first = W::Tree + tree * T::Count;
  std::array<LayoutNode, T::Count> out{{
      {.id = first + T::Group, .name = "Tree", .parent = W::Body, .kind = NodeKind::Group,
       .box = box},
      {.id = first + T::Head, .name = "Head", .parent = first + T::Group,
       .kind = NodeKind::Label, .box = Part(0, 0, 1, 0.16f), .color = ColorToken::MutedText,
       .fontSize = 24},
  }};
  for (int i = 0; i < T::kItems; ++i) {
    const int button = first + T::Item + T::kItemParts * i;
    const auto at = static_cast<std::size_t>(T::Item + T::kItemParts * i);
    const float top = 0.18f + 0.205f * static_cast<float>(i);
    // The picture left of the price and the mark, the short name under them.
    out[at] =
        {.id = button, .name = "Item", .parent = first + T::Group, .kind = NodeKind::Button,
         .box = Part(0.05f, top, 0.95f, top + 0.18f), .edge = ColorToken::RowEdge,
         .edgeWidth = 2, .radius = 14};
    out[at + T::ItemCost] =
        {.id = button + T::ItemCost, .name = "Label", .parent = button, .kind = NodeKind::Number,
         .box = Part(0.56f, 0.02f, 0.98f, 0.44f), .color = ColorToken::Text, .fontSize = 26,
         .textShadow = true};
    out[at + T::ItemIcon] =
        {.id = button + T::ItemIcon, .name = "Icon", .parent = button, .kind = NodeKind::Image,
         .box = Part(0.06f, 0.05f, 0.56f, 0.60f), .color = ColorToken::White, .square = true};
    out[at + T::ItemName] =
        {.id = button + T::ItemName, .name = "Name", .parent = button, .kind = NodeKind::Label,
         .box = Part(0.03f, 0.60f, 0.97f, 0.97f), .color = ColorToken::Text, .fontSize = 22,
         .textShadow = true};
    out[at + T::ItemMark] =
        {.id = button + T::ItemMark, .name = "Mark", .parent = button, .kind = NodeKind::Image,
         .box = Part(0.62f, 0.40f, 0.92f, 0.62f), .color = ColorToken::White, .square = true};
  }
  return out;
}

// Columns are 0.15 wide and step by 0.1583, so tree 5 spans 0.8165 to 0.9665. They end at 0.50 of
// the body's height, just above the selected skill's text at 0.51.
constexpr Box TreeBox(int tree) {
  const float left = 0.025f + 0.1583f * static_cast<float>(tree);
  return Part(left, 0.06f, left + 0.15f, 0.50f);
}

// The skill points over the trees; under them the selected skill's text, its
// price and the learn button; then the fight's row.
constexpr std::array<LayoutNode, 2> kHead = {{
    {.id = W::Body, .name = "Body", .parent = W::Card, .kind = NodeKind::Group,
     .box = {.topOffset = kDialogHeadHeight}},
    {.id = W::SkillPoint, .name = "SkillPoint", .parent = W::Body, .kind = NodeKind::Label,
     .box = Part(0.04f, 0, 0.96f, 0.05f), .color = ColorToken::Gold, .fontSize = 32},
}};

constexpr std::array<LayoutNode, 13> kSkillAndFight = {{
    {.id = W::SkillDesc, .name = "SkillDesc", .parent = W::Body, .kind = NodeKind::Label,
     .box = Part(0.04f, 0.51f, 0.96f, 0.60f), .color = ColorToken::BodyText, .fontSize = 30},
    {.id = W::CostText, .name = "Cost", .parent = W::Body, .kind = NodeKind::Label,
     .box = Part(0.04f, 0.61f, 0.60f, 0.675f), .color = ColorToken::MutedText, .fontSize = 28,
     .align = TextAnchor::MiddleLeft},
    {.id = W::BuyButton, .name = "BuyButton", .parent = W::Body, .kind = NodeKind::Button,
     .box = Part(0.62f, 0.61f, 0.96f, 0.675f), .radius = 20},
    {.id = W::BuyLabel, .name = "Label", .parent = W::BuyButton, .kind = NodeKind::Label,
     .box = kFill.Inset(6), .color = ColorToken::Text, .fontSize = 34, .textShadow = true},
    {.id = W::FightRow, .name = "Fight", .parent = W::Body, .kind = NodeKind::Card,
     .box = Part(0.03f, 0.69f, 0.97f, 0.985f), .color = ColorToken::UpgradeRow, .radius = 18},
    // The next boss's own picture beside its level and the tip.
    {.id = W::FightBossIcon, .name = "BossIcon", .parent = W::FightRow, .kind = NodeKind::Image,
     .box = Part(0.03f, 0.05f, 0.21f, 0.51f), .color = ColorToken::White, .square = true},
    {.id = W::BossLevel, .name = "BossLevel", .parent = W::FightRow, .kind = NodeKind::Number,
     .box = Part(0.23f, 0.04f, 0.96f, 0.20f), .color = ColorToken::Gold, .fontSize = 38},
    {.id = W::FightTip, .name = "Tip", .parent = W::FightRow, .kind = NodeKind::Label,
     .box = Part(0.23f, 0.22f, 0.96f, 0.50f), .color = ColorToken::BodyText, .fontSize = 28},
    {.id = W::FightBar, .name = "Price", .parent = W::FightRow, .kind = NodeKind::Image,
     .box = Part(0.04f, 0.56f, 0.52f, 0.92f), .color = ColorToken::PriceButton,
     .edge = ColorToken::PriceButtonEdge, .edgeWidth = 2, .radius = 14},
    {.id = W::FightBarFill, .name = "Bar", .parent = W::FightBar, .kind = NodeKind::Bar,
     .radius = 14},
    {.id = W::FightCost, .name = "Cost", .parent = W::FightBar, .kind = NodeKind::Number,
     .box = Part(0.04f, 0.06f, 0.96f, 0.94f), .color = ColorToken::Text, .fontSize = 32,
     .textShadow = true},
    {.id = W::FightButton, .name = "FightButton", .parent = W::FightRow,
     .kind = NodeKind::Button, .box = Part(0.56f, 0.56f, 0.96f, 0.92f),
     .color = ColorToken::ButtonRed, .radius = 20},
    {.id = W::FightLabel, .name = "Label", .parent = W::FightButton, .kind = NodeKind::Label,
     .box = kFill.Inset(6), .color = ColorToken::Text, .fontSize = 40, .textShadow = true},
}};

// clang-format on

constexpr auto kBossPanel =
    layout::Join(DialogFrameNodes(), kHead, TreeNodes(0, TreeBox(0)), TreeNodes(1, TreeBox(1)),
                 TreeNodes(2, TreeBox(2)), TreeNodes(3, TreeBox(3)), TreeNodes(4, TreeBox(4)),
                 TreeNodes(5, TreeBox(5)), kSkillAndFight);
// After the frame's DialogWidget::Count rows come 2 + 6 * 10 + 12 = 74 more. Raising kTrees
// without another TreeNodes call fails here.
static_assert(kBossPanel.size() == W::Count);
static_assert(layout::ValidTable(kBossPanel));

// Landscape: a wide card with the six trees over its whole height on the
// left and the selected skill and the fight on the right. On the portrait
// card squeezed into a landscape screen's height the tiles came out about
// 90 x 45 px, their pictures about 20 px and the marks about 8 px.
constexpr Box LandscapeTreeBox(int tree) {
  const float left = 0.012f + 0.0975f * static_cast<float>(tree);
  return Part(left, 0.07f, left + 0.093f, 1);
}

constexpr std::array<LayoutNode, W::Count> Landscape() {
  std::array<LayoutNode, W::Count> t = kBossPanel;
  t[W::SkillPoint].box = Part(0.012f, 0, 0.59f, 0.06f);
  for (int tree = 0; tree < W::kTrees; ++tree) {
    const int first = W::Tree + tree * T::Count;
    t[static_cast<std::size_t>(first + T::Group)].box = LandscapeTreeBox(tree);
    // The check or the lock as a badge at the picture's corner, large
    // enough to read at a glance on the taller tiles.
    for (int i = 0; i < T::kItems; ++i) {
      const auto mark = static_cast<std::size_t>(first + T::Item + T::kItemParts * i + T::ItemMark);
      t[mark].box = Part(0.57f, 0.34f, 0.95f, 0.64f);
    }
  }
  t[W::SkillDesc].box = Part(0.61f, 0.02f, 0.98f, 0.30f);
  t[W::CostText].box = Part(0.61f, 0.32f, 0.79f, 0.41f);
  t[W::BuyButton].box = Part(0.80f, 0.32f, 0.98f, 0.41f);
  t[W::FightRow].box = Part(0.60f, 0.45f, 0.985f, 0.985f);
  return t;
}
constexpr auto kBossPanelLandscape = Landscape();
static_assert(layout::ValidTable(kBossPanelLandscape));
static_assert(layout::SameWidgets(kBossPanel, kBossPanelLandscape));

}  // namespace

layout::Table BossPanelNodes(bool landscape) {
  return landscape ? layout::Table(kBossPanelLandscape) : layout::Table(kBossPanel);
}

}  // namespace pellmire
