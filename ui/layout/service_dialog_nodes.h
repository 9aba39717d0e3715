#pragma once

#include <array>

#include "engine/core/math.h"
#include "ui/layout/dialog_ids.h"
#include "ui/layout/layout_node.h"

namespace pellmire {

// The tables of the panels on the interface service's canvas (the message
// box, a tip, the busy panel, the sponsor screen, the thank-you letter), in units of its 1080 x
// 1920 reference. Each draws on a card or pill of one fixed size, so each is placed once, when it
// is built.

// A dialog's row of two buttons along the bottom of its card, Cancel (blue)
// and OK (green) with their labels; the row places the buttons it shows (a
// lone one in the middle), so their boxes only give their size. The ids are
// the dialog's own.
struct DialogButtonIds {
  int row, cancel, cancelLabel, ok, okLabel;
};
constexpr std::array<layout::LayoutNode, 5> DialogButtonRowNodes(DialogButtonIds ids) {
  using layout::NodeKind;
  constexpr layout::Box kButton{.left = 0.5f,
                                .top = 0.5f,
                                .right = 0.5f,
                                .bottom = 0.5f,
                                .leftOffset = -165,
                                .topOffset = -62,
                                .rightOffset = 165,
                                .bottomOffset = 62};
  constexpr layout::Box kButtonLabel{
      .leftOffset = 12, .topOffset = 6, .rightOffset = -12, .bottomOffset = -6};
  // clang-format off
  return {{
      {.id = ids.row, .name = "Buttons", .kind = NodeKind::ButtonRow,
       .box = {.top = 1, .leftOffset = 40, .topOffset = -190, .rightOffset = -40,
               .bottomOffset = -50}, .spacing = 60},
      {.id = ids.cancel, .name = "CancelBtn", .parent = ids.row, .kind = NodeKind::Button,
       .box = kButton, .color = ColorToken::ButtonBlue, .radius = 124 * 0.3f, .row = ids.row},
      {.id = ids.cancelLabel, .name = "Text", .parent = ids.cancel, .kind = NodeKind::Label,
       .box = kButtonLabel, .color = ColorToken::Text, .fontSize = 48, .minFontSize = 24,
       .textShadow = true},
      {.id = ids.ok, .name = "OKBtn", .parent = ids.row, .kind = NodeKind::Button,
       .box = kButton, .color = ColorToken::ButtonGreen, .radius = 124 * 0.3f, .row = ids.row},
      {.id = ids.okLabel, .name = "Text", .parent = ids.ok, .kind = NodeKind::Label,
       .box = kButtonLabel, .color = ColorToken::Text, .fontSize = 48, .minFontSize = 24,
       .textShadow = true},
  }};
  // clang-format on
}

// A dialog's table: its text first, then its button row.
constexpr std::array<layout::LayoutNode, 6> TextOverButtonRow(layout::LayoutNode text,
                                                              DialogButtonIds ids) {
  std::array<layout::LayoutNode, 6> nodes{};
  nodes[0] = text;
  const auto row = DialogButtonRowNodes(ids);
  for (std::size_t i = 0; i < row.size(); ++i)
    nodes[i + 1] = row[i];
  return nodes;
}

// The message box's card, in units of the interface's 1080 x 1920 canvas.
inline constexpr engine::Vec2 kMessageBoxCard{900, 640};

// What sits on the message box's card: the text in its upper part and the
// button row along its bottom (Cancel on the left, OK on the right; OK alone
// in the middle).
constexpr std::array<layout::LayoutNode, MessageBoxWidget::Count> MessageBoxNodes() {
  using W = MessageBoxWidget;
  // clang-format off
  return TextOverButtonRow(
      {.id = W::Content, .name = "Content", .kind = layout::NodeKind::Label,
       .box = {.bottom = 0, .leftOffset = 50, .topOffset = 60, .rightOffset = -50,
               .bottomOffset = 420},
       .color = ColorToken::BodyText, .fontSize = 46, .minFontSize = 46 * 0.6f,
       .lineSpacing = 1.1f},
      {W::Buttons, W::Cancel, W::CancelLabel, W::Ok, W::OkLabel});
  // clang-format on
}

static_assert(layout::ValidTable(MessageBoxNodes()));

// A tip, in units of the interface's 1080 x 1920 canvas: a pill of one fixed
// size centred on the screen (its drift moves it from there) with its text
// inside. The pill lets presses through: a notice never stands in the way of
// a press.
constexpr std::array<layout::LayoutNode, MessageTipWidget::Count> MessageTipNodes() {
  using layout::NodeKind;
  using W = MessageTipWidget;
  // clang-format off
  return {{
      {.id = W::Root, .name = "Root", .kind = NodeKind::Image,
       .box = {.left = 0.5f, .top = 0.5f, .right = 0.5f, .bottom = 0.5f, .leftOffset = -460,
               .topOffset = -58, .rightOffset = 460, .bottomOffset = 58},
       .color = ColorToken::TipTop, .gradientBottom = ColorToken::TipBottom,
       .edge = ColorToken::TipEdge, .edgeWidth = 3, .radius = 58},
      {.id = W::Content, .name = "Content", .parent = W::Root, .kind = NodeKind::Label,
       .box = {.leftOffset = 30, .topOffset = 8, .rightOffset = -30, .bottomOffset = -8},
       .color = ColorToken::BodyText, .fontSize = 44, .minFontSize = 44 * 0.6f,
       .lineSpacing = 1.1f},
  }};
  // clang-format on
}

static_assert(layout::ValidTable(MessageTipNodes()));

// The busy panel's card, in units of the interface's 1080 x 1920 canvas.
inline constexpr engine::Vec2 kLoadingPanelCard{620, 400};

// What sits on the busy panel's card: the spinner's square in its upper part
// (the spinner draws itself in it) and the line under it.
constexpr std::array<layout::LayoutNode, LoadingPanelWidget::Count> LoadingPanelNodes() {
  using layout::NodeKind;
  using W = LoadingPanelWidget;
  // clang-format off
  return {{
      {.id = W::Spinner, .name = "Spinner", .kind = NodeKind::Group,
       .box = {.left = 0.5f, .top = 0, .right = 0.5f, .bottom = 0, .leftOffset = -65,
               .topOffset = 75, .rightOffset = 65, .bottomOffset = 205}},
      {.id = W::Tip, .name = "Tip", .kind = NodeKind::Label,
       .box = {.bottom = 0, .leftOffset = 40, .topOffset = 255, .rightOffset = -40,
               .bottomOffset = 365},
       .color = ColorToken::BodyText, .fontSize = 44, .minFontSize = 44 * 0.6f,
       .lineSpacing = 1.1f},
  }};
  // clang-format on
}

static_assert(layout::ValidTable(LoadingPanelNodes()));

// The sponsor screen's card.
inline constexpr engine::Vec2 kSponsorScreenCard{900, 640};

// What sits on the sponsor screen's card under its title: the message.
constexpr std::array<layout::LayoutNode, SponsorScreenWidget::Count> SponsorScreenNodes() {
  using layout::NodeKind;
  // clang-format off
  return {{
      {.id = SponsorScreenWidget::Message, .name = "Message", .kind = NodeKind::Label,
       .box = {.bottom = 0, .leftOffset = 50, .topOffset = 160, .rightOffset = -50,
               .bottomOffset = 560},
       .color = ColorToken::BodyText, .fontSize = 46, .minFontSize = 46 * 0.6f,
       .lineSpacing = 1.1f},
  }};
  // clang-format on
}

static_assert(layout::ValidTable(SponsorScreenNodes()));

// The rising notice's panel, in units of the interface's 1080 x 1920 canvas,
// and the text every notice copies: large gold words with a dark drop shadow
// that read over the busy field, shrunk to fit one panel's width.
inline constexpr engine::Vec2 kRisingTextPanel{1000, 160};

constexpr std::array<layout::LayoutNode, RisingTextWidget::Count> RisingTextNodes() {
  using layout::NodeKind;
  using W = RisingTextWidget;
  // clang-format off
  return {{
      {.id = W::Text, .name = "FlyText", .kind = NodeKind::Label,
       .box = {.left = 0.5f, .top = 0.5f, .right = 0.5f, .bottom = 0.5f, .leftOffset = -500,
               .topOffset = -70, .rightOffset = 500, .bottomOffset = 70},
       .color = ColorToken::Gold, .fontSize = 64, .minFontSize = 32, .textShadow = true,
       .shadowColor = ColorToken::RisingTextShadow, .shadowOffset = {3, -4}, .textOutline = 3},
  }};
  // clang-format on
}

static_assert(layout::ValidTable(RisingTextNodes()));

// The thank-you letter's card: room for the Chinese letter at its full
// size, and still inside a landscape screen.
inline constexpr engine::Vec2 kThanksCard{940, 820};

// What sits on the letter's card: the letter (its title a size tag of the
// text's own) and the get-reward button under it, with the two hidden
// buttons either side of it.
constexpr std::array<layout::LayoutNode, ThanksWidget::Count> ThanksNodes() {
  using layout::NodeKind;
  using W = ThanksWidget;
  // A button of the look's size along the card's bottom, its middle
  // `fromMiddle` units right of the card's.
  constexpr auto kBottomButton = [](float fromMiddle) {
    return layout::Box{.left = 0.5f,
                       .top = 1,
                       .right = 0.5f,
                       .bottom = 1,
                       .leftOffset = fromMiddle - 165,
                       .topOffset = -184,
                       .rightOffset = fromMiddle + 165,
                       .bottomOffset = -60};
  };
  constexpr layout::Box kButtonLabel{
      .leftOffset = 12, .topOffset = 6, .rightOffset = -12, .bottomOffset = -6};
  // clang-format off
  return {{
      {.id = W::Letter, .name = "Letter", .kind = NodeKind::Label,
       .box = {.bottom = 1, .leftOffset = 50, .topOffset = 50, .rightOffset = -50,
               .bottomOffset = -220},
       .color = ColorToken::BodyText, .fontSize = 28, .minFontSize = 22, .lineSpacing = 1.15f,
       .align = engine::TextAnchor::UpperLeft},
      {.id = W::GetReward, .name = "GetRewardBtn", .kind = NodeKind::Button,
       .box = kBottomButton(0), .color = ColorToken::ButtonGreen, .radius = 124 * 0.3f},
      {.id = W::GetRewardLabel, .name = "Text", .parent = W::GetReward, .kind = NodeKind::Label,
       .box = kButtonLabel, .color = ColorToken::Text, .fontSize = 48, .minFontSize = 24,
       .textShadow = true},
      {.id = W::ChatGroup, .name = "ChatGroupBtn", .kind = NodeKind::Button,
       .box = kBottomButton(-300), .color = ColorToken::ButtonBlue, .radius = 124 * 0.3f},
      {.id = W::ChatGroupLabel, .name = "Text", .parent = W::ChatGroup, .kind = NodeKind::Label,
       .box = kButtonLabel, .color = ColorToken::Text, .fontSize = 40, .minFontSize = 24},
      {.id = W::StorePage, .name = "StorePageBtn", .kind = NodeKind::Button,
       .box = kBottomButton(300), .color = ColorToken::ButtonBlue, .radius = 124 * 0.3f},
      {.id = W::StorePageLabel, .name = "Text", .parent = W::StorePage, .kind = NodeKind::Label,
       .box = kButtonLabel, .color = ColorToken::Text, .fontSize = 40, .minFontSize = 24},
  }};
  // clang-format on
}

static_assert(layout::ValidTable(ThanksNodes()));

}  // namespace pellmire
