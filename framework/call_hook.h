#pragma once

#include <utility>

namespace pellmire {

// Calls a hook slot when it is filled. Lower layers call upward through hook
// slots that the scene assembly fills; an empty slot does nothing, which is
// how such a call behaves before the part above exists.
template <class Fn, class... Args>
void CallHook(const Fn& slot, Args&&... args) {
  if (slot) slot(std::forward<Args>(args)...);
}

}  // namespace pellmire
