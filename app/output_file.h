#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace pellmire {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OutputFilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens a file the command line asked the game to write (a report, a
// screenshot, a curve), emptied and ready for writing; null, with the reason
// in `error`, when it cannot be opened or when it is one of the save's files
// in `dataDir` (save_files.h). The save is judged twice: by the path before
// the open, and by the file actually opened after it, so that a link put in
// the output's place meanwhile does not lead onto the save. A new file is
// made where the path's links end, never through a link.
OutputFilePtr OpenOutputFile(const std::filesystem::path& path,
                             const std::filesystem::path& dataDir, std::string& error);

// Whether OpenOutputFile would succeed, without changing a byte: a file this
// makes to find out is removed again. For outputs written at the end of a
// run, checked before its first frame.
bool CanWriteOutputFile(const std::filesystem::path& path, const std::filesystem::path& dataDir,
                        std::string& error);

// Flushes and closes; false, with the reason, when some of what was written
// did not reach the file.
bool CloseOutputFile(OutputFilePtr file, std::string& error);

}  // namespace pellmire
