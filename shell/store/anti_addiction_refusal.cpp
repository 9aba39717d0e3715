#include "shell/store/anti_addiction_refusal.h"

#include <spdlog/spdlog.h>

namespace pellmire {

void ShowRefusal(const RefusalHooks& hooks, std::string_view extra) {
  spdlog::info("anti-addiction: the store refused the player; the game ends");
  std::function<void()> quit = hooks.quit;
  if (!hooks.showOneBtnBox) {
    // No message box to show it in: the refusal still ends the game.
    if (quit) quit();
    return;
  }
  hooks.showOneBtnBox(std::string(kRefusalText) + std::string(extra), kRefusalButton, [quit] {
    if (quit) quit();
  });
}

}  // namespace pellmire
