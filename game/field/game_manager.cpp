#include "game/field/game_manager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/context.h"
#include "framework/call_hook.h"
#include "framework/save_keys.h"
#include "framework/uconst.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire {

namespace {

// The stored moment of leaving, or none when the text is not a number.
std::optional<std::int64_t> ParseSeconds(const std::string& saved) {
  std::int64_t parsed = 0;
  const auto [end, error] = std::from_chars(saved.data(), saved.data() + saved.size(), parsed);
  if (error != std::errc() || end != saved.data() + saved.size()) return std::nullopt;
  return parsed;
}

}  // namespace

void GameManager::Start() {
  MutableStore().Init();
  CallHook(hooks.achievementInit);
}

void GameManager::SetOfflineStartTime() {
  offlineStartTime = Ctx().Clock().NowSecondsSinceYear1();
  SaveKeys::Write<SaveKey::OfflineStartTime>(Ctx().Prefs(), std::to_string(offlineStartTime));
}

void GameManager::ShowOfflineEarningsIfAwayLong() {
  if (MutableStore().curLevel < 2) return;
  const std::string saved = SaveKeys::Read<SaveKey::OfflineStartTime>(Ctx().Prefs());
  if (saved.empty()) return;
  const std::optional<std::int64_t> left = ParseSeconds(saved);
  const std::int64_t now = Ctx().Clock().NowSecondsSinceYear1();
  // A text that is no time, or a clock set back past it, pays nothing.
  if (left.has_value() && *left <= now) {
    // No clock tells a moment before year 1 (a hand-edited save): such a
    // moment counts from year 1, which also keeps `now - left` in range.
    offlineStartTime = std::max<std::int64_t>(*left, 0);
    const std::int64_t elapsed = now - offlineStartTime;
    // The first ten minutes away never count: only the time beyond them is
    // paid. The absence stays stored until the pay is taken: the screen
    // opens only with balls on the field, and a check before they are out
    // must leave it to the one that finds them.
    if (elapsed >= UConst::Value_BeginOfflineTime) {
      CallHook(hooks.offlinePanelShow, elapsed - UConst::Value_BeginOfflineTime);
      return;
    }
  }
  // Nothing owed: from now on the game is played, so a crash or a kill
  // before the next departure must not count the play as time away.
  SetOfflineStartTime();
}

void GameManager::CollectOfflineEarnings(const BigNumber& money) {
  offlineStartTime = Ctx().Clock().NowSecondsSinceYear1();
  MutableStore().CollectOfflineEarnings(money, offlineStartTime);
}

void GameManager::OnApplicationFocus(bool focused) {
  // A desktop window plays on without focus: that is not being away.
  if (awayRule == AwayRule::QuitOnly) return;
  if (focused) {
    ShowOfflineEarningsIfAwayLong();
  } else {
    SetOfflineStartTime();
  }
}

void GameManager::OnApplicationPause(bool paused) {
  // The game plays on out of sight: a pause is no absence.
  if (awayRule == AwayRule::QuitOnly) return;
  if (paused) SetOfflineStartTime();
}

void GameManager::OnApplicationQuit() {
  SetOfflineStartTime();
}

}  // namespace pellmire
