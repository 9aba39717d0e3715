/*
 * Makes, lists and thins out backup copies of a SQLite database. A backup's time is read from its
 * name, not from the file system, and that time decides both order and pruning. Make copies into a
 * partial file, checks it, renames it and only then prunes, so a failed attempt deletes no older
 * backup. The look-ups read the folder afresh on each call.
 */
#include "engine/prefs/save_backups.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>
#include <system_error>

#include "engine/core/local_clock.h"
#include "engine/prefs/store_check.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "prefs-";
constexpr std::string_view kSuffix = ".sqlite3";
constexpr std::size_t kStampLength = 19;  // 2026-12-24T20-31-05

// When a backup was made and its number within that second, read from its
// name; the order of backups is the order of these.
struct Stamp {
  std::int64_t seconds = 0;
  int sequence = 1;
  // Compares seconds first, then sequence, by order of declaration; as numbers, so -10 sorts after
  // -9, which it would not as text.
  auto operator<=>(const Stamp&) const = default;
};

bool ReadNumber(std::string_view text, int& out) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used up: "12x" stops at the x and is refused.
  return ec == std::errc() && end == text.data() + text.size();
}

// Reads back what NameOf writes: prefs-2026-12-24T20-31-05-2.sqlite3 gives that second with
// sequence 2. The first backup of a second has no number, so an ending of -1 is refused.
std::optional<Stamp> StampOf(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
  name.remove_prefix(kPrefix.size());
  name.remove_suffix(kSuffix.size());
  // The fixed offsets below need all 19 characters.
  if (name.size() < kStampLength) return std::nullopt;
  const std::string_view stamp = name.substr(0, kStampLength);
  int parts[6];
  const std::size_t at[6] = {0, 5, 8, 11, 14, 17};
  const std::size_t length[6] = {4, 2, 2, 2, 2, 2};
  for (int i = 0; i < 6; ++i) {
    if (!ReadNumber(stamp.substr(at[i], length[i]), parts[i])) return std::nullopt;
  }
  if (stamp[4] != '-' || stamp[7] != '-' || stamp[10] != 'T' || stamp[13] != '-' ||
      stamp[16] != '-') {
    return std::nullopt;
  }
  Stamp result;
  result.seconds = SecondsSinceYear1(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
  const std::string_view rest = name.substr(kStampLength);
  if (!rest.empty() && (!rest.starts_with('-') || !ReadNumber(rest.substr(1), result.sequence) ||
                        result.sequence < 2)) {
    return std::nullopt;
  }
  return result;
}

std::string NameOf(std::int64_t seconds, int sequence) {
  const CalendarTime t = CalendarTimeOf(seconds);
  char text[64];
  std::snprintf(text, sizeof text, "prefs-%04d-%02d-%02dT%02d-%02d-%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  std::string name = text;
  if (sequence > 1) name += "-" + std::to_string(sequence);
  return name + std::string(kSuffix);
}

struct Found {
  Stamp stamp;
  fs::path path;
};

// Returns the backups oldest first. A folder that cannot be opened gives an empty list, and files
// with other names, partial ones included, are passed over.
std::vector<Found> ListStamped(const fs::path& folder) {
  std::vector<Found> found;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    if (const auto stamp = StampOf(entry.path().filename().string())) {
      found.push_back({*stamp, entry.path()});
    }
  }
  std::sort(found.begin(), found.end(),
            [](const Found& a, const Found& b) { return a.stamp < b.stamp; });
  return found;
}

}  // namespace

SaveBackups::SaveBackups(const fs::path& dataDir) : folder_(dataDir / kFolderName) {}

// Returns the new backup's path, or nullopt with the reason in error. The same now names the file
// and sets today for Prune.
std::optional<fs::path> SaveBackups::Make(sqlite3* db, std::int64_t now, std::string& error) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    error = "cannot make the backup folder " + folder_.string() + ": " + ec.message();
    return std::nullopt;
  }
  fs::path target;
  // Counts up to a free name: a second backup within one second finds the plain name taken and
  // gets -2.
  for (int sequence = 1; target.empty() || fs::exists(target, ec); ++sequence) {
    target = folder_ / NameOf(now, sequence);
  }
  // Made under a name no listing takes for a backup, then renamed whole.
  const fs::path partial = fs::path(target) += ".partial";
  sqlite3* copy = nullptr;
  bool done = sqlite3_open_v2(partial.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr) == SQLITE_OK;
  if (done) {
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db, "main");
    // -1 copies all pages in one step; any result but SQLITE_DONE, such as a busy database, fails
    // the backup without a retry.
    done = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    // Must come before the close, which SQLite refuses while a backup is unfinished.
    if (backup != nullptr) sqlite3_backup_finish(backup);
    // One self-contained file: no journal beside it.
    done = done &&
           sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  // SQLite reports backup errors on the destination connection, and the message must be copied
  // before that is closed. A failed open still leaves a handle unless memory ran out.
  if (!done) error = copy != nullptr ? sqlite3_errmsg(copy) : "out of memory";
  if (done) {
    const StoreCheck check = CheckStore(copy);
    if (!check.answered || !check.sound) {
      error = "the copy fails SQLite's check: " +
              (check.answered ? check.problems : std::string(sqlite3_errstr(check.code)));
      done = false;
    }
  }
  sqlite3_close(copy);
  if (done) {
    fs::rename(partial, target, ec);
    if (ec) {
      error = ec.message();
      done = false;
    }
  }
  if (!done) {
    // Also clears up after a failed rename; error already holds its own copy of the reason, so
    // reusing ec loses nothing.
    fs::remove(partial, ec);
    return std::nullopt;
  }
  Prune(now);
  return target;
}

// Must not run during a Make, whose unfinished file it would match. Returns how many files went.
int SaveBackups::RemovePartials() {
  static constexpr std::string_view kPartial = ".partial";
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    const std::string name = entry.path().filename().string();
    const std::size_t at = name.find(std::string(kSuffix) + std::string(kPartial));
    if (!name.starts_with(kPrefix) || at == std::string::npos) continue;
    const std::string_view rest =
        std::string_view(name).substr(at + kSuffix.size() + kPartial.size());
    // SQLite's own side files of a partial copy go with it; any other ending is left alone.
    if (!rest.empty() && rest != "-journal" && rest != "-wal" && rest != "-shm") continue;
    std::error_code removeError;
    if (fs::remove(entry.path(), removeError)) ++removed;
  }
  return removed;
}

// Keeps the kKeepStarts newest backups, the newest of each recent day, and the newest sound one
// whatever its age.
void SaveBackups::Prune(std::int64_t now) {
  std::vector<Found> found = ListStamped(folder_);
  std::reverse(found.begin(), found.end());  // newest first
  const std::int64_t today = now / 86400;
  std::set<std::int64_t> daysKept;
  // Only checked as far as needed: the newest backup is nearly always sound.
  bool soundKept = false;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const std::int64_t day = found[i].stamp.seconds / 86400;
    // With a kKeepDays of 3 and today as day 100, days 98 to 100 count. A backup dated after today
    // does not count as recent.
    const bool recentDay = day <= today && today - day < kKeepDays;
    // Going newest first, the first insert of a day is its newest backup. It runs even for one
    // kept by kKeepStarts, so that day does not keep an older one as well.
    const bool newestOfItsDay = recentDay && daysKept.insert(day).second;
    const bool keptByAge = i < kKeepStarts || newestOfItsDay;
    // Tested before age, so the last sound backup survives when all newer ones are damaged. Once
    // one is found, no further file is opened.
    if (!soundKept && IsSoundStoreFile(found[i].path)) {
      soundKept = true;
      continue;
    }
    if (keptByAge) continue;
    std::error_code ec;
    fs::remove(found[i].path, ec);
  }
}

std::vector<fs::path> SaveBackups::List() const {
  std::vector<fs::path> paths;
  for (Found& found : ListStamped(folder_))
    paths.push_back(std::move(found.path));
  return paths;
}

// Goes by name alone, without checking the file; NewestSound steps back past damaged ones.
std::optional<fs::path> SaveBackups::Newest() const {
  std::vector<fs::path> all = List();
  if (all.empty()) return std::nullopt;
  return all.back();
}

std::optional<fs::path> SaveBackups::NewestSound() const {
  std::vector<fs::path> all = List();
  for (auto backup = all.rbegin(); backup != all.rend(); ++backup) {
    if (IsSoundStoreFile(*backup)) return *backup;
  }
  return std::nullopt;
}

// Matches only names from the listing, so a path or another file in the folder gives nullopt.
std::optional<fs::path> SaveBackups::Find(std::string_view nameOrLatest) const {
  if (nameOrLatest == "latest") return Newest();
  for (fs::path& path : List()) {
    if (path.filename() == nameOrLatest) return path;
  }
  return std::nullopt;
}

}  // namespace engine
