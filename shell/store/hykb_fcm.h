#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "shell/store/anti_addiction_refusal.h"

namespace pellmire {

// The older bridge to the HYKB anti-addiction SDK. The start-up never starts
// it; it is kept so a build that wires it by hand still behaves: the SDK's
// codes become toasts, the user read, or the refusal.
class HYKBFcm : public engine::Component {
 public:
  struct Params {
    std::string gameId;
    std::string defaultPw;
    std::string mail;
    int orientation = 0;
  };
  std::function<void(std::string_view text)> toast;
  RefusalHooks hooks;

  void InitSDK(const std::string& gameId, const std::string& defaultPw, const std::string& mail,
               int orientation);
  // The SDK's listener.
  void OnCode(int code);

  const Params& Parameters() const { return params_; }
  bool Started() const { return started_; }
  int UserReads() const { return userReads_; }

 protected:
  void OnDestroy() override { started_ = false; }

 private:
  Params params_;
  bool started_ = false;
  int userReads_ = 0;
};

}  // namespace pellmire
