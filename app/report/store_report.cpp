/*
 * Looks up the update check and the anti-addiction service in the context and reduces each to
 * flags. A missing object reads as false, or as code 0, so every key is present.
 */
#include "app/report/store_report.h"

#include "engine/core/application_quit.h"
#include "engine/core/node.h"
#include "shell/store/hykb_sdk.h"
#include "shell/store/hykb_update_check.h"
#include "shell/store/kb_update_panel.h"

namespace pellmire {

nlohmann::json BuildStoreReport(engine::Context& ctx) {
  nlohmann::json report;
  const auto* check = ctx.FindObjectOfType<HykbUpdateCheck>(true);
  report["updateCheckStarted"] = check != nullptr && check->isInit;
  // The null tests must stay in front: && stops at the first missing object before it is
  // dereferenced.
  report["overlayUp"] = check != nullptr && check->uiRoot != nullptr && check->uiRoot->ActiveSelf();
  report["promptShown"] =
      check != nullptr && check->kbUpdatePanel != nullptr && check->kbUpdatePanel->IsShow();
  const auto* hykb = ctx.FindObjectOfType<HykbSDK>(true);
  report["antiAddictionStarted"] = hykb != nullptr && hykb->Started();
  // Tells only whether a user id is held, not the id.
  report["antiAddictionUser"] = hykb != nullptr && !hykb->kbUserId.empty();
  report["antiAddictionFailureCode"] = hykb != nullptr ? hykb->LastFailureCode() : 0;
  report["quitAsked"] = engine::QuitRequested(ctx);
  return report;
}

}  // namespace pellmire
