#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace pellmire {

// The most each input the command line names may hold. An exported save is
// a few KB to a few MB; the bounds leave room for far larger ones while a
// wrong file (a disk image, a video) is refused before it is read.
inline constexpr std::size_t kMostImportBytes = std::size_t{256} << 20;  // --import-save
inline constexpr std::size_t kMostConfigBytes = std::size_t{4} << 20;    // --config
inline constexpr std::size_t kMostScriptBytes = std::size_t{64} << 20;   // --script

// The whole of `path` when it is a plain file of at most `maxBytes`; nothing,
// with the reason in `error`, for a file that is missing or unreadable, a
// folder, a device, a named pipe (opened without waiting for a writer) or a
// larger file.
std::optional<std::string> ReadInputFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string& error);

}  // namespace pellmire
