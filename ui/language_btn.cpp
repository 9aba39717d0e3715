/*
 * Ties one button to one language. While enabled it hears the language change event and recomputes
 * its marker; a click applies the language and pushes that same event, which updates this button
 * along with the other listeners.
 */
#include "ui/language_btn.h"

#include "framework/uconst.h"
#include "ui/localization.h"

namespace pellmire {

void LanguageBtn::Start() {
  languageText = Localization::GetLanguageShowName(curSystemLanguage);
  UpdateSelectImage();
}

void LanguageBtn::OnEnable() {
  EventManager::Instance().Register(UConst::Event_LanguageChange,
                                    EventHandler::Of<&LanguageBtn::OnLanguageChange>(this));
}

void LanguageBtn::OnDisable() {
  if (!EventManager::HasInstance()) return;
  EventManager::Instance().UnRegister(UConst::Event_LanguageChange,
                                      EventHandler::Of<&LanguageBtn::OnLanguageChange>(this));
}

void LanguageBtn::OnLanguageChange(const void* /*sender*/, const Event& /*e*/) {
  UpdateSelectImage();
}

void LanguageBtn::UpdateSelectImage() {
  const bool current = curSystemLanguage == Localization::Instance().curLanguage;
  // With selectHide true the marker shows when this language is not the current one; with false it
  // shows only when it is.
  selectImageShown = current != selectHide;
}

void LanguageBtn::OnLanguageBtnClick() {
  Localization& localization = Localization::Instance();
  localization.UpdateSystemLanguage(curSystemLanguage);
  localization.SetLanguage(curSystemLanguage);
  // Pushed last, because UpdateSelectImage reads the current language when the event is handled.
  EventManager::Instance().PushEvent(UConst::Event_LanguageChange);
}

}  // namespace pellmire
