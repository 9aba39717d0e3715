#include <emscripten.h>
#include <sqlite3.h>

#include "engine/prefs/save_file_platform.h"

namespace engine {

namespace {

// One copy into IndexedDB at a time; commits during a copy ask for one more
// after it, so the last commit always reaches IndexedDB and a burst of
// commits costs two copies, not one each. The page's script
// (app/web/pre.js) owns the copying, and also copies when the tab is hidden
// or closed.
// clang-format off
EM_JS(void, AskSaveCopy, (), {
  if (Module.pellmireSaveCopy) Module.pellmireSaveCopy();
});
// clang-format on

// Runs inside the commit, before SQLite finishes it; the copy starts after
// the game's frame returns to the browser, when the commit has long landed.
int CopyAfterCommit(void* /*unused*/) {
  AskSaveCopy();
  return 0;  // never turns the commit into a rollback
}

}  // namespace

const char* JournalModePragma() {
  return "PRAGMA journal_mode=DELETE";
}

void WatchCommits(sqlite3* db) {
  sqlite3_commit_hook(db, CopyAfterCommit, nullptr);
}

}  // namespace engine
