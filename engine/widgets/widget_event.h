#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The listeners of one widget event (a button's click, a toggle's change).
// The engine cannot see the framework's scene notification lists, so widgets
// carry this small one of their own. Listeners run in the order added; a
// listener may add or clear listeners without disturbing the call under way.
template <class... Args>
class WidgetEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot)
      listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
