#pragma once

#include <array>

#include "engine/core/prefs_store.h"
#include "framework/save_key.h"
#include "framework/save_keys.h"

namespace pellmire {

// The boss side of the progress: the boss level whose fight the boss panel
// sells next. It reads and writes its own rows of the save-key table.
class BossState {
 public:
  // The rows this state owns.
  static constexpr std::array kKeys = {SaveKey::BossLevel};

  int Level() const { return level_; }

  void Load(const engine::PrefsStore& prefs);
  // A won fight moves the level on; the level is saved at once.
  void SetLevel(engine::PrefsStore& prefs, int level);

 private:
  int level_ = SaveKeys::Default<SaveKey::BossLevel>();
};

}  // namespace pellmire
