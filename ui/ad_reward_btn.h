#pragma once

#include "engine/core/component.h"
#include "game/state/game_types.h"
#include "ui/panel_controls.h"

namespace pellmire {

class AdRewardPanel;

// One of the three short-lived reward offers on the main screen (money,
// gold, a skill point). Shown, it counts down from 30 s, a second at a time;
// a press opens the reward dialog for its reward and lets the button go at
// its next tick.
class AdRewardBtn : public engine::Component {
 public:
  PanelButton adBtn;  // its label names the reward; hidden until offered
  PanelText cdText;   // the time left, as a clock ("0:13")
  AdRewardType adRewardType = AdRewardType::None;
  // Seconds left; the button counts as showing while it is above 0.
  int cdTime = 0;
  AdRewardPanel* panel = nullptr;  // the dialog a press opens

  // Binds the press to the dialog and hides the button.
  void Init(AdRewardPanel& dialog, AdRewardType type);
  // Offers `art` for Value_ADRewardBtnShowTime seconds, in place of any
  // countdown still running.
  void Show(AdRewardType art);
  // Writes the seconds left, then counts one down: below 0 the button hides,
  // otherwise the next tick comes a second later. So it shows 0:30 ... 0:01.
  void UpdateCD();
  // The label in the current language: a language switch while it counts down.
  void UpdateLabel();
  bool IsShowing() const { return cdTime > 0; }
  void Hide();

 protected:
  // Hidden from the start, before its dialog binds it.
  void Awake() override { adBtn.shown = false; }

 private:
  void OnPress();
};

}  // namespace pellmire
