#pragma once

struct sqlite3;

namespace engine {

// How the platform keeps the save file: the one difference between the
// desktop's file and the browser's, whose files live in memory and are
// copied into IndexedDB.

// The journal the save file is opened with. The desktop's is WAL; the
// browser's file system has no shared memory for WAL's index, so there the
// save keeps a rollback journal (DELETE: no journal file outlives a commit,
// and the copy in IndexedDB is the file alone).
const char* JournalModePragma();

// Called once for each open save connection: in the browser every commit
// copies the save folder into IndexedDB; the desktop's file is on disk already.
void WatchCommits(sqlite3* db);

}  // namespace engine
