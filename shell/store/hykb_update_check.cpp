#include "shell/store/hykb_update_check.h"

#include <spdlog/spdlog.h>

#include <chrono>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/net/http_client.h"
#include "framework/event_manager.h"
#include "framework/uconst.h"
#include "shell/startup/hykb_manager.h"
#include "shell/store/kb_update_panel.h"
#include "shell/store/update_check.h"

namespace pellmire {

void HykbUpdateCheck::Init() {
  if (isInit) return;
  if (videoPlayer != nullptr) videoPlayer->SetActive(false);
  // This return comes before isInit is set, so a later Init can try again once there is a network.
  if (hooks.hasNetwork && !hooks.hasNetwork()) {
    HideUIRoot();
    return;
  }
  // Set before the request goes out, so a second Init while the reply is pending sends nothing.
  isInit = true;
  if (checkUpdateUrl.empty()) {
    // A build without the store's address has nothing to ask.
    HideUIRoot();
    return;
  }
  const std::string ts = GetTimeSpan(std::chrono::system_clock::now());
  engine::HttpRequest request =
      BuildUpdateRequest(checkUpdateUrl, hykbGameId, ts, signSecret, signDecoration);
  Ctx().GetService<engine::HttpClient>().PostForm(
      std::move(request), [this, alive = alive_](const engine::HttpReply& reply) {
        // The flag is shared with the callback and outlives the component, so it can be read
        // before this is touched.
        if (*alive) OnReply(reply);
      });
}

void HykbUpdateCheck::OnReply(const engine::HttpReply& reply) {
  if (reply.failure != engine::HttpFailure::None) {
    spdlog::debug("update check: no answer ({})", reply.error);
    HideUIRoot();
    return;
  }
  const auto data = ParseCheckUpdateData(reply.body);
  if (!data || !data->result) {
    spdlog::debug("update check: the reply (status {}) holds no result", reply.status);
    HideUIRoot();
    return;
  }
  Decide(*data);
}

void HykbUpdateCheck::Decide(const CheckUpdateData& data) {
  if (OffersNewerVersion(data, curVersion) && kbUpdatePanel != nullptr) {
    // The launcher scene's cover is drawn over the game's interface, where
    // the prompt is: it gives way to this overlay, which keeps the game
    // covered while the prompt takes the presses.
    LiftLauncherCover();
    kbUpdatePanel->Show(
        data, [this] { OpenOnHYKBApp(hykbGameId); }, [this] { HideUIRoot(); });
    return;
  }
  HideUIRoot();
}

void HykbUpdateCheck::HideUIRoot() {
  HideHYKBUIRoot();
  if (EventManager::HasInstance())
    EventManager::Instance().PushEvent(UConst::Event_HYKBLogicFinish);
}

void HykbUpdateCheck::HideHYKBUIRoot() {
  if (uiRoot != nullptr) uiRoot->SetActive(false);
  LiftLauncherCover();
}

void HykbUpdateCheck::LiftLauncherCover() {
  // The launcher scene's own overlay, when the build led in through it.
  if (HYKBManager::HasInstance()) HYKBManager::Instance().HideLauncher();
}

void HykbUpdateCheck::OpenOnHYKBApp(const std::string& gameId) {
  if (hooks.openOnHYKB) hooks.openOnHYKB(gameId);
}

}  // namespace pellmire
