#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/core/type_key.h"
#include "engine/core/type_name.h"

namespace pellmire {

// Base of every long-lived service: one instance per class in the current
// engine context. The first read finds the scene's instance, or makes a node
// named "Singleton of <full class name>" carrying one. A service that places
// itself in the scene sets the slot when it is made.
template <class T>
class Singleton : public engine::Component {
 public:
  static T& Instance() {
    engine::Component*& slot = Slot();
    if (slot == nullptr) {
      engine::Context& ctx = engine::Context::Current();
      T* found = ctx.FindObjectOfType<T>();
      if (found == nullptr) {
        engine::Node& node = ctx.CurrentScene().CreateNode(ObjectName());
        found = &node.AddComponent<T>();
      }
      slot = found;
    }
    return static_cast<T&>(*slot);
  }

  static void SetInstance(T* instance) { Slot() = instance; }

  static bool HasInstance() { return engine::Context::HasCurrent() && Slot() != nullptr; }

  static std::string ObjectName() { return "Singleton of " + std::string(engine::TypeName<T>()); }

 private:
  static engine::Component*& Slot() {
    return engine::Context::Current().SingletonSlot(&engine::kTypeKey<T>);
  }
};

}  // namespace pellmire
