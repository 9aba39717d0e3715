#pragma once

#include <array>

#include "engine/graphics/rect.h"

namespace pellmire {

// Where the power-up panel's parts stand on a screen, in screen pixels
// (origin top-left, y down). Portrait: the counters under the title, the
// five rows under them and the two offers side by side at the bottom.
// Landscape, where the screen is short: the rows fill the card's left side,
// the counters and the two offers stand on its right. The card keeps its
// size when an offer goes, so taking one never moves the rows.
struct PowerUpPanelLayout {
  static constexpr int kRows = 5;

  bool landscape = false;
  float canvasScale = 1;  // screen pixels per canvas unit
  engine::Rect card;
  engine::Rect info;
  std::array<engine::Rect, kRows> rows{};
  engine::Rect addDurOffer;
  engine::Rect demonCoreOffer;

  static PowerUpPanelLayout For(engine::PixelSize screen);
  // A slot's screen rectangle (PowerUpPanelSlot; `copy` for the rows).
  engine::Rect Slot(int slot, int copy) const;
};

}  // namespace pellmire
