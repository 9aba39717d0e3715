#pragma once

#include <string>

#include "framework/singleton.h"
#include "shell/store/anti_addiction_refusal.h"

namespace pellmire {

// The HYKB store's anti-addiction service. Off Android our stand-in answers
// it: the outcome comes from the settings (--hykb-result), "ok" for a player
// who may play, or a failure code. Its report reaches the game through a
// delayed call, on the main thread, never inside InitSDK.
class HykbSDK : public Singleton<HykbSDK> {
 public:
  std::string kbUserId;
  std::string hykbGameId;
  int appOri = 0;
  // "ok" or a failure code in decimal.
  std::string standInResult = "ok";
  RefusalHooks hooks;

  void InitSDK();
  // The SDK's reports.
  void OnInitFailed(int code, const std::string& message);
  void OnInitSucceeded(const std::string& userId);
  void DoExitGame();
  void ExitGame();

  int LastFailureCode() const { return lastFailureCode_; }
  bool Started() const { return started_; }

 protected:
  void Awake() override { SetInstance(this); }

 private:
  int lastFailureCode_ = 0;
  bool started_ = false;
};

}  // namespace pellmire
