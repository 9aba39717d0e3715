// The records' texts after a language switch: the records read them once
// when they are made, and would show the old language beside the new one.
#include <string>

#include "game/state/data_manager.h"

namespace pellmire {

void DataManager::UpdateRecordTexts() {
  for (BaseBallData& row : baseBallDataList)
    row.UpdateTexts(hooks);
  for (PowerUpData& row : powerUpsDataList) {
    const std::string name(Name(row.puType));
    row.name = hooks.GetString("puN_" + name);
    row.des = hooks.GetString("puD_" + name);
  }
  for (PrestigeData& row : prestigeDataList)
    row.UpdateDesc();
}

}  // namespace pellmire
