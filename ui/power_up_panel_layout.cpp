/*
 * Computes the rectangles of the power-up panel from the screen size alone. For turns the screen
 * into canvas units, stacks the parts or splits them into two columns in those units, and converts
 * each rectangle to pixels as it is stored. Slot then hands the stored rectangles out by slot
 * number.
 */
#include "ui/power_up_panel_layout.h"

#include <algorithm>

#include "ui/layout/dialog_nodes.h"
#include "ui/layout/power_up_panel_ids.h"
#include "ui/main_panel_layout.h"

namespace pellmire {

namespace {

// Canvas units.
constexpr float kGap = 12;
constexpr float kInfoHeight = 240;
constexpr float kOfferHeight = 210;
constexpr float kPortraitRowHeight = 172;
constexpr float kLandscapeRowHeight = 162;
// The share of a landscape card's inner width the rows take.
constexpr float kLandscapeRowShare = 0.58f;

}  // namespace

PowerUpPanelLayout PowerUpPanelLayout::For(engine::PixelSize screen) {
  PowerUpPanelLayout out;
  // A square screen counts as portrait.
  out.landscape = screen.width > screen.height;
  const float s = PanelCanvasScale(screen);
  out.canvasScale = s;
  const float w = static_cast<float>(screen.width) / s;
  const float h = static_cast<float>(screen.height) / s;
  const auto rows = static_cast<float>(kRows);

  engine::Rect card;
  engine::Rect info;
  engine::Rect addDur;
  engine::Rect demonCore;
  if (!out.landscape) {
    const float cardW = std::min(w - 2 * kDialogScreenMargin, kDialogPortraitWidth);
    // Each row brings the gap below it, so the five take 5 * (172 + 12) = 920 units, and the last
    // gap also parts the rows from the offers.
    const float cardH = kDialogHeadHeight + kInfoHeight + kGap +
                        rows * (kPortraitRowHeight + kGap) + kOfferHeight + kDialogPad;
    card = engine::Rect::FromCenter({w / 2, h / 2}, cardW,
                                    std::min(h - 2 * kDialogScreenMargin, cardH));
    const float innerW = cardW - 2 * kDialogPad;
    const float left = card.x + kDialogPad;
    float y = card.y + kDialogHeadHeight;
    info = {left, y, innerW, kInfoHeight};
    y += kInfoHeight + kGap;
    for (int i = 0; i < kRows; ++i) {
      out.rows[static_cast<std::size_t>(i)] =
          CanvasToScreen({left, y, innerW, kPortraitRowHeight}, s);
      y += kPortraitRowHeight + kGap;
    }
    // The offers share what one gap leaves of the width: an inner width of 812 gives 400 each.
    const float offerW = (innerW - kGap) / 2;
    addDur = {left, y, offerW, kOfferHeight};
    demonCore = {left + offerW + kGap, y, offerW, kOfferHeight};
  } else {
    const float cardW = std::min(w - 2 * kDialogScreenMargin, kDialogLandscapeWidth);
    const float cardH = kDialogHeadHeight + rows * (kLandscapeRowHeight + kGap) + kDialogPad;
    card = engine::Rect::FromCenter({w / 2, h / 2}, cardW,
                                    std::min(h - 2 * kDialogScreenMargin, cardH));
    const float innerW = cardW - 2 * kDialogPad;
    const float rowW = innerW * kLandscapeRowShare;
    const float left = card.x + kDialogPad;
    const float top = card.y + kDialogHeadHeight;
    for (int i = 0; i < kRows; ++i) {
      out.rows[static_cast<std::size_t>(i)] =
          CanvasToScreen({left, top + static_cast<float>(i) * (kLandscapeRowHeight + kGap), rowW,
                          kLandscapeRowHeight},
                         s);
    }
    // The side column starts two gaps after the rows, and the same two gaps come off its width so
    // that it ends at the card's inner edge.
    const float sideX = left + rowW + 2 * kGap;
    const float sideW = innerW - rowW - 2 * kGap;
    // The lower edge of the last row, without the gap that follows it: top + 870 - 12 = top + 858.
    const float bottom = top + rows * (kLandscapeRowHeight + kGap) - kGap;
    const float offerH = (kOfferHeight * 2 - kGap) / 2;
    // The column is filled from the bottom up, with offers of (420 - 12) / 2 = 204 units. The
    // lower one starts at top + 654 and the upper one at top + 438, which leaves 426 for the
    // counters after their gap.
    demonCore = {sideX, bottom - offerH, sideW, offerH};
    addDur = {sideX, demonCore.y - kGap - offerH, sideW, offerH};
    info = {sideX, top, sideW, addDur.y - kGap - top};
  }
  out.card = CanvasToScreen(card, s);
  out.info = CanvasToScreen(info, s);
  out.addDurOffer = CanvasToScreen(addDur, s);
  out.demonCoreOffer = CanvasToScreen(demonCore, s);
  return out;
}

engine::Rect PowerUpPanelLayout::Slot(int slot, int copy) const {
  switch (slot) {
    case PowerUpPanelSlot::Card:
      return card;
    case PowerUpPanelSlot::Info:
      return info;
    case PowerUpPanelSlot::Row:
      // A copy outside the rows gives an empty rectangle instead of a read past the array.
      return copy >= 0 && copy < kRows ? rows[static_cast<std::size_t>(copy)] : engine::Rect{};
    case PowerUpPanelSlot::AddDurOffer:
      return addDurOffer;
    case PowerUpPanelSlot::DemonCoreOffer:
      return demonCoreOffer;
    default:
      return {};
  }
}

}  // namespace pellmire
