#pragma once

#include "engine/core/component.h"
#include "game/state/game_types.h"
#include "game/state/temp_ball_data.h"
#include "ui/panel_controls.h"

namespace pellmire {

class AchievementData;

// One achievement's row: its name, its count, the kind's ball for a damage
// goal, a progress bar where the goal has one, and the mark once finished.
class AchievementItem : public engine::Component, public BallAchievementRow {
 public:
  PanelText nameText, countText;
  BallType icon = BallType::None;
  bool iconShown = false;
  bool progressShown = false;
  PanelBar progressBar;
  bool finishedShown = false;
  int showCount = 0;

  void Init(const AchievementData* ad);
  // The record changed: the count, the bar and the mark follow. Runs on a
  // hit while the panel shows, so it writes the count without allocating.
  void UpdateCurCount() override;
  void UpdateIsFinish();
  const AchievementData* Data() const { return ad_; }

 private:
  void WriteCount();

  const AchievementData* ad_ = nullptr;
};

}  // namespace pellmire
