/*
 * Holds back the ad SDKs and whatever waits on the gate until consent is settled. InitSDKManager
 * either settles it at once or shows the dialog, and Agree settles it later; all of these end in
 * Resolve, which starts the SDKs first and then runs the waiting callbacks. A refusal leaves the
 * state at Asking.
 */
#include "shell/privacy/sdk_manager.h"

#include <spdlog/spdlog.h>

#include "engine/core/context.h"
#include "engine/device/platform_bridge.h"
#include "shell/ads/ad_service.h"
#include "shell/ads/sdk_manager_v2.h"
#include "shell/startup/main.h"
#include "shell/startup/shell_keys.h"
#include "shell/startup/shell_settings.h"

namespace pellmire {

std::string_view ConsentStateName(ConsentState state) {
  switch (state) {
    case ConsentState::Pending:
      return "pending";
    case ConsentState::Asking:
      return "asking";
    case ConsentState::NotAsked:
      return "notAsked";
    case ConsentState::AgreedBefore:
      return "agreedBefore";
    case ConsentState::Agreed:
      return "agreed";
    case ConsentState::AgreedForRun:
      return "agreedForRun";
  }
  return "pending";
}

void SDKManager::Awake() { SetInstance(this); }

bool SDKManager::Resolved() const {
  return state_ != ConsentState::Pending && state_ != ConsentState::Asking;
}

void SDKManager::WhenResolved(std::function<void()> then) {
  if (!then) return;
  if (Resolved()) {
    then();
    return;
  }
  waiting_.push_back(std::move(then));
}

void SDKManager::InitSDKManager() {
  // A repeated call does nothing, so the SDKs are not started twice.
  if (state_ != ConsentState::Pending) return;
  const EChannelType channel = Main::Instance().channelType;
  const bool noConsentChannel =
      channel == EChannelType::GooglePlay || channel == EChannelType::TapIO;
  if (noConsentChannel) return Resolve(ConsentState::NotAsked);
  if (Ctx().Prefs().GetInt(shell_keys::kShowPrivacy, 0) > 0) {
    return Resolve(ConsentState::AgreedBefore);
  }
  if (ShellSettings::Of(Ctx()).consent == ConsentMode::AgreeForRun) {
    return Resolve(ConsentState::AgreedForRun);
  }
  // Set before the hook runs, since Agree ignores an answer in any other state, even one given
  // inside the hook.
  state_ = ConsentState::Asking;
  const bool shown = hooks.showPrivacyUI && hooks.showPrivacyUI(
                                                "同意", "拒绝", [this] { Agree(); },
                                                [this] { Refuse(); });
  // Nothing is saved here, so this does not count as an agreement at the next start.
  if (!shown) Resolve(ConsentState::NotAsked);
}

void SDKManager::Agree() {
  // A second press finds the state already changed and is ignored.
  if (state_ != ConsentState::Asking) return;
  Ctx().Prefs().SetInt(shell_keys::kShowPrivacy, 1);
  Resolve(ConsentState::Agreed);
}

void SDKManager::Refuse() {
  ++refusals_;
  // On a phone a refusal ends the app; on the desktop nothing happens and
  // the dialog stays up.
  if (engine::Platform::Of(Ctx()).Bridge().HasAppClass() && hooks.quitApplication) {
    hooks.quitApplication();
  }
}

void SDKManager::Resolve(ConsentState state) {
  // With the state set first, a callback that calls WhenResolved from here on runs at once instead
  // of joining the list.
  state_ = state;
  BuildAdService(Ctx()).InitSdk();
  std::vector<std::function<void()>> waiting;
  waiting.swap(waiting_);
  for (const auto& then : waiting)
    then();
}

}  // namespace pellmire
