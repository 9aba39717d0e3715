#pragma once

#include <functional>
#include <vector>

#include "engine/core/frame_system.h"

namespace engine {

class Context;

// Letter keys used as a tool's shortcut (the screenshot key), told to the
// components that listen while they live; typed text never comes here.
class ShortcutKeys : public Service {
 public:
  explicit ShortcutKeys(Context& /*ctx*/) {}
  static ShortcutKeys& Of(Context& ctx);

  void Listen(const void* owner, std::function<void(char letter)> listener);
  void Press(char letter);
  void ForgetOwner(const void* owner) override;

 private:
  struct Entry {
    const void* owner;
    std::function<void(char)> listener;
  };
  std::vector<Entry> listeners_;
};

}  // namespace engine
