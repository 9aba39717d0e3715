/*
 * Works out the dialog's rectangles in canvas units and converts each to screen pixels as it is
 * stored or returned. For sizes the card from the number of shown rows, packs those rows line by
 * line and puts the global row under them. Slot then only looks up what For has stored.
 */
#include "ui/upgrades_panel_layout.h"

#include <algorithm>

#include "ui/layout/dialog_nodes.h"
#include "ui/layout/upgrades_panel_ids.h"
#include "ui/main_panel_layout.h"

namespace pellmire {

namespace {

// Canvas units.
constexpr float kGap = 14;
constexpr float kRowHeight = 196;
constexpr float kGlobalRowHeight = 170;

}  // namespace

engine::Rect DialogCardRect(engine::PixelSize screen, float height) {
  const float s = PanelCanvasScale(screen);
  const float w = static_cast<float>(screen.width) / s;
  const float h = static_cast<float>(screen.height) / s;
  // The margin is taken off both sides, so on a small screen the card shrinks below its wanted
  // size instead of touching the edges.
  const float cardW = std::min(w - 2 * kDialogScreenMargin, kDialogPortraitWidth);
  const float cardH = std::min(h - 2 * kDialogScreenMargin, height);
  return CanvasToScreen(engine::Rect::FromCenter({w / 2, h / 2}, cardW, cardH), s);
}

UpgradesPanelLayout UpgradesPanelLayout::For(engine::PixelSize screen,
                                             const std::array<bool, kRows>& shown) {
  UpgradesPanelLayout out;
  out.landscape = screen.width > screen.height;
  const float s = PanelCanvasScale(screen);
  out.canvasScale = s;
  const float w = static_cast<float>(screen.width) / s;
  const float h = static_cast<float>(screen.height) / s;

  const int columns = out.landscape ? 2 : 1;
  const int count = static_cast<int>(std::count(shown.begin(), shown.end(), true));
  // Division rounded up: 5 shown rows in 2 columns give (5 + 1) / 2 = 3 lines, and no rows give 0.
  const int lines = (count + columns - 1) / columns;
  const float cardW = std::min(w - 2 * kDialogScreenMargin,
                               out.landscape ? kDialogLandscapeWidth : kDialogPortraitWidth);
  // Every line brings its own gap, so the last one is also parted from the global row: 3 lines
  // take 3 * (196 + 14) = 630 units.
  const float cardH = kDialogHeadHeight + static_cast<float>(lines) * (kRowHeight + kGap) +
                      kGlobalRowHeight + kDialogPad;
  const engine::Rect card = engine::Rect::FromCenter({w / 2, h / 2}, cardW, cardH);
  const float columnW = (cardW - 2 * kDialogPad - static_cast<float>(columns - 1) * kGap) /
                        static_cast<float>(columns);

  int at = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (!shown[i]) continue;
    const int column = at % columns;
    const int line = at / columns;
    ++at;
    out.rows[i] =
        CanvasToScreen({card.x + kDialogPad + static_cast<float>(column) * (columnW + kGap),
                        card.y + kDialogHeadHeight + static_cast<float>(line) * (kRowHeight + kGap),
                        columnW, kRowHeight},
                       s);
  }
  out.globalRow =
      CanvasToScreen({card.x + kDialogPad,
                      card.y + kDialogHeadHeight + static_cast<float>(lines) * (kRowHeight + kGap),
                      cardW - 2 * kDialogPad, kGlobalRowHeight},
                     s);
  out.card = CanvasToScreen(card, s);
  return out;
}

engine::Rect UpgradesPanelLayout::Slot(int slot, int copy) const {
  switch (slot) {
    case UpgradesPanelSlot::Card:
      return card;
    case UpgradesPanelSlot::Row:
      return copy >= 0 && copy < kRows ? rows[static_cast<std::size_t>(copy)] : engine::Rect{};
    case UpgradesPanelSlot::GlobalRow:
      return globalRow;
    default:
      return {};
  }
}

}  // namespace pellmire
