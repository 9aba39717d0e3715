#include "ui/layout/setting_panel_nodes.h"

#include <array>

#include "ui/layout/dialog_nodes.h"
#include "ui/layout/setting_panel_ids.h"

namespace pellmire {

namespace {

using engine::TextAnchor;
using layout::kFill;
using layout::kRound;
using layout::LayoutNode;
using layout::NodeKind;
using layout::Part;
using S = SettingPanelSlot;
using W = SettingPanelWidget;

// clang-format off
// A control's picture: a square at its left end; its label takes the rest.
constexpr float kControlIconSide = 66;
constexpr float kControlIconInset = 16;

constexpr std::array<LayoutNode, 7> kBody = {{
    {.id = W::GameName, .name = "GameName", .parent = W::Card, .slot = S::GameName,
     .kind = NodeKind::Label, .color = ColorToken::MutedText, .fontSize = 32},
    // A language button shows the language's own name; the gold bar under it
    // marks the language in use.
    {.id = W::Language, .name = "Language", .parent = W::Card, .slot = S::Language,
     .kind = NodeKind::Button, .color = ColorToken::ButtonBlue, .radius = 24},
    {.id = W::LanguageLabel, .name = "Label", .parent = W::Language, .kind = NodeKind::Label,
     .box = Part(0, 0, 1, 0.80f).Inset(8), .color = ColorToken::Text, .fontSize = 36,
     .textShadow = true},
    {.id = W::LanguageMark, .name = "Mark", .parent = W::Language, .kind = NodeKind::Image,
     .box = Part(0.25f, 0.80f, 0.75f, 0.90f), .color = ColorToken::Gold, .radius = kRound},
    // A switch or a link: its colour is the rules' (a switch that is on is green).
    {.id = W::Control, .name = "Control", .parent = W::Card, .slot = S::Control,
     .kind = NodeKind::Button, .radius = 24},
    {.id = W::ControlLabel, .name = "Label", .parent = W::Control, .kind = NodeKind::Label,
     .box = {.leftOffset = kControlIconInset + kControlIconSide + 8, .topOffset = 10,
             .rightOffset = -10, .bottomOffset = -10},
     .color = ColorToken::Text, .fontSize = 36, .minFontSize = 22, .textShadow = true},
    {.id = W::ControlIcon, .name = "Icon", .parent = W::Control, .kind = NodeKind::Image,
     .box = {.top = 0.5f, .right = 0, .bottom = 0.5f, .leftOffset = kControlIconInset,
             .topOffset = -kControlIconSide / 2,
             .rightOffset = kControlIconInset + kControlIconSide,
             .bottomOffset = kControlIconSide / 2},
     .color = ColorToken::White},
}};
// clang-format on

constexpr auto kTable = layout::Join(DialogFrameNodes(), kBody);
static_assert(kTable.size() == W::Count);
static_assert(layout::ValidTable(kTable));

}  // namespace

layout::Table SettingPanelNodes() {
  return kTable;
}

}  // namespace pellmire
