#include "app/save/save_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "app/input_file.h"
#include "app/output_file.h"
#include "app/save/save_files.h"
#include "engine/prefs/sqlite_prefs.h"

namespace pellmire {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// The mode a new file gets from the process's umask, or the mode of the
// file it replaces.
mode_t ModeFor(const fs::path& target) {
  struct stat existing {};
  if (stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// A file that is not a plain one (/dev/stdout, a pipe) takes the line as it
// comes: it has no earlier contents to keep.
bool WriteInPlace(const std::string& line, const fs::path& file, const fs::path& dataDir,
                  std::string& error) {
  std::string why;
  OutputFilePtr out = OpenOutputFile(file, dataDir, why);
  if (out == nullptr || std::fwrite(line.data(), 1, line.size(), out.get()) != line.size() ||
      !CloseOutputFile(std::move(out), why)) {
    error = "cannot write the exported save to " + file.string() + ": " + why;
    return false;
  }
  return true;
}

}  // namespace

bool ExportSave(const SaveValues& values, const fs::path& file, const fs::path& dataDir,
                std::string& error) {
  if (IsASaveFile(file, dataDir)) {
    error = OverSaveReason(file, dataDir);
    return false;
  }
  const std::string line = FormatSaveLine(values) + '\n';
  // Asked of the path itself: /dev/stdout leads through links only the
  // kernel can follow.
  struct stat existing {};
  if (stat(file.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    return WriteInPlace(line, file, dataDir, error);
  }
  const fs::path target = RealTarget(file);
  std::string partial =
      (target.parent_path() / ("." + target.filename().string() + ".partial-XXXXXX")).string();
  const int fd = mkostemp(partial.data(), O_CLOEXEC);
  if (fd < 0) {
    error = "cannot write the exported save to " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  const bool written = fchmod(fd, ModeFor(target)) == 0 && WriteAll(fd, line) && fsync(fd) == 0;
  const int why = errno;
  const bool closed = close(fd) == 0;
  if (!written || !closed || rename(partial.c_str(), target.c_str()) != 0) {
    error = "cannot write the exported save to " + file.string() + ": " +
            std::strerror(!written ? why : errno);
    unlink(partial.c_str());
    return false;
  }
  // The new name is on the disk too, not only the bytes.
  if (const int folder = open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return true;
}

std::optional<SaveValues> ReadSaveToExport(const fs::path& dataDir, std::string& error) {
  const fs::path save = dataDir / engine::SqlitePrefs::kFileName;
  std::error_code ec;
  if (!fs::exists(save, ec)) return SaveValues{};
  // The lock keeps every game off the save while it is read. With nothing in
  // the journal (as every quit leaves it) the file alone is the save, read as
  // an unchanging file: nothing is made or changed in the folder, which may be
  // read-only. Writes still in the journal need SQLite's shared read, which
  // makes its -shm beside the save (and so a folder it may write).
  const fs::path journal =
      RealSaveFolder(dataDir) / (std::string(engine::SqlitePrefs::kFileName) + "-wal");
  const auto journalBytes = fs::file_size(journal, ec);
  const bool journalEmpty = ec || journalBytes == 0;
  std::string why;
  std::optional<SaveValues> values =
      engine::SqlitePrefs::ReadStoreFile(save, why,
                                         journalEmpty ? engine::SqlitePrefs::FileUse::Unchanging
                                                      : engine::SqlitePrefs::FileUse::Shared);
  if (!values) error = "cannot read the save file " + save.string() + " to export it: " + why;
  return values;
}

std::optional<SaveValues> ReadExportedSave(const fs::path& file, std::string& error) {
  std::string why;
  const std::optional<std::string> text = ReadInputFile(file, kMostImportBytes, why);
  if (!text) {
    error = "cannot read the save to import from " + file.string() + ": " + why;
    return std::nullopt;
  }
  ParsedSaveLine parsed = ParseSaveLine(*text);
  if (!parsed.values) {
    error = "the save to import from " + file.string() + " is refused: " + parsed.error;
    return std::nullopt;
  }
  return std::move(parsed.values);
}

}  // namespace pellmire
