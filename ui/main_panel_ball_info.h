#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "ui/panel_controls.h"

namespace pellmire {

class TempBallData;

// The popup that tells a kind's stats while its buy button is held.
class MainPanelBallInfo : public engine::Component {
 public:
  bool infoShown = false;  // the popup's root
  engine::Vec2 infoPos{};  // where it stands (screen pixels)
  PanelText ballName;
  PanelText ballDesc;
  PanelText att1;
  PanelText att2;
  PanelText att3;

  void ShowBallInfo(const TempBallData* tbd, engine::Vec2 pos);
  void Hide();

  const TempBallData* Shown() const { return tempBallData_; }

 private:
  const TempBallData* tempBallData_ = nullptr;
  int ballCount_ = 0;
};

}  // namespace pellmire
