#pragma once

#include "engine/core/listener_list.h"

namespace engine {
class Node;
}

namespace pellmire {

// Notification lists whose listeners the scene assembly binds (a button's
// "on press" list, a language panel's "on close" list). Separate from the bus:
// they carry an argument and belong to one object.
template <class... Args>
using SceneEvent = engine::ListenerList<Args...>;

using VoidEvent = SceneEvent<>;
using BoolEvent = SceneEvent<bool>;
using FloatEvent = SceneEvent<float>;
using IntEvent = SceneEvent<int>;
using TransformEvent = SceneEvent<engine::Node*>;
using TransformTransformEvent = SceneEvent<engine::Node*, engine::Node*>;

}  // namespace pellmire
