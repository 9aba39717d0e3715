#pragma once

#include <string>

#include "engine/core/component.h"
#include "framework/event_manager.h"
#include "ui/language_id.h"

namespace pellmire {

// One button per offered language. It shows the language's own name, marks
// itself by the current language, and a press makes its language current.
// The widgets it will drive come with the widget toolkit; until then the
// label and the marker are plain values and the press is a method.
class LanguageBtn : public engine::Component {
 public:
  std::string languageText;       // the label: the language's name
  bool selectImageShown = false;  // whether the selection marker `selectImage` shows
  bool selectHide = true;         // marker on every button but the current language's
  LanguageId curSystemLanguage = LanguageId::English;  // set in the scene

  // Saves and applies this button's language, then pushes "language_change"
  // (also when the language is current already).
  void OnLanguageBtnClick();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLanguageChange(const void* sender, const Event& e);
  void UpdateSelectImage();
};

}  // namespace pellmire
