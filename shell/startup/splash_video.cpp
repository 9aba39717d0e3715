/*
 * Runs the player against a fallback timer; whichever reports first reaches End, which stops the
 * player and hands the scene load to the consent gate.
 */
#include "shell/startup/splash_video.h"

#include <spdlog/spdlog.h>

#include "engine/core/context.h"
#include "shell/privacy/sdk_manager.h"
#include "shell/startup/shell_settings.h"
#include "shell/startup/video_player.h"

namespace pellmire {

void SplashVideo::Start() {
  if (ShellSettings::Of(Ctx()).fastStart || player == nullptr) return End("played");
  Ctx().Invoke(this, videoSeconds + kGraceSeconds, [this] { End("timeout"); });
  player->Play(
      videoUrl, [this] { End("played"); },
      [this](const std::string& error) {
        spdlog::warn("the splash video did not play: {}", error);
        End("error");
      });
}

void SplashVideo::End(const std::string& reason) {
  // Nothing here cancels the timer, so its later call is dropped and the first reason stands.
  if (ended_) return;
  ended_ = true;
  endReason_ = reason;
  if (player != nullptr) player->Stop();
  engine::Context& ctx = Ctx();
  SDKManager::Instance().WhenResolved([&ctx, scene = mainScene] { ctx.LoadScene(scene); });
}

}  // namespace pellmire
