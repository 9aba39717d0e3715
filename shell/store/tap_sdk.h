#pragma once

#include <string>

#include "framework/singleton.h"
#include "shell/ads/sdk_data_v2.h"

namespace pellmire {

class TapFcm;

// The TapTap SDK objects: in this game they only hold the build's ids; the
// gift-code request asks for the character id, which stays empty.
class TapSDK : public Singleton<TapSDK> {
 public:
  std::string clientId;
  std::string clientToken;
  std::string serverUrl;
  TapFcm* tapFcm = nullptr;
  std::string characterId;

  void InitTap(const SDKDataV2& data);
  void InitId() {}
  void InitSDK() { InitId(); }
  void CheckLogin() {}
  void Login() {}
  void Logout() {}
  void InitConnect() {}
  void SetEntryVisable(bool /*visible*/) {}

 protected:
  void Awake() override { SetInstance(this); }
};

}  // namespace pellmire
