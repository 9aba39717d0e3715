#pragma once

#include "engine/core/component.h"
#include "game/state/game_types.h"
#include "ui/panel_controls.h"

namespace engine {
class Node;
}

namespace pellmire {

class MainPanel;
class TempBallData;
class UpgradePanelAttItem;

// One ball kind on the upgrades panel: its count, its second stat (range for
// PLASMA, extra balls for SCATTER, speed for the others), its power, and the
// button that removes one ball after a confirming second press. A kind with
// no ball on the field has its row hidden.
class UpgradePanelItem : public engine::Component {
 public:
  engine::Node* itemRoot = nullptr;  // the row's visible content
  PanelText ballCountText;
  PanelText ballNameText;
  BallType ballIcon = BallType::None;
  UpgradePanelAttItem* att1 = nullptr;
  UpgradePanelAttItem* att2 = nullptr;
  PanelButton deleteBtn;
  MainPanel* mainPanel = nullptr;  // its ball row follows a removal

  void Init(const TempBallData* tbd);
  // The delete button's click: the first arms, the second removes one ball.
  void OnDelete();
  void ResetDeleteBtn();

  bool DeleteConfirm() const { return deleteConfirm_; }
  const TempBallData* Record() const { return tempBallData_; }
  bool ContentShown() const;
  // The second stat's type for a kind.
  static UpgradeBtnType SecondStat(BallType kind);

 protected:
  void Awake() override;

 private:
  bool deleteConfirm_ = false;
  const TempBallData* tempBallData_ = nullptr;
  bool hooked_ = false;
};

}  // namespace pellmire
