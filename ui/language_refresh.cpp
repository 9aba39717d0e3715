/*
 * Relays the language change event to onLanguageChange while the component is enabled. The sender
 * and the event's data are not passed on, so bound handlers have to fetch the new language
 * themselves.
 */
#include "ui/language_refresh.h"

#include "framework/event_manager.h"
#include "framework/uconst.h"

namespace pellmire {

void LanguageRefresh::OnEnable() {
  EventManager::Instance().Register(UConst::Event_LanguageChange,
                                    EventHandler::Of<&LanguageRefresh::OnLanguageChange>(this));
}

void LanguageRefresh::OnDisable() {
  if (!EventManager::HasInstance()) return;
  EventManager::Instance().UnRegister(UConst::Event_LanguageChange,
                                      EventHandler::Of<&LanguageRefresh::OnLanguageChange>(this));
}

void LanguageRefresh::OnLanguageChange(const void* /*sender*/, const Event& /*e*/) {
  onLanguageChange.Invoke();
}

}  // namespace pellmire
