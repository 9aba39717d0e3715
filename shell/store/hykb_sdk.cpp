/*
 * Plays the store's answer from standInResult and routes it to success, a logged failure, or the
 * refusal whose button quits through ExitGame.
 */
#include "shell/store/hykb_sdk.h"

#include <spdlog/spdlog.h>

#include <charconv>

#include "engine/core/context.h"

namespace pellmire {

void HykbSDK::InitSDK() {
  spdlog::debug("anti-addiction: starting the store's service (orientation {})", appOri);
  started_ = true;
  const std::string result = standInResult;
  Ctx().Invoke(this, 0, [this, result] {
    if (result == "ok") {
      OnInitSucceeded("standin-user");
      return;
    }
    // Text that does not begin with a number leaves 0, which is only logged; "2005" leads to the
    // refusal.
    int code = 0;
    std::from_chars(result.data(), result.data() + result.size(), code);
    OnInitFailed(code, "refused by the stand-in");
  });
}

void HykbSDK::OnInitFailed(int code, const std::string& message) {
  lastFailureCode_ = code;
  if (code == 2003 || code == 2005) {
    DoExitGame();
    return;
  }
  spdlog::info("anti-addiction: the store reports {} ({}); play goes on", code, message);
}

void HykbSDK::OnInitSucceeded(const std::string& userId) {
  if (!userId.empty()) kbUserId = userId;
}

void HykbSDK::DoExitGame() {
  RefusalHooks withExit = hooks;
  // The copy keeps the configured message box but sends its button through ExitGame, which looks
  // up hooks.quit when pressed.
  withExit.quit = [this] { ExitGame(); };
  ShowRefusal(withExit);
}

void HykbSDK::ExitGame() {
  if (hooks.quit) hooks.quit();
}

}  // namespace pellmire
