#pragma once

#include "engine/core/prefs_store.h"

namespace pellmire {

// The writes of one step of the game that belong together (a claim, a
// purchase): from here to the end of the scope they reach the save in one
// transaction, so a kill in between leaves all of them or none.
class SaveBatch {
 public:
  explicit SaveBatch(engine::PrefsStore& prefs) : prefs_(prefs) { prefs_.BeginBatch(); }
  ~SaveBatch() { prefs_.EndBatch(); }
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

 private:
  engine::PrefsStore& prefs_;
};

}  // namespace pellmire
