#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The listeners of one event of one object (a button's click, a toggle's
// change, a panel's "on close"). Listeners run in the order added; a listener
// may add or clear listeners without disturbing the call under way. An empty
// function is not added: there is nothing to call.
template <class... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    // A copy, so that a listener may add listeners without disturbing this call.
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot)
      listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
