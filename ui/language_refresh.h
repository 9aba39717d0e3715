#pragma once

#include "engine/core/component.h"
#include "framework/scene_events.h"

namespace pellmire {

struct Event;

// Hears "language_change" for the whole scene and raises onLanguageChange,
// to which the scene binds the refreshes of what is already on the screen
// (the main panel's rows and buttons, the settings panel, the guide, the
// records' cached names), so a switch shows no word of the old language.
class LanguageRefresh : public engine::Component {
 public:
  VoidEvent onLanguageChange;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLanguageChange(const void* sender, const Event& e);
};

}  // namespace pellmire
