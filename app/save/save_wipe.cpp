#include "app/save/save_wipe.h"

#include <string>

#include <spdlog/spdlog.h>

#include "app/scene_assembly.h"
#include "engine/core/frame_system.h"
#include "game/ops/save_ops.h"
#include "game/progression/achievement_manager.h"
#include "game/state/data_manager.h"
#include "ui/localization.h"
#include "ui/panel_notice.h"
#include "ui/ui_manager.h"

namespace pellmire {

namespace {

// A wipe asked for and not yet carried out: set by the press, read by the
// next game scene's assembly.
class PendingWipe : public engine::Service {
 public:
  explicit PendingWipe(engine::Context& /*ctx*/) {}
  static PendingWipe& Of(engine::Context& ctx) { return ctx.GetService<PendingWipe>(); }
  bool pending = false;
};

}  // namespace

void WipeSaveAndStartNewGame(engine::Context& ctx) {
  // What the store holds back (money within its 5 s, the achievements' damage
  // counts) goes into the save first, so the backup is the game as it stands.
  ops::SaveHeldBackValues();
  if (AchievementManager::HasInstance()) AchievementManager::Instance().SaveAchievementData();
  std::string error;
  if (!ctx.Prefs().KeepBackup(ctx.Clock().NowSecondsSinceYear1(), error)) {
    spdlog::error("the save was not wiped: no backup of it could be made: {}", error);
    if (UIManager::HasInstance()) {
      UIManager::Instance().ShowOneBtnBox(
          Localization::Instance().GetFormatString("wipeAllNoBackup", error), UiString("btnOK"),
          {});
    }
    return;
  }
  spdlog::info("the save is kept as a backup; a new game starts");
  PendingWipe::Of(ctx).pending = true;
  ctx.LoadScene(kGameSceneName);
}

void EmptySaveIfWiped(engine::Context& ctx) {
  PendingWipe& wipe = PendingWipe::Of(ctx);
  if (!wipe.pending) return;
  wipe.pending = false;
  ctx.Prefs().DeleteAll();
}

}  // namespace pellmire
