/*
 * Finds a font file by trying its sources in turn; the first that names a regular file wins. The
 * environment variable, once set, ends the search either way, while the fixed paths and the
 * fontconfig query fall through on a miss. Failure comes back as text in the result, for the
 * caller to log.
 */
#include "engine/graphics/font_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace engine {

namespace {

constexpr const char* kUsualPaths[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
    "/usr/local/share/fonts/wqy-microhei.ttc",
};

bool IsFile(const std::string& path) {
  // The error_code overload reports a filesystem error as false instead of throwing.
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values, so bytes above 127 must go through unsigned
  // char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// fc-match always answers with some font; only a file of the family counts.
std::string AskFontconfig() {
#if defined(__ANDROID__) || defined(_WIN32)
  return {};
#else
  // A stream from popen must be closed with pclose, which also waits for the child process.
  struct PipeCloser {
    void operator()(FILE* f) const { pclose(f); }
  };
  const std::unique_ptr<FILE, PipeCloser> pipe(
      popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null", "r"));
  if (!pipe) return {};
  std::string out;
  std::array<char, 512> buffer{};
  while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) {
    out.append(buffer.data(), n);
  }
  if (Lower(out).find("microhei") == std::string::npos) return {};
  return out;
#endif
}

}  // namespace

FontLookup FindDefaultFont() {
  if (const char* env = std::getenv("PELLMIRE_FONT"); env != nullptr && *env != '\0') {
    // A wrong override is an error of its own and does not fall back to an installed font.
    if (IsFile(env)) return {env, {}};
    return {{}, std::string("PELLMIRE_FONT names ") + env + ", which is not a font file"};
  }
  for (const char* path : kUsualPaths) {
    if (IsFile(path)) return {path, {}};
  }
  if (std::string found = AskFontconfig(); IsFile(found)) return {found, {}};
  return {{},
          "font WenQuanYi Micro Hei not found (looked in /usr/share/fonts/truetype/wqy/ and asked "
          "fc-match); install the Debian package fonts-wqy-microhei or set PELLMIRE_FONT to a "
          "font file"};
}

}  // namespace engine
