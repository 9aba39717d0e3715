/*
 * Fills the stats popup from a ball kind's record and the prestige factors in DataManager.
 * ShowBallInfo copies the values into texts once, so a popup that stays open does not follow later
 * changes.
 */
#include "ui/main_panel_ball_info.h"

#include <string>

#include "game/state/data_manager.h"
#include "game/state/temp_ball_data.h"
#include "ui/panel_notice.h"

namespace pellmire {

namespace {

// "name:value" or, when a factor is at work, "name:value(basexfactor)".
std::string StatLine(std::string_view key, int value, int base, int factor) {
  // The value is given, not computed: value 30, base 10 and factor 3 under a name "power" read
  // "power:30(10x3)", and the three must agree.
  std::string line = UiString(key) + ":" + std::to_string(value);
  if (factor > 1) line += "(" + std::to_string(base) + "x" + std::to_string(factor) + ")";
  return line;
}

}  // namespace

void MainPanelBallInfo::ShowBallInfo(const TempBallData* tbd, engine::Vec2 pos) {
  // Without a record the popup stays as it was, shown or hidden.
  if (tbd == nullptr || tbd->baseBallData == nullptr) return;
  const DataManager& store = DataManager::Instance();
  tempBallData_ = tbd;
  ballCount_ = store.GetBallCount(tbd->ballType);
  ballName.text = tbd->baseBallData->ballName + "(" + std::to_string(ballCount_) + ")";
  ballDesc.text = tbd->baseBallData->ballDesc;
  infoPos = pos;
  infoShown = true;

  att1.text = StatLine("speed", tbd->uiShowSpeed, tbd->speed, store.prestigeBallSpeedIncrease);
  int multiplier = store.prestigeBallPowerMultiplier;
  if (tbd->ballType == BallType::BASIC && store.basicBallPowerx2) multiplier *= 2;
  att2.text = StatLine("power", tbd->finalPower, tbd->power, multiplier);
  // Cleared first, or a kind without a third stat would show the previous kind's.
  att3.text.clear();
  if (tbd->ballType == BallType::SCATTER) {
    att3.text = UiString("extraBallCount") + ":" + std::to_string(tbd->extraBall);
  } else if (tbd->ballType == BallType::PLASMA) {
    att3.text = UiString("range") + ":" + std::to_string(tbd->range);
  }
}

// The record is kept, so Shown() still returns the last kind after hiding.
void MainPanelBallInfo::Hide() {
  infoShown = false;
}

}  // namespace pellmire
