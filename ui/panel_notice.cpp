/*
 * Keeps the latest notices and passes each one on to the rising text when that is connected; a
 * refusal is also counted and heard.
 */
#include "ui/panel_notice.h"

#include "framework/sound_manager.h"
#include "framework/sound_type.h"
#include "ui/localization.h"

namespace pellmire {

void PanelNotice::ShowText(const std::string& text) {
  recentTexts.push_back(text);
  // A ninth text pushes out the oldest.
  while (recentTexts.size() > kKeptTexts)
    recentTexts.pop_front();
  if (showFlyText) showFlyText(text);
}

void PanelNotice::Refuse(std::string_view key) {
  ++refusalCount;
  ShowText(UiString(key));
  SoundManager::Instance().PlayAudio(SoundType::Error1);
}

std::string UiString(std::string_view key) {
  return Localization::Instance().GetString(key);
}

}  // namespace pellmire
