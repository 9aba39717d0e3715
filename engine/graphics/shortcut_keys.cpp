/*
 * Keeps listeners tagged by owner and calls them in the order they were added for each pressed
 * letter.
 */
#include "engine/graphics/shortcut_keys.h"

#include <algorithm>

#include "engine/core/context.h"

namespace engine {

ShortcutKeys& ShortcutKeys::Of(Context& ctx) {
  return ctx.GetService<ShortcutKeys>();
}

void ShortcutKeys::Listen(const void* owner, std::function<void(char letter)> listener) {
  if (listener) listeners_.push_back({owner, std::move(listener)});
}

void ShortcutKeys::Press(char letter) {
  // A copy: a listener may add or drop listeners.
  const std::vector<Entry> snapshot = listeners_;
  // A listener dropped during this loop still gets this letter; one added waits for the next
  // press.
  for (const Entry& entry : snapshot)
    entry.listener(letter);
}

void ShortcutKeys::ForgetOwner(const void* owner) {
  std::erase_if(listeners_, [owner](const Entry& entry) { return entry.owner == owner; });
}

}  // namespace engine
