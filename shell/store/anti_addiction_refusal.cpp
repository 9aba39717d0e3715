#include "shell/store/anti_addiction_refusal.h"

namespace pellmire {

bool ShowRefusal(const RefusalHooks& hooks, std::string_view extra) {
  std::function<void()> quit = hooks.quit;
  if (!hooks.showOneBtnBox) {
    // No message box at all: the refusal still ends the game.
    if (quit) quit();
    return true;
  }
  return hooks.showOneBtnBox(std::string(kRefusalText) + std::string(extra), kRefusalButton,
                             [quit] {
                               if (quit) quit();
                             });
}

}  // namespace pellmire
