#pragma once

#include <array>

#include "engine/graphics/rect.h"
#include "ui/layout/main_panel_ids.h"

namespace pellmire {

// Screen pixels per canvas unit of the panels on a screen: the reference
// canvas by orientation (1080 x 1920 portrait, 1920 x 1080 landscape) scaled
// to fit inside it.
float PanelCanvasScale(engine::PixelSize screen);
// A rectangle of canvas units in screen pixels at that scale.
engine::Rect CanvasToScreen(const engine::Rect& units, float canvasScale);

// Where the main panel's parts stand on a screen, in screen pixels (origin
// top-left, y down). The canvas is the reference resolution by orientation
// (1080 x 1920 portrait, 1920 x 1080 landscape) scaled to fit inside the
// screen and stretched along the longer side, so every part keeps its size
// and the play area takes what is left between them.
//
// Portrait: the texts on top, the running power-ups under them, the play
// area, the six ball rows side by side and the system buttons at the bottom.
// Landscape: the play area in the middle, the texts and the system buttons
// on its left, the ball rows stacked on its right.
struct MainPanelLayout {
  // The order of the system buttons.
  enum SystemButton { kUpgrades, kPowerUps, kAchievement, kPrestige, kSkills, kSetting, kCount };

  bool landscape = false;
  float canvasScale = 1;  // screen pixels per canvas unit
  engine::Rect playArea;  // the field's rectangle: its corners are the corner markers
  engine::Rect levelText;
  engine::Rect moneyText;
  engine::Rect blackBrickText;
  engine::Rect ballCountText;
  std::array<engine::Rect, 5> powerUpBadges{};
  std::array<engine::Rect, 6> ballRows{};
  std::array<engine::Vec2, 6> ballInfoPos{};  // the popup's centre for each row
  engine::Vec2 ballInfoSize{};
  std::array<engine::Rect, kCount> systemButtons{};
  engine::Rect systemButtonArea;  // where the shown system buttons are packed
  engine::Rect exitBossButton;
  engine::Rect banner;

  static MainPanelLayout For(engine::PixelSize screen);
  // Packs the shown system buttons into their area in order (a row in
  // portrait, two columns in landscape); a hidden button gets no room. In
  // portrait each button is as wide as its label needs (labelWidths, canvas
  // units at the label's full size; 0 for none), and the rest of the row is
  // shared evenly: a long label ("Achievements") gets the room that a short
  // one ("Boss") leaves, so that every label is drawn at the same size.
  void PackSystemButtons(const std::array<bool, kCount>& shown,
                         const std::array<float, kCount>& labelWidths = {});
  // A slot's screen rectangle (MainPanelSlot; `copy` for the repeated ones).
  // The ball popup's slot is the panel's: it stands where the row held is.
  engine::Rect Slot(int slot, int copy) const;
};

}  // namespace pellmire
