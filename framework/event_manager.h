#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"

namespace pellmire {

struct MEventArgs {
  const std::vector<std::any>* args = nullptr;  // may be null or empty
};

// The record every handler of one push receives; made fresh for each push.
struct Event {
  std::string_view type;
  const void* obj = nullptr;
  MEventArgs eventArgs;
};

// A handler is a listener together with one of its methods. Two handlers made
// separately from the same listener and method are equal, which is what lets a
// listener unregister with a freshly made handler.
class EventHandler {
 public:
  using Thunk = void (*)(void* listener, const void* sender, const Event& e);

  template <auto Method, class Listener>
  static EventHandler Of(Listener* listener) {
    return EventHandler(listener, &MethodTag<Method>, &Call<Method, Listener>);
  }

  void operator()(const void* sender, const Event& e) const { thunk_(listener_, sender, e); }
  bool operator==(const EventHandler& other) const {
    return listener_ == other.listener_ && method_ == other.method_;
  }

 private:
  // One distinct object per method: its address names the method.
  template <auto Method>
  static inline const char MethodTag = 0;

  template <auto Method, class Listener>
  static void Call(void* listener, const void* sender, const Event& e) {
    (static_cast<Listener*>(listener)->*Method)(sender, e);
  }

  EventHandler(void* listener, const void* method, Thunk thunk)
      : listener_(listener), method_(method), thunk_(thunk) {}

  void* listener_;
  const void* method_;
  Thunk thunk_;
};

// The event bus: handlers by event name. A handler list is an immutable value,
// replaced on every change, so a push walks the list it started with even if a
// handler registers or unregisters handlers of the same name meanwhile.
class EventManager : public Singleton<EventManager> {
 public:
  using HandlerList = std::vector<EventHandler>;

  void Register(std::string_view type, const EventHandler& handler);
  void UnRegister(std::string_view type, const EventHandler& handler);
  void PushEvent(std::string_view type, const void* obj = nullptr,
                 const std::vector<std::any>* args = nullptr);

  bool Init() { return true; }
  void Release() { m_dicHandlerDic.clear(); }

  // How many handlers a name holds now (0 for a name never registered).
  std::size_t HandlerCount(std::string_view type) const;

 protected:
  // The bus lives for the whole process: registrations survive scene loads.
  void Awake() override { Ctx().DontDestroyOnLoad(GetNode()); }

 private:
  std::map<std::string, std::shared_ptr<const HandlerList>, std::less<>> m_dicHandlerDic;
};

}  // namespace pellmire
