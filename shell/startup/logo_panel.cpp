/*
 * Holds the logo for its time, then passes the scene load to the consent gate.
 */
#include "shell/startup/logo_panel.h"

#include "engine/core/context.h"
#include "shell/privacy/sdk_manager.h"
#include "shell/startup/shell_settings.h"

namespace pellmire {

void LogoPanel::Start() {
  const double seconds = ShellSettings::Of(Ctx()).fastStart ? 0 : logoDurTime;
  if (seconds <= 0) return LoadGameScene();
  Ctx().Invoke(this, seconds, [this] { LoadGameScene(); });
}

void LogoPanel::LoadGameScene() {
  engine::Context& ctx = Ctx();
  // The name is copied in, so the callback never touches this panel.
  SDKManager::Instance().WhenResolved([&ctx, scene = NextScene] { ctx.LoadScene(scene); });
}

}  // namespace pellmire
