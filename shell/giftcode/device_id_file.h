#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pellmire {

// The device-id file of the HYKB gift route: a folder "lumogame" holding
// "lumo.txt" with the one line "utid:" and digits. On a phone the folder is on
// shared storage; on the desktop it sits under the game's data folder, never
// loose in the player's home.
struct DeviceIdPaths {
  std::filesystem::path fileDir;
  std::filesystem::path txtDir;
};
DeviceIdPaths DeviceIdPathsUnder(const std::filesystem::path& storageDir);

// The largest file read: the documented line is far shorter, so anything
// longer is not the game's file.
inline constexpr std::uintmax_t kDeviceIdFileMaxBytes = 64;

// The id in a file's text: exactly "utid:" and 1 to 20 digits, with at most
// one line end after them. Any other text, which other programs may have
// written to shared storage, is no id.
std::optional<std::string> DeviceIdInText(std::string_view text);

// The id held by the file, or nothing when the file is absent, not a plain
// file, longer than kDeviceIdFileMaxBytes or not the documented line.
std::optional<std::string> ReadDeviceIdFile(const std::filesystem::path& txt);

// The device id. With permission: the file's id, or when there is none a new
// one (`nowMillis` in decimal) written to the file in place of whatever was
// there, the folder made first; the id is kept even when it cannot be
// written. Without permission: a new id, not saved.
std::string DeviceIdFromFile(const DeviceIdPaths& paths, bool havePermission,
                             std::int64_t nowMillis);

}  // namespace pellmire
