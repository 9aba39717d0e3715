#pragma once

#include <string>

#include "engine/core/component.h"
#include "shell/store/anti_addiction_refusal.h"

namespace pellmire {

// TapTap's anti-addiction service; in this game it only keeps its id.
class TapFcm : public engine::Component {
 public:
  std::string clientId;
  bool tapLogin = false;
  bool tapUser = false;
  std::string uId;
  RefusalHooks hooks;

  void InitFCM(const std::string& id, bool tap) {
    clientId = id;
    tapLogin = tap;
  }
  void CallFcm(const std::string& /*uid*/, bool /*tUser*/) {}
  void Exit() {}
  // The refusal, with the service's reason after its text.
  void DoExitGame(const std::string& tip) { ShowRefusal(hooks, tip); }
};

}  // namespace pellmire
