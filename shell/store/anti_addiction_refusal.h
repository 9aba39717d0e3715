#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pellmire {

// What the refused player reads, and the one button that ends the game.
inline constexpr std::string_view kRefusalText = "\n\n防沉迷认证失败\n无法进入游戏\n\n";
inline constexpr std::string_view kRefusalButton = "确定";

// The refusal's two ways out of the game: the one-button message box, and
// the application's quit (through the ordinary quit, so the save is kept).
struct RefusalHooks {
  std::function<void(std::string_view content, std::string_view button, std::function<void()> onOk)>
      showOneBtnBox;
  std::function<void()> quit;
};

// Shows the refusal (with `extra` after its text); its button quits.
void ShowRefusal(const RefusalHooks& hooks, std::string_view extra = {});

}  // namespace pellmire
