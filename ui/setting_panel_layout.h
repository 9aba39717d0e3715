#pragma once

#include <array>

#include "engine/graphics/rect.h"

namespace pellmire {

// Where the settings panel's parts stand on a screen (screen pixels). The
// card is as tall as its grid needs: two columns of switches and links in
// portrait, four in landscape, so that it fits a 1080-unit-high screen.
struct SettingPanelLayout {
  // The grid's buttons in order: the three switches first, the links after.
  enum Control {
    kSound,
    kMusic,
    kTrail,
    kRate,
    kBili,
    kChatGroup,
    kSupportAd,
    kSupportAfd,
    kMoreGames,
    kPrivacy,
    kUserAgreement,
    kGiftCode,
    kWipeAll,
    kControlCount
  };
  static constexpr int kLanguages = 3;

  bool landscape = false;
  float canvasScale = 1;
  engine::Rect card;
  engine::Rect gameName;
  std::array<engine::Rect, kLanguages> languages{};
  std::array<engine::Rect, kControlCount> controls{};

  static SettingPanelLayout For(engine::PixelSize screen);
  // A slot's screen rectangle (SettingPanelSlot; `copy` for the repeated ones).
  engine::Rect Slot(int slot, int copy) const;
};

}  // namespace pellmire
