/*
 * Builds two separate compile-time tables, one for the column of reward offers and one for the
 * dialog with Cancel and OK, and computes the screen place of an offer. The three offers come from
 * one template filled with a look, and their ids are offset by slot so that the copies can share a
 * table. An offer's button carries its slot, whose rectangle AdRewardBtnRect gives, and its parts
 * are fractions of that button.
 */
#include "ui/layout/ad_reward_panel_nodes.h"

#include <array>

#include "ui/main_panel_layout.h"

namespace pellmire {

namespace {

using engine::TextAnchor;
using layout::LayoutNode;
using layout::NodeKind;
using layout::Part;
using P = AdRewardBtnPart;

// Canvas units.
constexpr float kOfferSide = 170;
// Between one offer's bottom and the next one's top, which makes the step from slot to slot 186
// units.
constexpr float kOfferGap = 16;
// From the play area's left edge to the column.
constexpr float kOfferInset = 14;
// The column starts under the banner, which stands at 30 % of the play area.
constexpr float kOfferColumnTop = 0.42f;

// What differs between the offers. The name is kept by a table that lives as long as the program,
// so it has to be a string literal. The ink colours just the seconds; the pictures stay white.
struct OfferLook {
  int slot;
  const char* name;
  ColorToken face;
  ColorToken faceBottom;
  ColorToken ink;
};

// One offer: the button face filling its slot, the reward's picture on its
// upper part, the video mark on the picture's corner and the seconds left
// under it. The picture says what the reward is; a word beside it read as
// an amount ("Money 13").
constexpr std::array<LayoutNode, P::Count> Offer(const OfferLook& look) {
  // Four parts to a button, so Gold (slot 1) takes ids 4 to 7. The parts name first + Button as
  // their parent, which ties them to their own offer.
  const int first = AdRewardBtnWidget::First(look.slot);
  // clang-format off
  return {{
      {.id = first + P::Button, .name = look.name, .slot = look.slot, .kind = NodeKind::Button,
       .color = look.face, .gradientBottom = look.faceBottom, .edge = ColorToken::Gold,
       .edgeWidth = 3, .radius = 28},
      {.id = first + P::Icon, .name = "Icon", .parent = first + P::Button,
       .kind = NodeKind::Image, .box = Part(0.16f, 0.06f, 0.84f, 0.56f),
       .color = ColorToken::White, .square = true},
      {.id = first + P::Video, .name = "Video", .parent = first + P::Button,
       .kind = NodeKind::Image, .box = Part(0.64f, 0.04f, 0.96f, 0.30f),
       .color = ColorToken::White, .square = true},
      {.id = first + P::Time, .name = "Time", .parent = first + P::Button,
       .kind = NodeKind::Number, .box = Part(0.10f, 0.56f, 0.90f, 0.96f), .color = look.ink,
       .fontSize = 52, .textShadow = true},
  }};
  // clang-format on
}

// The order must follow AdRewardBtnSlot: the ids come from the slot, the positions in the table
// from this list, and the two agree just as long as the orders match.
constexpr auto kOffers =
    layout::Join(Offer({AdRewardBtnSlot::Money, "MoneyOffer", ColorToken::ButtonGreen,
                        ColorToken::None, ColorToken::Text}),
                 Offer({AdRewardBtnSlot::Gold, "GoldOffer", ColorToken::GoldBrickTop,
                        ColorToken::GoldBrickBottom, ColorToken::DarkInk}),
                 Offer({AdRewardBtnSlot::SkillPoint, "SkillPointOffer", ColorToken::ButtonBlue,
                        ColorToken::None, ColorToken::Text}));
static_assert(kOffers.size() == AdRewardBtnWidget::Count);
static_assert(layout::ValidTable(kOffers));

using D = AdRewardDialogWidget;
// A button of the look's size, 330 x 124, along the card's bottom, either
// side of its middle.
constexpr layout::Box BottomButton(float fromMiddle) {
  // The sign picks the side and the distance is to the nearer edge: -40 gives -370 to -40, and 40
  // gives 40 to 370, so the buttons stand 80 units apart. Both are anchored to one point of the
  // card's bottom edge, so a wider card does not stretch them.
  const float left = fromMiddle < 0 ? fromMiddle - 330 : fromMiddle;
  return {.left = 0.5f,
          .top = 1,
          .right = 0.5f,
          .bottom = 1,
          .leftOffset = left,
          .topOffset = -184,
          .rightOffset = left + 330,
          .bottomOffset = -60};
}
// The right and bottom offsets are negative because they pull those edges inwards, as the positive
// ones do for left and top.
constexpr layout::Box kButtonLabel{
    .leftOffset = 12, .topOffset = 6, .rightOffset = -12, .bottomOffset = -6};

// clang-format off
constexpr std::array<LayoutNode, D::Count> kDialog = {{
    {.id = D::Backdrop, .name = "Dim", .kind = NodeKind::Backdrop, .color = ColorToken::Dim},
    {.id = D::Card, .name = "Card", .slot = AdRewardDialogSlot::Card, .kind = NodeKind::Card,
     .color = ColorToken::CardTop, .gradientBottom = ColorToken::CardBottom,
     .edge = ColorToken::CardEdge, .edgeWidth = 3, .radius = 40},
    {.id = D::Content, .name = "Content", .parent = D::Card, .kind = NodeKind::Label,
     .box = {.bottom = 1, .leftOffset = 60, .topOffset = 70, .rightOffset = -60,
             .bottomOffset = -230},
     .color = ColorToken::BodyText, .fontSize = 50, .minFontSize = 30, .lineSpacing = 1.1f},
    {.id = D::Cancel, .name = "CancelBtn", .parent = D::Card, .kind = NodeKind::Button,
     .box = BottomButton(-40), .color = ColorToken::ButtonBlue, .radius = 124 * 0.3f},
    {.id = D::CancelLabel, .name = "Text", .parent = D::Cancel, .kind = NodeKind::Label,
     .box = kButtonLabel, .color = ColorToken::Text, .fontSize = 48, .minFontSize = 24,
     .textShadow = true},
    {.id = D::Ok, .name = "OKBtn", .parent = D::Card, .kind = NodeKind::Button,
     .box = BottomButton(40), .color = ColorToken::ButtonGreen, .radius = 124 * 0.3f},
    {.id = D::OkLabel, .name = "Text", .parent = D::Ok, .kind = NodeKind::Label,
     .box = kButtonLabel, .color = ColorToken::Text, .fontSize = 48, .minFontSize = 24,
     .textShadow = true},
}};
// clang-format on
static_assert(layout::ValidTable(kDialog));

}  // namespace

layout::Table AdRewardBtnNodes() {
  return kOffers;
}

layout::Table AdRewardDialogNodes() {
  return kDialog;
}

// Expects a slot below AdRewardBtnSlot::Count. The result is a square in screen pixels.
engine::Rect AdRewardBtnRect(const MainPanelLayout& mainLayout, int slot) {
  const float s = mainLayout.canvasScale;
  const engine::Rect& field = mainLayout.playArea;
  const float side = kOfferSide * s;
  // The start is a share of the play area's height, but the steps follow the canvas scale. With a
  // field at y 100, 1000 high, and a scale of 0.5, slot 2 starts at 100 + 420 + 2 * 93 = 706.
  const float top = field.y + field.height * kOfferColumnTop +
                    static_cast<float>(slot) * (kOfferSide + kOfferGap) * s;
  return {field.x + kOfferInset * s, top, side, side};
}

}  // namespace pellmire
