#pragma once

#include "ui/layout/dialog_ids.h"

namespace pellmire {

// The places of the settings panel that its geometry (SettingPanelLayout)
// gives: the card, the game's name and version, the language buttons and the
// grid of switches and links.
struct SettingPanelSlot {
  enum : int { Card = DialogSlot::Card, GameName, Language, Control, Count };
};

// The widgets of the settings panel, by the id its layout table gives them.
struct SettingPanelWidget {
  enum : int {
    Backdrop = DialogWidget::Backdrop,
    Card = DialogWidget::Card,
    Title = DialogWidget::Title,
    Close = DialogWidget::Close,
    GameName = DialogWidget::Count,
    Language,  // one copy per offered language
    LanguageLabel,
    LanguageMark,  // under the current language's name
    Control,       // one copy per switch or link, in SettingPanelLayout's order
    ControlLabel,
    ControlIcon,  // what the control does, left of its label
    Count
  };
};

}  // namespace pellmire
