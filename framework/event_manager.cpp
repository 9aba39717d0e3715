/*
 * Keeps handlers by event name and calls them in the order they were registered. Register and
 * UnRegister never edit a list in place: they copy it, change the copy and swap it in, which lets
 * PushEvent walk its own list undisturbed.
 */
#include "framework/event_manager.h"

#include <algorithm>

namespace pellmire {

void EventManager::Register(std::string_view type, const EventHandler& handler) {
  auto entry = m_dicHandlerDic.find(type);
  if (entry == m_dicHandlerDic.end()) {
    m_dicHandlerDic.emplace(std::string(type), std::make_shared<const HandlerList>(1, handler));
    return;
  }
  auto next = std::make_shared<HandlerList>(*entry->second);
  // Duplicates are kept: a handler registered twice runs twice per push and needs two UnRegister
  // calls.
  next->push_back(handler);
  entry->second = std::move(next);
}

void EventManager::UnRegister(std::string_view type, const EventHandler& handler) {
  auto entry = m_dicHandlerDic.find(type);
  if (entry == m_dicHandlerDic.end()) return;
  const HandlerList& current = *entry->second;
  const auto last = std::find(current.rbegin(), current.rend(), handler);
  if (last == current.rend()) return;
  auto next = std::make_shared<HandlerList>(current);
  // Turns the reverse iterator into an index: in A, B, A, C the last A is 3 from rend, so index 2
  // is erased.
  next->erase(next->begin() + (std::distance(last, current.rend()) - 1));
  // An emptied list stays in the map, which is why PushEvent also tests for empty.
  entry->second = std::move(next);
}

void EventManager::PushEvent(std::string_view type, const void* obj,
                             const std::vector<std::any>* args) {
  const auto entry = m_dicHandlerDic.find(type);
  if (entry == m_dicHandlerDic.end() || entry->second->empty()) return;
  // Hold the list this push started with; changes made by handlers replace
  // the map's list and take effect from the next push.
  const std::shared_ptr<const HandlerList> handlers = entry->second;
  const Event e{type, obj, MEventArgs{args}};
  // A handler unregistered during this push is still called if its turn has not come, so its
  // listener must live until the push ends.
  for (const EventHandler& handler : *handlers)
    handler(obj, e);
}

std::size_t EventManager::HandlerCount(std::string_view type) const {
  const auto entry = m_dicHandlerDic.find(type);
  return entry == m_dicHandlerDic.end() ? 0 : entry->second->size();
}

}  // namespace pellmire
