#pragma once

#include <array>

#include "engine/graphics/rect.h"

namespace pellmire {

// Where the upgrades panel's parts stand on a screen, in screen pixels
// (origin top-left, y down). The card fits its rows: the title's strip, the
// rows of the kinds on the field (one column in portrait; two in landscape,
// where the screen is wide and short), and the row of the whole game under
// them, all centred on the screen.
struct UpgradesPanelLayout {
  static constexpr int kRows = 6;

  bool landscape = false;
  float canvasScale = 1;  // screen pixels per canvas unit
  engine::Rect card;
  std::array<engine::Rect, kRows> rows{};  // empty for a hidden row
  engine::Rect globalRow;

  static UpgradesPanelLayout For(engine::PixelSize screen, const std::array<bool, kRows>& shown);
  // A slot's screen rectangle (UpgradesPanelSlot; `copy` for the rows).
  engine::Rect Slot(int slot, int copy) const;
};

// A dialog's card of `height` canvas units centred on a screen, as wide as a
// portrait screen allows (up to 1020 units).
engine::Rect DialogCardRect(engine::PixelSize screen, float height);

}  // namespace pellmire
