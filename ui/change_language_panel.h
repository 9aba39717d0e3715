#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "framework/scene_events.h"
#include "ui/language_id.h"

namespace pellmire {

// A single button that cycles through a list of languages. With changeNow
// set, each press applies the next language at once and raises
// languageChangeEvent, to which the scene binds the panels' refreshes; it does
// not push "language_change" on the bus. The label is a plain value and the
// press a method until the widget toolkit lands.
class ChangeLanguagePanel : public engine::Component {
 public:
  std::string languageNameText;          // the label
  std::vector<LanguageId> languageList;  // set in the scene
  int curLanguageIndex = 0;
  bool changeNow = false;  // set in the scene
  VoidEvent languageChangeEvent;

  // Moves to the next language of the list (back to the first past the end)
  // and shows its name; with changeNow, saves and applies it first and raises
  // the event after.
  void OnLanguageBtnClick();
  void TriggerLanguageChangeEvent();

 protected:
  // Starts at the current language's place in the list (its last place; the
  // first when it is not listed).
  void Start() override;

 private:
  void ShowLanguageName();
};

}  // namespace pellmire
