/*
 * Steps one button through a list of languages. The index is set from the language in use at the
 * start and moved by each press; changeNow decides whether the label shows the applied language or
 * merely the chosen one.
 */
#include "ui/change_language_panel.h"

#include "ui/localization.h"

namespace pellmire {

void ChangeLanguagePanel::Start() {
  const LanguageId current = Localization::Instance().curLanguage;
  curLanguageIndex = 0;
  for (std::size_t i = 0; i < languageList.size(); ++i) {
    if (languageList[i] == current) curLanguageIndex = static_cast<int>(i);
  }
  ShowLanguageName();
}

void ChangeLanguagePanel::OnLanguageBtnClick() {
  // An empty list has nothing to cycle through.
  if (languageList.empty()) return;
  ++curLanguageIndex;
  // In a list of three the index goes 0, 1, 2 and then 3, which wraps to 0; a negative index set
  // from outside also lands on 0.
  if (curLanguageIndex >= static_cast<int>(languageList.size()) || curLanguageIndex < 0) {
    curLanguageIndex = 0;
  }
  if (!changeNow) {
    // The label follows the choice, or a press would show nothing.
    ShowLanguageName();
    return;
  }
  const LanguageId language = languageList[static_cast<std::size_t>(curLanguageIndex)];
  Localization& localization = Localization::Instance();
  localization.UpdateSystemLanguage(language);
  localization.SetLanguage(language);
  // With changeNow the label is read back from Localization, so it comes after SetLanguage; the
  // event goes last.
  ShowLanguageName();
  TriggerLanguageChangeEvent();
}

void ChangeLanguagePanel::TriggerLanguageChangeEvent() {
  languageChangeEvent.Invoke();
}

void ChangeLanguagePanel::ShowLanguageName() {
  if (changeNow) {
    languageNameText = Localization::GetLanguageShowName(Localization::Instance().curLanguage);
  } else if (curLanguageIndex >= 0 && curLanguageIndex < static_cast<int>(languageList.size())) {
    languageNameText =
        Localization::GetLanguageShowName(languageList[static_cast<std::size_t>(curLanguageIndex)]);
  }
}

}  // namespace pellmire
