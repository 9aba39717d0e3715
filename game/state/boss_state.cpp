/*
 * Keeps the boss level in memory and its save row, writing the row on each change.
 */
#include "game/state/boss_state.h"

namespace pellmire {

void BossState::Load(const engine::PrefsStore& prefs) {
  level_ = SaveKeys::Read<SaveKey::BossLevel>(prefs);
}

void BossState::SetLevel(engine::PrefsStore& prefs, int level) {
  level_ = level;
  SaveKeys::Write<SaveKey::BossLevel>(prefs, level_);
}

}  // namespace pellmire
