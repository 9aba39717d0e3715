/*
 * Records the start parameters and maps each SDK code to a toast, a count or the refusal; codes
 * outside the switch do nothing.
 */
#include "shell/store/hykb_fcm.h"

namespace pellmire {

void HYKBFcm::InitSDK(const std::string& gameId, const std::string& defaultPw,
                      const std::string& mail, int orientation) {
  params_ = Params{gameId, defaultPw, mail, orientation};
  started_ = true;
}

void HYKBFcm::OnCode(int code) {
  switch (code) {
    case 100:
      ++userReads_;
      break;
    case 1001:
      if (toast) toast("青少年模式已关闭");
      break;
    case 1002:
      if (toast) toast("青少年模式已开启");
      break;
    case 1003:
      if (toast) toast("游戏未设置找回密码联系方式");
      break;
    case 2005:
      // Unlike the toasts, this ends in the game's quit once the player presses the button.
      ShowRefusal(hooks);
      break;
    default:
      break;
  }
}

}  // namespace pellmire
