#include "app/report/settings_report.h"

#include <string>

#include "framework/sound_manager.h"
#include "game/state/data_manager.h"
#include "ui/guide_manager.h"

namespace pellmire {

nlohmann::json BuildSettingsReport() {
  nlohmann::json out;
  // A run that never played a sound has not made the service yet; making it
  // reads the saved switches, which is what the report tells.
  const SoundManager& sound = SoundManager::Instance();
  out["soundOpen"] = sound.SoundOpen();
  out["musicOpen"] = sound.MusicOpen();
  out["droppedEffects"] = sound.DroppedEffects();
  out["mergedEffects"] = sound.MergedEffects();
  if (DataManager::HasInstance()) out["showTrail"] = DataManager::Instance().showTrail;
  return out;
}

nlohmann::json BuildGuideReport() {
  const GuideType step =
      GuideManager::HasInstance() ? GuideManager::Instance().curShowGuide : GuideType::None;
  return {{"curShowGuide", std::string(Name(step))}};
}

}  // namespace pellmire
