#include "shell/startup/hykb_manager.h"

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/widgets/ui_image.h"
#include "shell/privacy/sdk_manager.h"
#include "shell/startup/shell_settings.h"

namespace pellmire {

void HYKBManager::Awake() {
  SetInstance(this);
  Ctx().DontDestroyOnLoad(GetNode());
  if (isDebug) engine::SetDebugLogging(true);
}

void HYKBManager::Start() {
  // The game scene is asked for now and becomes active when the video ends
  // (our engine makes a scene as it becomes active, so "loaded in the
  // background" is the request waiting here).
  gameSceneRequested = true;
  if (videoPlayer != nullptr) videoPlayer->SetActive(true);
  PrepareDeviceIdPaths();
  const double seconds = ShellSettings::Of(Ctx()).fastStart ? 0 : videoSeconds;
  if (seconds <= 0) return OnVideoEnd();
  Ctx().Invoke(this, seconds, [this] { OnVideoEnd(); });
}

void HYKBManager::OnVideoEnd() {
  if (videoEnded_) return;
  videoEnded_ = true;
  if (bgImage != nullptr) {
    if (auto* image = bgImage->GetComponent<engine::UIImage>()) image->color = {1, 1, 1, 1};
  }
  if (videoPlayer != nullptr) videoPlayer->SetActive(false);
  SDKManager::Instance().WhenResolved([this] {
    gameSceneActivated = true;
    Ctx().LoadScene(mainScene);
  });
}

void HYKBManager::HideLauncher() {
  if (uiRoot != nullptr) uiRoot->SetActive(false);
}

bool HYKBManager::LauncherShown() const {
  return uiRoot != nullptr && uiRoot->ActiveSelf();
}

}  // namespace pellmire
