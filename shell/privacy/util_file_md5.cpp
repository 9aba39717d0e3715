// A file's MD5, as the store tools compare packaged files.
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/net/digests.h"
#include "shell/privacy/util.h"

namespace pellmire {

std::string Util::GetMD5HashFromFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  try {
    // The standard library reports a failed read from the disk by throwing
    // out of the stream buffer, whatever the stream's exception mask.
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return {};
    return engine::Md5Hex(bytes);
  } catch (const std::ios_base::failure&) {
    return {};
  }
}

}  // namespace pellmire
