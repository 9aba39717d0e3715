// The first entry of a local day and the first entry ever, kept in the save.
#include "engine/core/context.h"
#include "engine/core/local_clock.h"
#include "engine/core/prefs_store.h"
#include "shell/privacy/util.h"
#include "shell/startup/shell_keys.h"

namespace pellmire {

bool Util::IsTodayFirstEnterGame(engine::Context& ctx) {
  engine::PrefsStore& prefs = ctx.Prefs();
  // The device's local date: a day starts at local midnight, wherever the
  // player is.
  const engine::CalendarTime today = engine::CalendarTimeOf(ctx.Clock().NowSecondsSinceYear1());
  if (prefs.GetInt(shell_keys::kLastEnterYear, 0) == today.year &&
      prefs.GetInt(shell_keys::kLastEnterMonth, 0) == today.month &&
      prefs.GetInt(shell_keys::kLastEnterDay, 0) == today.day) {
    return false;
  }
  prefs.SetInt(shell_keys::kLastEnterYear, today.year);
  prefs.SetInt(shell_keys::kLastEnterMonth, today.month);
  prefs.SetInt(shell_keys::kLastEnterDay, today.day);
  return true;
}

bool Util::IsFirstEnterGame(engine::Context& ctx) {
  engine::PrefsStore& prefs = ctx.Prefs();
  if (prefs.GetInt(shell_keys::kIsFirstEnterGame, 0) > 0) return false;
  prefs.SetInt(shell_keys::kIsFirstEnterGame, 1);
  return true;
}

}  // namespace pellmire
