#include "game/field/game_manager.h"

#include <charconv>
#include <string>

#include "engine/core/context.h"
#include "framework/call_hook.h"
#include "framework/save_keys.h"
#include "framework/uconst.h"
#include "game/state/data_manager.h"

namespace pellmire {

void GameManager::Start() {
  DataManager::Instance().Init();
  CallHook(hooks.achievementInit);
}

void GameManager::SetOfflineStartTime() {
  offlineStartTime = Ctx().Clock().NowSecondsSinceYear1();
  SaveKeys::Write<SaveKey::OfflineStartTime>(Ctx().Prefs(), std::to_string(offlineStartTime));
}

void GameManager::ShowOfflineEarningsIfAwayLong() {
  if (DataManager::Instance().curLevel < 2) return;
  const std::string saved = SaveKeys::Read<SaveKey::OfflineStartTime>(Ctx().Prefs());
  if (saved.empty()) return;
  std::int64_t parsed = 0;
  const auto [end, error] = std::from_chars(saved.data(), saved.data() + saved.size(), parsed);
  if (error != std::errc() || end != saved.data() + saved.size()) return;  // not a timestamp
  offlineStartTime = parsed;
  const std::int64_t elapsed = Ctx().Clock().NowSecondsSinceYear1() - offlineStartTime;
  // The first ten minutes away never count: only the time beyond them is paid.
  if (elapsed >= UConst::Value_BeginOfflineTime) {
    CallHook(hooks.offlinePanelShow, elapsed - UConst::Value_BeginOfflineTime);
  }
}

void GameManager::OnApplicationFocus(bool focused) {
  if (focused) {
    ShowOfflineEarningsIfAwayLong();
  } else {
    SetOfflineStartTime();
  }
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) SetOfflineStartTime();
}

void GameManager::OnApplicationQuit() {
  SetOfflineStartTime();
}

}  // namespace pellmire
