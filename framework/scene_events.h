#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace pellmire {

// Notification lists whose listeners the scene assembly binds (a button's
// "on press" list, a language panel's "on close" list). Separate from the bus:
// they carry an argument and belong to one object.
template <class... Args>
class SceneEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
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

using VoidEvent = SceneEvent<>;
using BoolEvent = SceneEvent<bool>;
using FloatEvent = SceneEvent<float>;
using IntEvent = SceneEvent<int>;
using TransformEvent = SceneEvent<engine::Node*>;
using TransformTransformEvent = SceneEvent<engine::Node*, engine::Node*>;

}  // namespace pellmire
