/*
 * Computes the settings card and its parts from the screen size alone. For works in canvas units
 * from top to bottom, name, languages, then the control grid, and converts each rectangle to
 * screen pixels as it stores it; Slot then hands them out by slot and copy.
 */
#include "ui/setting_panel_layout.h"

#include <algorithm>

#include "ui/layout/dialog_nodes.h"
#include "ui/layout/setting_panel_ids.h"
#include "ui/main_panel_layout.h"

namespace pellmire {

namespace {

// Canvas units.
constexpr float kNameHeight = 64;
constexpr float kLanguageHeight = 110;
constexpr float kControlHeight = 110;
constexpr float kGap = 16;

}  // namespace

SettingPanelLayout SettingPanelLayout::For(engine::PixelSize screen) {
  SettingPanelLayout out;
  // A square screen counts as portrait.
  out.landscape = screen.width > screen.height;
  const float s = PanelCanvasScale(screen);
  out.canvasScale = s;
  const float w = static_cast<float>(screen.width) / s;
  const float h = static_cast<float>(screen.height) / s;

  const int columns = out.landscape ? 4 : 2;
  // Rounds up so a partly filled last line still counts: 13 controls take (13 + 1) / 2 = 7 lines
  // in portrait and (13 + 3) / 4 = 4 in landscape.
  const int lines = (kControlCount + columns - 1) / columns;
  const float cardW = std::min(w - 2 * kDialogScreenMargin,
                               out.landscape ? kDialogLandscapeWidth : kDialogPortraitWidth);
  // This sum must match the steps of y below; a row added there without its height here would run
  // past the card.
  const float cardH = kDialogHeadHeight + kNameHeight + kGap + kLanguageHeight + 2 * kGap +
                      static_cast<float>(lines) * (kControlHeight + kGap) + kDialogPad;
  const engine::Rect card = engine::Rect::FromCenter({w / 2, h / 2}, cardW, cardH);
  out.card = CanvasToScreen(card, s);

  const float left = card.x + kDialogPad;
  const float inner = cardW - 2 * kDialogPad;
  float y = card.y + kDialogHeadHeight;
  out.gameName = CanvasToScreen({left, y, inner, kNameHeight}, s);
  y += kNameHeight + kGap;
  const float languageW = (inner - kGap * (kLanguages - 1)) / kLanguages;
  for (int i = 0; i < kLanguages; ++i) {
    out.languages[static_cast<std::size_t>(i)] = CanvasToScreen(
        {left + static_cast<float>(i) * (languageW + kGap), y, languageW, kLanguageHeight}, s);
  }
  y += kLanguageHeight + 2 * kGap;
  const float controlW = (inner - kGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
  for (int i = 0; i < kControlCount; ++i) {
    const int column = i % columns;
    const int line = i / columns;
    out.controls[static_cast<std::size_t>(i)] =
        CanvasToScreen({left + static_cast<float>(column) * (controlW + kGap),
                        y + static_cast<float>(line) * (kControlHeight + kGap), controlW,
                        kControlHeight},
                       s);
  }
  return out;
}

engine::Rect SettingPanelLayout::Slot(int slot, int copy) const {
  // A copy outside the list gives an empty rectangle instead of reading past the array.
  const auto at = [copy](const auto& list) {
    return copy >= 0 && copy < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(copy)]
                                                             : engine::Rect{};
  };
  switch (slot) {
    case SettingPanelSlot::Card:
      return card;
    case SettingPanelSlot::GameName:
      return gameName;
    case SettingPanelSlot::Language:
      return at(languages);
    case SettingPanelSlot::Control:
      return at(controls);
    default:
      return {};
  }
}

}  // namespace pellmire
