/*
 * Keeps a device id in a small text file so that later launches get the same one. DeviceIdFromFile
 * reads first and writes a new id when no valid one is found. Reading checks the kind and size of
 * the file before DeviceIdInText judges its contents. Disk operations report through error codes
 * or stream state instead of throwing.
 */
#include "shell/giftcode/device_id_file.h"

#include <fstream>
#include <system_error>

#include "engine/core/log.h"

namespace pellmire {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "utid:";
// Enough for any id made from the clock: the largest signed 64-bit number has 19 digits.
constexpr std::size_t kMostDigits = 20;

// Empty text passes, so the caller has to test for it separately.
bool AllDigits(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Writes the line beside the file and renames it over: a link or a stray
// file at the path is replaced, never written through.
bool WriteDeviceIdFile(const DeviceIdPaths& paths, const std::string& id) {
  std::error_code error;
  fs::create_directories(paths.fileDir, error);
  if (error) return false;
  fs::path partial = paths.txtDir;
  partial += ".partial";
  {
    // The enclosing block closes the stream before the rename, since some systems refuse to rename
    // an open file.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << kPrefix << id;
    // Flushing here makes a full disk show up while the old file is still untouched.
    if (!out.flush()) return false;
  }
  fs::rename(partial, paths.txtDir, error);
  if (error) fs::remove(partial, error);
  return !error;
}

}  // namespace

DeviceIdPaths DeviceIdPathsUnder(const fs::path& storageDir) {
  DeviceIdPaths paths;
  paths.fileDir = storageDir / "lumogame";
  paths.txtDir = paths.fileDir / "lumo.txt";
  return paths;
}

std::optional<std::string> DeviceIdInText(std::string_view text) {
  // One line end is dropped: "utid:123\r\n" yields "123", but with two newlines one remains and
  // fails the digit test.
  if (text.ends_with("\r\n")) {
    text.remove_suffix(2);
  } else if (text.ends_with('\n')) {
    text.remove_suffix(1);
  }
  if (!text.starts_with(kPrefix)) return std::nullopt;
  text.remove_prefix(kPrefix.size());
  if (text.empty() || text.size() > kMostDigits || !AllDigits(text)) return std::nullopt;
  return std::string(text);
}

std::optional<std::string> ReadDeviceIdFile(const fs::path& txt) {
  std::error_code error;
  // A link could point anywhere on the device; only a plain file is ours.
  if (!fs::is_regular_file(fs::symlink_status(txt, error))) return std::nullopt;
  const std::uintmax_t size = fs::file_size(txt, error);
  if (error || size > kDeviceIdFileMaxBytes) return std::nullopt;
  std::ifstream in(txt, std::ios::binary);
  if (!in) return std::nullopt;
  // The spare byte reveals a file that grew after its size was taken: 65 bytes read means too
  // long.
  char buffer[kDeviceIdFileMaxBytes + 1];
  in.read(buffer, sizeof buffer);
  const auto got = static_cast<std::size_t>(in.gcount());
  if (got > kDeviceIdFileMaxBytes) return std::nullopt;
  return DeviceIdInText({buffer, got});
}

std::string DeviceIdFromFile(const DeviceIdPaths& paths, bool havePermission,
                             std::int64_t nowMillis) {
  const std::string fresh = std::to_string(nowMillis);
  if (!havePermission) return fresh;
  // A stored id wins over the clock, which is what keeps the id the same between launches.
  if (std::optional<std::string> kept = ReadDeviceIdFile(paths.txtDir)) return *kept;
  if (!WriteDeviceIdFile(paths, fresh)) spdlog::warn("the device id file could not be written");
  return fresh;
}

}  // namespace pellmire
