/*
 * Gives the desktop's save WAL and no commit hook.
 */
#include "engine/prefs/save_file_platform.h"

namespace engine {

// OpenChecked runs this after CheckStore, since it may write.
const char* JournalModePragma() {
  return "PRAGMA journal_mode=WAL";
}

void WatchCommits(sqlite3* /*db*/) {}

}  // namespace engine
